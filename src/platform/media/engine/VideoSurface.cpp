/*
 * A child widget that lies over its window and paints the newest frame at a placement, black
 * around it. setPlace() and setFrame() only store their values and schedule a repaint;
 * paintEvent() reads them. The event filter installed on the window keeps the widget's geometry
 * matched to the window's.
 */
#include "platform/media/engine/VideoSurface.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace sonavex::media {

VideoSurface::VideoSurface(QWidget *window) : QWidget(window)
{
    setObjectName(QStringLiteral("VideoSurface"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Tells Qt not to erase the background before each paint, since paintEvent() fills the area
    // around the frame itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The window is dereferenced here, so it must not be null; from here on, eventFilter() follows
    // its resizes.
    setGeometry(window->rect());
    window->installEventFilter(this);
    show();
}

void VideoSurface::setPlace(const QPoint &origin, const QSize &size)
{
    // An unchanged placement skips the repaint.
    if (origin == m_origin && size == m_size)
        return;
    m_origin = origin;
    m_size = size;
    update();
}

void VideoSurface::setFrame(const QImage &frame)
{
    m_frame = frame;
    update();
}

bool VideoSurface::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void VideoSurface::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // An empty size means the frame's own: origin (10,20) with a 640x360 frame gives the rect
    // (10,20,640,360).
    const QRect frameRect(m_origin, m_size.isEmpty() ? m_frame.size() : m_size);
    // Only the exposed region outside the frame is filled black, so pixels under the frame are not
    // painted twice.
    for (const QRect &around : event->region().subtracted(frameRect))
        painter.fillRect(around, Qt::black);
    if (m_frame.isNull())
        return;
    if (frameRect.size() == m_frame.size()) {
        painter.drawImage(m_origin, m_frame);
        return;
    }
    // Smooth filtering is switched on only on this scaled path.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(frameRect, m_frame);
}

} // namespace sonavex::media
