#pragma once

#include "platform/tags/TrackTags.h"

#include <optional>

namespace sonavex::tags {

// Tags and length of a media file as GStreamer's discoverer reads them, for
// kinds TagLib does not know; nothing when GStreamer cannot read it either
// or takes longer than two seconds.
std::optional<TrackTags> readTagsWithGStreamer(const QString &path);

} // namespace sonavex::tags
