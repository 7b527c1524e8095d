#pragma once

#include "platform/tags/TrackTags.h"

namespace sonavex::tags {

// Pictures above this size are left out rather than copied around.
constexpr qint64 MaxCoverBytes = qint64(16) * 1024 * 1024;
// Longer texts are cut: they are shown, never written back.
constexpr int MaxTextChars = 1000;

enum class CoverWanted { No, Yes };

struct TagReading {
    TrackTags tags;
    CoverPicture cover; // the front cover, else the first picture; only when wanted
    TagError error = TagError::None;
};

// Reads the tags of a file through the media engine (read-only, the kind from
// the name's extension, else from the content); Unreadable without an engine.
TagReading readTags(const QString &path, CoverWanted cover = CoverWanted::No);
// The same over bytes in memory, of the kind their content says.
TagReading readTagsFromData(const QByteArray &data, CoverWanted cover = CoverWanted::No);

} // namespace sonavex::tags
