#pragma once

#include "platform/media/MediaDevice.h"

#include <QtGlobal>

namespace sonavex::media {

// Maps a stream's clock onto the positions the player sees: 0 at the first
// moment of the medium whatever the stream's first timestamp, never beyond
// the length, and exactly the length once the end has been reached. Frames
// are counted from milliseconds and the frame rate.
class MediaTimeline {
public:
    void setOriginNs(qint64 originNs) { m_originNs = qMax<qint64>(originNs, 0); }
    void setLengthMs(qint64 lengthMs) { m_lengthMs = qMax<qint64>(lengthMs, 0); }
    void setFrameRate(int num, int den);

    qint64 lengthMs() const { return m_lengthMs; }
    bool countsFrames() const { return m_frameNum > 0; }

    // Milliseconds since the first moment for a stream position (-1: unknown).
    qint64 msFromStream(qint64 streamNs) const;
    // The stream position of a millisecond position, kept within the medium.
    qint64 streamNs(qint64 ms) const;

    qint64 length(TimeFormat format) const;
    // Short of the end the position stays below the length, so that
    // position == length means "ended" and nothing else.
    qint64 position(qint64 ms, bool atEnd, TimeFormat format) const;
    // Milliseconds of a value in a time format's units (the first millisecond of a frame).
    qint64 toMs(qint64 value, TimeFormat format) const;

private:
    qint64 toUnits(qint64 ms, TimeFormat format) const;

    qint64 m_originNs = 0;
    qint64 m_lengthMs = 0;
    int m_frameNum = 0;
    int m_frameDen = 1;
};

} // namespace sonavex::media
