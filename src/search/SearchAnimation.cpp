/*
 * Draws three folders and a magnifying glass whose position follows a 16-frame cycle. The timer
 * fires every 80 ms and tick advances the frame modulo 16, so one sweep there and back takes 1.28
 * s. stop resets the frame to 0 and repaints.
 */
#include "search/SearchAnimation.h"

#include <QPainter>

namespace sonavex {

namespace {
constexpr int FrameCount = 16;
constexpr int FrameMs = 80;
constexpr int Folders = 3;
} // namespace

SearchAnimation::SearchAnimation(QWidget *parent) : QWidget(parent)
{
    m_timer.setInterval(FrameMs);
    connect(&m_timer, &QTimer::timeout, this, &SearchAnimation::tick);
}

void SearchAnimation::start()
{
    m_timer.start();
}

void SearchAnimation::stop()
{
    m_timer.stop();
    m_frame = 0;
    update();
}

void SearchAnimation::tick()
{
    m_frame = (m_frame + 1) % FrameCount;
    update();
}

QSize SearchAnimation::sizeHint() const
{
    return {100, 40};
}

void SearchAnimation::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = width(), h = height();
    const qreal slot = w / Folders;
    // The folders.
    p.setPen(QColor(128, 96, 0));
    p.setBrush(QColor(240, 200, 80));
    for (int i = 0; i < Folders; ++i) {
        const QRectF body(i * slot + slot * 0.15, h * 0.35, slot * 0.7, h * 0.5);
        // The tab sits above the body, 40% of its width and 10% of the height tall.
        p.drawRect(QRectF(body.left(), body.top() - h * 0.1, body.width() * 0.4, h * 0.1));
        p.drawRect(body);
    }
    // The glass goes there and back once per cycle.
    const qreal phase = qreal(m_frame) / FrameCount;
    // The value rises from 0 to 1 and falls back: frame 4 gives 0.5, frame 8 gives 1, frame 12
    // gives 0.5.
    const qreal along = phase < 0.5 ? phase * 2 : (1 - phase) * 2;
    const qreal r = h * 0.22;
    // The centre moves from x = r to x = w − 2r, so the lens starts at the left edge and stops r
    // short of the right edge.
    const QPointF centre(r + along * (w - 3 * r), h * 0.45);
    p.setBrush(QColor(200, 230, 255, 160));
    p.setPen(QPen(Qt::darkGray, 2));
    p.drawEllipse(centre, r, r);
    p.drawLine(centre + QPointF(r * 0.7, r * 0.7), centre + QPointF(r * 1.5, r * 1.5));
}

} // namespace sonavex
