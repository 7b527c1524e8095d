/*
 * Draws the picture for each ToolGlyph value with QPainter, on a small canvas whose coordinates
 * stay within about 0 to 16 units. toolGlyph hands a painting callback to drawnIcon, which turns
 * it into a QIcon. paintGlyph picks the picture by glyph and uses a few fixed colours along with
 * the sheet, arrow and paintFolder helpers. Each case sets the pen and brush it needs, because the
 * painter keeps whatever the previous helper left on it.
 */
#include "app/window/ToolGlyphs.h"

#include "controls/DrawnIcon.h"
#include "controls/FolderGlyph.h"

#include <QPainter>

namespace sonavex {
namespace {

const QColor kInk(40, 40, 40);
const QColor kGreen(30, 140, 50);
const QColor kRed(190, 40, 40);
const QColor kBlue(40, 80, 170);
const QColor kPaper(250, 250, 250);

void sheet(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawRect(r);
    p.setPen(QPen(QColor(150, 150, 150), 1));
    for (qreal y = r.top() + 3; y < r.bottom() - 1; y += 2.5)
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
}

void arrow(QPainter &p, QPointF from, QPointF to, const QColor &colour)
{
    p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
    // The line is reversed so that it starts at the tip. Each wing is a copy cut to 4 units and
    // turned 40 degrees to one side of the shaft, so both barbs start at the tip and point back
    // along it.
    const QLineF line(to, from);
    QLineF wing = line;
    wing.setLength(4);
    wing.setAngle(line.angle() + 40);
    p.drawLine(wing);
    wing.setAngle(line.angle() - 40);
    p.drawLine(wing);
}

void paintGlyph(QPainter &p, ToolGlyph glyph)
{
    switch (glyph) {
    case ToolGlyph::Play:
        p.setPen(Qt::NoPen);
        p.setBrush(kGreen);
        p.drawPolygon(QPolygonF({{4, 2}, {14, 8}, {4, 14}}));
        break;
    case ToolGlyph::Pause:
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        p.drawRect(QRectF(3.5, 3, 3.5, 10));
        p.drawRect(QRectF(9, 3, 3.5, 10));
        break;
    case ToolGlyph::Stop:
        p.setPen(Qt::NoPen);
        p.setBrush(kRed);
        p.drawRect(QRectF(3.5, 3.5, 9, 9));
        break;
    case ToolGlyph::GoTo:
        paintFolder(p, QRectF(1.5, 5.5, 10, 8));
        arrow(p, {6, 3}, {14.5, 3}, kGreen);
        break;
    case ToolGlyph::Add:
        paintFolder(p, QRectF(1.5, 5.5, 10, 8));
        p.setPen(QPen(kGreen, 2.2));
        p.drawLine(QPointF(12.5, 1.5), QPointF(12.5, 8.5));
        p.drawLine(QPointF(9, 5), QPointF(16, 5));
        break;
    case ToolGlyph::Copy:
        sheet(p, QRectF(1.5, 1.5, 8, 10));
        // The second sheet is drawn after the first, so it covers the first one's lower right
        // corner.
        sheet(p, QRectF(6.5, 4.5, 8, 10));
        break;
    case ToolGlyph::Move:
        sheet(p, QRectF(1.5, 1.5, 7, 9));
        arrow(p, {5, 12}, {14.5, 12}, kBlue);
        break;
    case ToolGlyph::MakeDir:
        paintFolder(p, QRectF(1.5, 4.5, 13, 10));
        p.setPen(QPen(kInk, 1.6));
        p.drawLine(QPointF(8, 7.5), QPointF(8, 12.5));
        p.drawLine(QPointF(5.5, 10), QPointF(10.5, 10));
        break;
    case ToolGlyph::Delete:
        p.setPen(QPen(kRed, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
        break;
    case ToolGlyph::Volume:
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawPolygon(QPolygonF({{1.5, 6}, {4.5, 6}, {8.5, 2.5}, {8.5, 13.5}, {4.5, 10}, {1.5, 10}}));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kBlue, 1.4));
        // Qt arc angles are in sixteenths of a degree. Each arc starts 60 degrees below the
        // right-hand horizontal and spans 120 degrees, so the waves open to the right.
        p.drawArc(QRectF(6, 4.5, 5, 7), -60 * 16, 120 * 16);
        p.drawArc(QRectF(5, 2, 10, 12), -60 * 16, 120 * 16);
        break;
    case ToolGlyph::Find:
        p.setPen(QPen(kInk, 1.8));
        p.setBrush(QColor(200, 225, 250));
        p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
        p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10, 10), QPointF(14, 14));
        break;
    case ToolGlyph::Options:
        p.setPen(QPen(kInk, 1.4));
        for (int i = 0; i < 3; ++i) {
            // These are three rails at y 3.5, 8 and 12.5; the blue squares drawn below are centred
            // on them as knobs.
            const qreal y = 3.5 + i * 4.5;
            p.drawLine(QPointF(1.5, y), QPointF(14.5, y));
        }
        p.setPen(QPen(kInk, 1));
        p.setBrush(kBlue);
        p.drawRect(QRectF(9, 2, 3, 3));
        p.drawRect(QRectF(3.5, 6.5, 3, 3));
        p.drawRect(QRectF(7, 11, 3, 3));
        break;
    case ToolGlyph::Continuous:
    case ToolGlyph::Repeat:
        p.setPen(QPen(kInk, 1.6));
        p.setBrush(Qt::NoBrush);
        // The arc runs from 30 to 330 degrees, leaving a 60 degree gap on the right, and the
        // arrowhead polygon is drawn there.
        p.drawArc(QRectF(2, 3, 12, 10), 30 * 16, 300 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawPolygon(QPolygonF({{10.5, 2}, {15, 4.5}, {11, 7.5}}));
        // Repeat shares the looped arrow with Continuous and only adds a bold 8-pixel "1" centred
        // in the loop; the font change stays set on the painter.
        if (glyph == ToolGlyph::Repeat) {
            QFont font = p.font();
            font.setPixelSize(8);
            font.setBold(true);
            p.setFont(font);
            p.setPen(kInk);
            p.drawText(QRectF(2, 3, 12, 10), Qt::AlignCenter, QStringLiteral("1"));
        }
        break;
    case ToolGlyph::Intro:
        p.setPen(Qt::NoPen);
        p.setBrush(kGreen);
        p.drawPolygon(QPolygonF({{2, 4}, {8, 8}, {2, 12}}));
        p.setPen(QPen(kInk, 1.6));
        p.drawLine(QPointF(10.5, 3), QPointF(10.5, 13));
        p.drawLine(QPointF(13.5, 3), QPointF(13.5, 13));
        break;
    case ToolGlyph::Shuffle:
        arrow(p, {2, 4}, {14, 12}, kInk);
        arrow(p, {2, 12}, {14, 4}, kInk);
        break;
    case ToolGlyph::Reverse:
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawPolygon(QPolygonF({{8, 3}, {2, 8}, {8, 13}}));
        p.drawPolygon(QPolygonF({{14, 3}, {8, 8}, {14, 13}}));
        break;
    }
}

} // namespace

QIcon toolGlyph(ToolGlyph glyph)
{
    // The glyph is captured by value, so the callback does not depend on the caller's variable.
    return drawnIcon([glyph](QPainter &p) { paintGlyph(p, glyph); });
}

} // namespace sonavex
