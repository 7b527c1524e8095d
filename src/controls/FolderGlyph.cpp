#include "controls/FolderGlyph.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace sonavex {
namespace {

const QColor kInk(40, 40, 40);
const QColor kFolder(230, 185, 60);
const QColor kFolderInside(200, 150, 40);

QPixmap render(bool open, qreal scale)
{
    QPixmap pixmap(QSize(16, 16) * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    paintFolder(painter, QRectF(1.5, 3.5, 13, 10), open);
    return pixmap;
}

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
    p.drawPolygon(QPolygonF({{r.left() + 2.5, r.bottom() - lip}, {r.right() + 1, r.bottom() - lip},
                             {r.right() - 1.5, r.bottom()}, {r.left(), r.bottom()}}));
}

QIcon folderIcon(bool open)
{
    QIcon icon;
    icon.addPixmap(render(open, 1));
    icon.addPixmap(render(open, 2));
    return icon;
}

} // namespace sonavex
