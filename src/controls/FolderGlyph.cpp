/*
 * Draws a folder as vector paths: a back with a tab along its top, filled darker when open, and
 * for the open folder a slanted front flap over its lower part.
 */
#include "controls/FolderGlyph.h"

#include "controls/DrawnIcon.h"

#include <QPainter>
#include <QPainterPath>

namespace sonavex {
namespace {

const QColor kInk(40, 40, 40);
const QColor kFolder(230, 185, 60);
const QColor kFolderInside(200, 150, 40);

} // namespace

void paintFolder(QPainter &p, const QRectF &r, bool open)
{
    QPainterPath back;
    back.moveTo(r.left(), r.top() + 2);
    back.lineTo(r.left() + r.width() * 0.4, r.top() + 2);
    back.lineTo(r.left() + r.width() * 0.5, r.top());
    back.lineTo(r.right(), r.top());
    back.lineTo(r.right(), r.bottom());
    back.lineTo(r.left(), r.bottom());
    back.closeSubpath();
    p.setPen(QPen(kInk, 1));
    p.setBrush(open ? kFolderInside : kFolder);
    p.drawPath(back);
    if (!open)
        return;
    // The front flap, tipped forward so the inside shows.
    const qreal lip = r.height() * 0.45;
    p.setBrush(kFolder);
    // The flap's top reaches one unit past the right edge, so it leans out over the back.
    p.drawPolygon(QPolygonF({{r.left() + 2.5, r.bottom() - lip}, {r.right() + 1, r.bottom() - lip},
                             {r.right() - 1.5, r.bottom()}, {r.left(), r.bottom()}}));
}

QIcon folderIcon(bool open)
{
    // The half-unit offsets put one-unit ink lines on pixel centres when drawn at 16 pixels.
    return drawnIcon([open](QPainter &p) { paintFolder(p, QRectF(1.5, 3.5, 13, 10), open); });
}

} // namespace sonavex
