#pragma once

#include "player/picture/decode/GifFrames.h"

#include <QTimer>
#include <QWidget>

namespace sonavex {

// The GIF player of the view panel: the picture centred and unscaled, each
// frame kept for its delay, the animation repeating without end; a GIF of
// one frame is still. It animates only while it is visible.
class TRxGIFAnimator : public QWidget {
    Q_OBJECT
public:
    explicit TRxGIFAnimator(QWidget *parent = nullptr);

    // Loads a GIF; on failure the player is empty.
    PictureError load(const QByteArray &data, const PictureLimits &limits = {});
    const GifFrames &frames() const { return m_frames; }
    bool animating() const { return m_timer.isActive(); }

    // The frame timer's tick: the next frame, repainted, and the timer set
    // to that frame's delay.
    void frameTimerTick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void armTimer();

    GifFrames m_frames;
    QTimer m_timer;
};

} // namespace sonavex
