/*
 * Covers its whole window with a child widget and paints the latest frame at a movable origin,
 * filling the rest black. An event filter on the window keeps the surface the window's size, and
 * mouse events pass through to the window.
 */
#include "platform/media/VideoSurface.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace sonavex::media {

VideoSurface::VideoSurface(QWidget *window) : QWidget(window)
{
    setObjectName(QStringLiteral("VideoSurface"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Every pixel is painted below, either frame or black, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(window->rect());
    window->installEventFilter(this);
    show();
}

void VideoSurface::setOrigin(const QPoint &origin)
{
    if (origin == m_origin)
        return;
    m_origin = origin;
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
    const QRect frameRect(m_origin, m_frame.size());
    // Only the exposed parts outside the frame are filled; with a null frame the rect is empty, so
    // the whole region turns black.
    for (const QRect &around : event->region().subtracted(frameRect))
        painter.fillRect(around, Qt::black);
    if (!m_frame.isNull())
        painter.drawImage(m_origin, m_frame);
}

} // namespace sonavex::media
