/*
 * Converts between logical sector numbers on an audio CD and the device's position formats, in
 * both directions. cdPosition and cdLength turn sectors into milliseconds, packed msf or packed
 * tmsf. cdSector parses a value back into a sector and rejects any result outside 0 to the
 * leadout. The packing helpers share one byte-per-field layout, lowest field first.
 */
#include "platform/media/engine/CdTime.h"

namespace sonavex::media {

namespace {

constexpr int SectorsPerSecond = 75;
constexpr int LeadInSectors = 150;

// A sector lasts 13 1/3 ms. A sector's millisecond is the first whole one
// inside it (rounded up), and a millisecond's sector is the one holding it
// (rounded down), so that a sector read in milliseconds leads back to itself.
qint64 sectorMs(qint64 lsn)
{
    return (lsn * 1000 + SectorsPerSecond - 1) / SectorsPerSecond;
}

qint64 packMsf(qint64 sectors)
{
    // Minutes are capped at 255 to fit their byte. For example, 4537 sectors gives 1 minute,
    // 4537/75 % 60 = 0 seconds and 4537 % 75 = 37 frames, which packs to 1 | 0<<8 | 37<<16.
    const qint64 minutes = qMin<qint64>(sectors / (60 * SectorsPerSecond), 255);
    const qint64 seconds = sectors / SectorsPerSecond % 60;
    return minutes | (seconds << 8) | ((sectors % SectorsPerSecond) << 16);
}

std::optional<qint64> unpackMsf(qint64 packed)
{
    const qint64 minutes = packed & 0xFF;
    const qint64 seconds = (packed >> 8) & 0xFF;
    const qint64 frames = (packed >> 16) & 0xFF;
    // Negative values, values wider than three bytes, and fields past 59 seconds or 74 frames name
    // no time.
    if (packed < 0 || packed > 0xFFFFFF || seconds > 59 || frames >= SectorsPerSecond)
        return std::nullopt;
    return (minutes * 60 + seconds) * SectorsPerSecond + frames;
}

} // namespace

qint64 cdPosition(const CdToc &toc, int lsn, TimeFormat format)
{
    switch (format) {
    case TimeFormat::Msf:
        // Msf includes the lead-in, so sector 0 becomes 150 sectors and packs to 0 minutes, 2
        // seconds, 0 frames.
        return packMsf(lsn + LeadInSectors);
    case TimeFormat::Tmsf: {
        const CdTrack *track = toc.trackAt(lsn);
        if (!track)
            track = lsn >= toc.leadoutLsn && !toc.tracks.isEmpty() ? &toc.tracks.last() : toc.firstAudioTrack();
        if (!track)
            return 0;
        // qMax keeps a sector before the track's start at time 0 within that track.
        return track->number | (packMsf(qMax(lsn - track->startLsn, 0)) << 8);
    }
    default:
        // Milliseconds and every other format land here.
        return sectorMs(qMax(lsn, 0));
    }
}

qint64 cdLength(int fromLsn, int toLsn, TimeFormat format)
{
    // Example: from sector 0 to sector 1 gives sectorMs(1) = (1000+74)/75 = 14 ms.
    return format == TimeFormat::Milliseconds || format == TimeFormat::Frames
        ? sectorMs(qMax(toLsn, 0)) - sectorMs(qMax(fromLsn, 0))
        : packMsf(toLsn - fromLsn);
}

std::optional<int> cdSector(const CdToc &toc, qint64 value, TimeFormat format)
{
    std::optional<qint64> lsn;
    switch (format) {
    case TimeFormat::Msf:
        if (const auto sectors = unpackMsf(value))
            lsn = *sectors - LeadInSectors;
        break;
    case TimeFormat::Tmsf:
        // The low byte picks the track and the bytes above it are msf within that track. A track
        // number the TOC does not know yields nothing.
        if (const CdTrack *track = toc.track(int(value & 0xFF))) {
            if (const auto sectors = unpackMsf(value >> 8))
                lsn = track->startLsn + *sectors;
        }
        break;
    default:
        if (value >= 0 && value <= qint64(toc.leadoutLsn) * 1000)
            lsn = value * SectorsPerSecond / 1000; // the sector that holds the millisecond
        break;
    }
    // The leadout itself is accepted, so the end of the disc is a valid place.
    if (!lsn || *lsn < 0 || *lsn > toc.leadoutLsn)
        return std::nullopt;
    return int(*lsn);
}

} // namespace sonavex::media
