#pragma once

#include "platform/tags/TagReader.h"

namespace sonavex::tags {

// Reads with TagLib, opening the file read-only; the kind comes from the
// name's extension, else from the content. Kinds TagLib does not know are
// asked of GStreamer.
TagReading readTagsWithTagLib(const QString &path, CoverWanted cover);
// The same over bytes in memory, of the kind their content says.
TagReading readTagsWithTagLib(const QByteArray &data, CoverWanted cover);

} // namespace sonavex::tags
