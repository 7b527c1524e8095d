#pragma once

#include "platform/media/CdToc.h"
#include "platform/media/MediaDevice.h"

#include <optional>

namespace sonavex::media {

// Positions on an audio CD in the device's time formats. Milliseconds count
// from sector 0; msf is the disc time with its 2-second lead-in, packed a
// byte a field (minutes lowest); tmsf is the track number and the time within
// that track, packed likewise (track lowest).
qint64 cdPosition(const CdToc &toc, int lsn, TimeFormat format);
// The length from one sector to another: in milliseconds the difference of
// their positions (so that start plus length is the next start), otherwise
// minutes-seconds-frames for both CD formats.
qint64 cdLength(int fromLsn, int toLsn, TimeFormat format);
// The sector of a position, or nothing for a value that names no place on the disc.
std::optional<int> cdSector(const CdToc &toc, qint64 value, TimeFormat format);

} // namespace sonavex::media
