/*
 * Plays the frames of a GifFrames through a single-shot timer that is re-armed after each frame
 * with that frame's delay, and paints the current frame centred. The timer only runs while the
 * widget is visible and the GIF has more than one frame. Showing the widget re-arms the timer;
 * hiding it stops the timer.
 */
#include "player/picture/GifAnimator.h"

#include <QPainter>

namespace sonavex {

TRxGIFAnimator::TRxGIFAnimator(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RxGIFAnimator1"));
    // The timer is single-shot because each frame has its own delay. PreciseTimer keeps short
    // delays from being coarsened.
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &TRxGIFAnimator::frameTimerTick);
}

PictureError TRxGIFAnimator::load(const QByteArray &data, const PictureLimits &limits)
{
    m_timer.stop();
    const PictureError error = m_frames.load(data, limits);
    armTimer();
    update();
    return error;
}

void TRxGIFAnimator::frameTimerTick()
{
    m_frames.advance();
    update();
    // The timer is armed after advance(), so the delay used is that of the frame now shown.
    armTimer();
}

void TRxGIFAnimator::armTimer()
{
    if (isVisible() && m_frames.frameCount() > 1)
        m_timer.start(m_frames.currentDelay());
    else
        m_timer.stop();
}

void TRxGIFAnimator::showEvent(QShowEvent *)
{
    armTimer();
}

void TRxGIFAnimator::hideEvent(QHideEvent *)
{
    m_timer.stop();
}

void TRxGIFAnimator::paintEvent(QPaintEvent *)
{
    if (m_frames.isNull())
        return;
    const QImage &frame = m_frames.currentFrame();
    QPainter painter(this);
    // A frame larger than the widget gets negative offsets and is cropped evenly on both sides.
    painter.drawImage(QPoint((width() - frame.width()) / 2, (height() - frame.height()) / 2), frame);
}

} // namespace sonavex
