#pragma once

#include "player/picture/decode/PictureError.h"

#include <QByteArray>
#include <QImage>

#include <memory>

class QBuffer;
class QImageReader;

namespace sonavex {

// The frames of a GIF, decoded one at a time as the animation reaches them
// and read again from the start after the last, so that a long animation
// holds one frame in memory.
class GifFrames {
public:
    // Delays under 20 ms count as 100 ms, as browsers do: a GIF declaring
    // 0 ms cannot make the animation spin.
    static constexpr int ShortestDelayMs = 20;
    static constexpr int DelayForShortMs = 100;
    static int frameDelay(int declaredMs) { return declaredMs < ShortestDelayMs ? DelayForShortMs : declaredMs; }

    GifFrames();
    ~GifFrames();

    // Reads the first frame; on failure the frames are empty.
    PictureError load(const QByteArray &data, const PictureLimits &limits = {});
    void clear();

    bool isNull() const { return m_frame.isNull(); }
    QSize size() const { return m_frame.size(); }
    int frameCount() const { return m_count; }
    int currentIndex() const { return m_index; }
    const QImage &currentFrame() const { return m_frame; }
    // How long the current frame stays, after the rule above.
    int currentDelay() const { return frameDelay(m_declaredDelay); }

    // Moves to the next frame, or back to the first after the last one.
    void advance();

private:
    bool openReader();
    bool readFrame();

    QByteArray m_data;
    PictureLimits m_limits;
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QImageReader> m_reader;
    QImage m_frame;
    int m_declaredDelay = 0;
    int m_index = 0;
    int m_count = 0;
};

} // namespace sonavex
