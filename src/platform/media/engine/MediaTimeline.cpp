/*
 * Converts between the stream's nanosecond clock, player milliseconds and frame counts.
 * Milliseconds are measured from m_originNs and clamped to 0..m_lengthMs. Frame conversions use
 * the rate from setFrameRate and fall back to plain milliseconds when no valid rate is set.
 */
#include "platform/media/engine/MediaTimeline.h"

namespace sonavex::media {

namespace {
// Far beyond any medium's length, and small enough that unit conversions cannot overflow.
constexpr qint64 MaxUnits = qint64(1) << 32; // ms: about 50 days
// These limits keep the products in toUnits and toMs within 64 bits. For example, 2^32 × 100000 ×
// 1000 is about 4.3e17, far below 2^63.
constexpr int MaxRateNum = 1000000;
constexpr int MaxRateDen = 100000;
} // namespace

void MediaTimeline::setFrameRate(int num, int den)
{
    // A non-positive or oversized rate sets num to 0, which countsFrames reads as having no frame
    // rate.
    const bool valid = num > 0 && den > 0 && num <= MaxRateNum && den <= MaxRateDen;
    m_frameNum = valid ? num : 0;
    m_frameDen = valid ? den : 1;
}

qint64 MediaTimeline::msFromStream(qint64 streamNs) const
{
    // -1 (unknown) and any other negative value give 0, as does a time before the origin. For
    // example, origin 2000000000 ns and stream 3500000000 ns give 1500 ms.
    return streamNs < 0 ? 0 : qMax<qint64>((streamNs - m_originNs) / 1000000, 0);
}

qint64 MediaTimeline::streamNs(qint64 ms) const
{
    return m_originNs + qBound<qint64>(0, ms, m_lengthMs) * 1000000;
}

qint64 MediaTimeline::length(TimeFormat format) const
{
    return toUnits(m_lengthMs, format);
}

qint64 MediaTimeline::position(qint64 ms, bool atEnd, TimeFormat format) const
{
    const qint64 end = length(format);
    if (atEnd)
        return end;
    // For example, with a length of 1000 and a position of 1000 not at the end, the result is 999.
    // Only atEnd can report the length itself.
    return qBound<qint64>(0, toUnits(ms, format), qMax<qint64>(end - 1, 0));
}

qint64 MediaTimeline::toUnits(qint64 ms, TimeFormat format) const
{
    ms = qBound<qint64>(0, ms, MaxUnits);
    if (format == TimeFormat::Frames && countsFrames())
        return ms * m_frameNum / (qint64(m_frameDen) * 1000);
    return ms;
}

qint64 MediaTimeline::toMs(qint64 value, TimeFormat format) const
{
    value = qBound<qint64>(0, value, MaxUnits);
    if (format == TimeFormat::Frames && countsFrames()) {
        // Rounded up, so that it converts back to the same frame.
        const qint64 scaled = value * qint64(m_frameDen) * 1000;
        // For example, at 30000/1001 fps, frame 1 gives (1001000 + 29999) / 30000 = 34 ms, and
        // toUnits(34) = 34 × 30000 / 1001000 = 1, the same frame.
        return (scaled + m_frameNum - 1) / m_frameNum;
    }
    return value;
}

} // namespace sonavex::media
