#pragma once

#include "player/picture/decode/PictureError.h"

#include <QByteArray>
#include <QRectF>
#include <QSize>

class QPainter;

namespace sonavex {

// A Windows metafile, drawn by playing its records on a QPainter: window
// origin and extent, pens, brushes, fonts, lines, polygons, rectangles,
// ellipses, arcs, text and device-independent bitmaps. Records it does not
// know are skipped.
class WmfPicture {
public:
    // Checks the headers; a file that is not a metafile gives Corrupt.
    static WmfPicture fromData(const QByteArray &data, PictureError &error);

    bool isNull() const { return m_data.isEmpty(); }
    // Size in screen pixels (96 per inch): from the placeable header's frame,
    // otherwise from the first window extent.
    QSize size() const { return m_size; }
    // Plays the records so that the picture's frame fills `target`.
    void render(QPainter &painter, const QRectF &target) const;

private:
    QByteArray m_data;
    qsizetype m_firstRecord = 0;
    int m_objectCount = 0;
    QRect m_frame; // logical units; empty until a window is set
    QSize m_size;
};

} // namespace sonavex
