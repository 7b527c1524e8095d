#include "controls/KeloBevel.h"

#include <QPainter>

#include <initializer_list>

namespace sonavex {

namespace {

int sign(int v) { return (v > 0) - (v < 0); }

// Lines from point to point in pixel coordinates that, like the classic
// line drawing, leave out each segment's last pixel.
class BevelPainter {
public:
    BevelPainter(QPainter &painter, int width) : m_painter(painter), m_width(qMax(1, width))
    {
        m_painter.setBrush(Qt::NoBrush);
    }

    void polyline(const QColor &color, std::initializer_list<QPoint> points)
    {
        usePen(color);
        const QPoint *from = points.begin();
        for (const QPoint *to = from + 1; to != points.end(); from = to++)
            segment(*from, *to);
    }

    // Outline of the rectangle from (left, top) up to, not including, (right, bottom).
    void roundedRect(const QColor &color, int left, int top, int right, int bottom, int roundX, int roundY)
    {
        usePen(color);
        const QRectF centres(left + 0.5, top + 0.5, right - left - 1, bottom - top - 1);
        m_painter.drawRoundedRect(centres, roundX / 2.0, roundY / 2.0);
    }

private:
    void usePen(const QColor &color)
    {
        // Width 0 is Qt's exact one-pixel line, which covers both its ends.
        if (m_width == 1)
            m_painter.setPen(QPen(color, 0, Qt::SolidLine, Qt::SquareCap));
        else
            m_painter.setPen(QPen(color, m_width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    }

    void segment(const QPoint &from, const QPoint &to)
    {
        const QPoint delta = to - from;
        const int steps = qMax(qAbs(delta.x()), qAbs(delta.y()));
        if (steps == 0)
            return;
        if (m_width == 1) {
            // Up to the pixel before the end point.
            const QPoint last = from + QPoint(qRound(delta.x() * (steps - 1.0) / steps),
                                              qRound(delta.y() * (steps - 1.0) / steps));
            if (last == from)
                m_painter.drawPoint(from);
            else
                m_painter.drawLine(from, last);
            return;
        }
        // Pixel centres pulled back half a pixel along the travel; with flat
        // caps the stroke then stops before the end point too.
        const QPointF back(0.5 * sign(delta.x()), 0.5 * sign(delta.y()));
        const QPointF centre(0.5, 0.5);
        m_painter.drawLine(QPointF(from) + centre - back, QPointF(to) + centre - back);
    }

    QPainter &m_painter;
    int m_width;
};

} // namespace

TKeloBevel::TKeloBevel(QWidget *parent)
    : QFrame(parent),
      m_color1(palette().color(QPalette::Active, QPalette::Light)),
      m_color2(palette().color(QPalette::Active, QPalette::Dark))
{
    // Mouse events pass on to the parent by themselves. Not
    // WA_TransparentForMouseEvents: it would also cut off children such as
    // the time display inside its frame.
    resize(50, 50);
}

void TKeloBevel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    BevelPainter bevel(painter, m_bold);
    const QColor a = m_style == bsLowered ? m_color1 : m_color2; // top and left
    const QColor b = m_style == bsLowered ? m_color2 : m_color1; // bottom and right
    const int w = width();
    const int h = height();

    switch (m_shape) {
    case bsBox:
        bevel.polyline(a, {{0, h - 1}, {0, 0}, {w - 1, 0}});
        bevel.polyline(b, {{w - 1, 0}, {w - 1, h - 1}, {0, h - 1}});
        break;
    case bsFrame:
        bevel.polyline(b, {{1, h - 1}, {1, 1}, {w - 1, 1}});
        bevel.polyline(b, {{w - 1, 1}, {w - 1, h - 1}, {1, h - 1}});
        bevel.polyline(a, {{0, h - 2}, {0, 0}, {w - 2, 0}});
        bevel.polyline(a, {{w - 2, 0}, {w - 2, h - 2}, {0, h - 2}});
        break;
    case bsTopLine:
        bevel.polyline(a, {{0, 0}, {w, 0}});
        bevel.polyline(b, {{0, 1}, {w, 1}});
        break;
    case bsBottomLine:
        bevel.polyline(a, {{0, h - 2}, {w, h - 2}});
        bevel.polyline(b, {{0, h - 1}, {w, h - 1}});
        break;
    case bsLeftLine:
        bevel.polyline(a, {{0, 0}, {0, h}});
        bevel.polyline(b, {{1, 0}, {1, h}});
        break;
    case bsRightLine:
        bevel.polyline(a, {{w - 2, 0}, {w - 2, h}});
        bevel.polyline(b, {{w - 1, 0}, {w - 1, h}});
        break;
    case bsRounded:
        bevel.roundedRect(b, 1, 1, w, h, m_roundX, m_roundY);
        bevel.roundedRect(a, 0, 0, w - 1, h - 1, m_roundX, m_roundY);
        break;
    case bsTopLeftEndRight:
        bevel.polyline(a, {{0, 0}, {w, h}});
        break;
    case bsEndLeftTopRight:
        bevel.polyline(a, {{0, h}, {w, 0}});
        break;
    }
}

} // namespace sonavex
