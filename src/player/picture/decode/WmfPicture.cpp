/*
 * Reads a Windows metafile and plays its records onto a QPainter. fromData checks for an optional
 * placeable header and then the standard header. It takes the frame and size from the placeable
 * header, or otherwise from the first window the records set, and keeps the bytes. render walks
 * the records again with forEachRecord and hands each one to a Player. Player keeps a device
 * context, a stack of saved contexts and a table of created objects, and maps the current window
 * onto the target before each drawing record. All reads go through Bytes, which answers 0 past the
 * end instead of reading beyond it.
 */
#include "player/picture/decode/WmfPicture.h"

#include "player/picture/decode/PictureLog.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

#include <cmath>
#include <optional>
#include <variant>
#include <vector>

namespace sonavex {
namespace {

// The first 32-bit word of a file that has a placeable header. That 22-byte header comes before
// the standard 18-byte one.
constexpr quint32 PlaceableKey = 0x9AC6CDD7;
constexpr int PlaceableHeaderBytes = 22;
constexpr int StandardHeaderBytes = 18;
// Placeable frames, given in units per inch, are scaled to this many pixels per inch.
constexpr int ScreenDpi = 96;

// Record functions this player draws.
enum Function : quint16 {
    // Only META_EOF ends the walk. Every function not handled as state in Player::play reaches
    // Player::draw, which ignores the ones it does not list.
    META_EOF = 0x0000,
    META_SAVEDC = 0x001E,
    META_SETBKMODE = 0x0102,
    META_SETPOLYFILLMODE = 0x0106,
    META_RESTOREDC = 0x0127,
    META_SELECTOBJECT = 0x012D,
    META_SETTEXTALIGN = 0x012E,
    META_DIBCREATEPATTERNBRUSH = 0x0142,
    META_DELETEOBJECT = 0x01F0,
    META_CREATEPALETTE = 0x00F7,
    META_CREATEPATTERNBRUSH = 0x01F9,
    META_SETBKCOLOR = 0x0201,
    META_SETTEXTCOLOR = 0x0209,
    META_SETWINDOWORG = 0x020B,
    META_SETWINDOWEXT = 0x020C,
    META_LINETO = 0x0213,
    META_MOVETO = 0x0214,
    META_CREATEPENINDIRECT = 0x02FA,
    META_CREATEFONTINDIRECT = 0x02FB,
    META_CREATEBRUSHINDIRECT = 0x02FC,
    META_POLYGON = 0x0324,
    META_POLYLINE = 0x0325,
    META_ELLIPSE = 0x0418,
    META_RECTANGLE = 0x041B,
    META_SETPIXEL = 0x041F,
    META_TEXTOUT = 0x0521,
    META_POLYPOLYGON = 0x0538,
    META_ROUNDRECT = 0x061C,
    META_CREATEREGION = 0x06FF,
    META_ARC = 0x0817,
    META_PIE = 0x081A,
    META_CHORD = 0x0830,
    META_DIBBITBLT = 0x0940,
    META_EXTTEXTOUT = 0x0A32,
    META_DIBSTRETCHBLT = 0x0B41,
    META_STRETCHDIB = 0x0F43,
};

// Little-endian reads that answer 0 past the end and remember that they did.
class Bytes {
public:
    Bytes(const uchar *data, qsizetype size) : m_data(data), m_size(size) {}
    qsizetype size() const { return m_size; }
    bool ok() const { return m_ok; }
    // Compares count with the room left after offset, so neither a sum nor a negative argument can
    // overflow.
    bool has(qsizetype offset, qsizetype count) const
    {
        return offset >= 0 && count >= 0 && offset <= m_size && count <= m_size - offset;
    }
    // A failed read returns 0 and clears ok(). fromData checks ok() once, after reading its header
    // fields.
    quint16 u16(qsizetype offset) { return has(offset, 2) ? qFromLittleEndian<quint16>(m_data + offset) : fail(); }
    qint16 i16(qsizetype offset) { return qint16(u16(offset)); }
    quint32 u32(qsizetype offset) { return has(offset, 4) ? qFromLittleEndian<quint32>(m_data + offset) : fail(); }
    // at() does no bounds check of its own.
    const uchar *at(qsizetype offset) const { return m_data + offset; }

private:
    quint16 fail()
    {
        m_ok = false;
        return 0;
    }
    const uchar *m_data;
    qsizetype m_size;
    bool m_ok = true;
};

// One record's parameters, addressed by 16-bit word.
class Params {
public:
    Params(const uchar *data, qsizetype size) : m_bytes(data, size) {}
    // An odd last byte is not counted as a word.
    int words() const { return int(m_bytes.size() / 2); }
    qint16 i16(int word) { return m_bytes.i16(qsizetype(word) * 2); }
    quint16 u16(int word) { return m_bytes.u16(qsizetype(word) * 2); }
    quint32 u32(int word) { return m_bytes.u32(qsizetype(word) * 2); }
    // Point records hold y before x, so words 5 and 10 give the point (10, 5).
    QPointF point(int word) { return QPointF(i16(word + 1), i16(word)); } // stored y, x
    QPointF xy(int word) { return QPointF(i16(word), i16(word + 1)); }   // stored x, y
    // Stored as left, top, right, bottom in reverse: bottom first.
    QRectF rect(int word) { return QRectF(QPointF(i16(word + 3), i16(word + 2)), QPointF(i16(word + 1), i16(word))); }
    QColor color(int word)
    {
        // A COLORREF packs red in the low byte, then green, then blue, and its top byte is
        // ignored. For example, 0x00FF8000 gives red 0, green 128 and blue 255.
        const quint32 ref = u32(word);
        return QColor(int(ref & 0xFF), int((ref >> 8) & 0xFF), int((ref >> 16) & 0xFF));
    }
    bool has(int word, qsizetype bytes) const { return m_bytes.has(qsizetype(word) * 2, bytes); }
    const uchar *at(int word) const { return m_bytes.at(qsizetype(word) * 2); }
    QByteArray text(int word, int count) const
    {
        // A count the record cannot hold gives no text at all, rather than a cut-off string.
        if (count <= 0 || !has(word, count))
            return {};
        return QByteArray(reinterpret_cast<const char *>(at(word)), count);
    }

private:
    Bytes m_bytes;
};

using GdiObject = std::variant<std::monostate, QPen, QBrush, QFont>;

// The drawing state that records change. SAVEDC and RESTOREDC copy it whole. The default pen has
// width 0, which Qt draws as a cosmetic one-pixel line.
struct DeviceContext {
    QPen pen{Qt::black, 0};
    QBrush brush{Qt::white};
    QFont font;
    QColor textColor{Qt::black};
    QColor backColor{Qt::white};
    // Stays opaque until SETBKMODE sets a mode other than 2.
    bool opaqueBack = true;
    Qt::FillRule fillRule = Qt::OddEvenFill;
    int textAlign = 0;
    QPointF position;
    QPointF windowOrg;
    // Empty until SETWINDOWEXT or the picture's frame sets it. While either side is 0, prepare()
    // refuses to draw.
    QSizeF windowExt;
};

// The style is the low four bits of word 0, the width is word 1 with its sign dropped, and the
// colour comes from words 3 and 4. Style 0, and styles 6 to 15, stay solid.
QPen penFrom(Params &p)
{
    const int style = p.u16(0) & 0x0F;
    const int width = std::abs(int(p.i16(1)));
    QPen pen(p.color(3), width);
    switch (style) {
    case 1:
        pen.setStyle(Qt::DashLine);
        break;
    case 2:
        pen.setStyle(Qt::DotLine);
        break;
    case 3:
        pen.setStyle(Qt::DashDotLine);
        break;
    case 4:
        pen.setStyle(Qt::DashDotDotLine);
        break;
    case 5:
        pen.setStyle(Qt::NoPen);
        break;
    default:
        break;
    }
    return pen;
}

// Style 1 is no brush, style 2 is a hatch chosen by word 3, and any other style is a solid brush
// of the colour.
QBrush brushFrom(Params &p)
{
    const int style = p.u16(0);
    const QColor color = p.color(1);
    if (style == 1)
        return Qt::NoBrush;
    if (style != 2)
        return color;
    static const Qt::BrushStyle hatches[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                             Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    const int hatch = p.u16(3);
    // Hatch indices 0 to 5 pick a pattern, and larger indices fall back to solid.
    return QBrush(color, hatch < 6 ? hatches[hatch] : Qt::SolidPattern);
}

// The height is in word 0, the weight in word 4, italic in the low byte and underline in the high
// byte of word 5, and strike-out in the low byte of word 6. The face name is the 32 bytes from
// word 9, cut at the first NUL.
QFont fontFrom(Params &p)
{
    QFont font;
    const QByteArray face = p.text(9, 32);
    const QByteArray name = face.left(face.indexOf('\0') < 0 ? face.size() : face.indexOf('\0'));
    if (!name.isEmpty())
        font.setFamily(QString::fromLatin1(name));
    const int height = std::abs(int(p.i16(0)));
    // The sign is dropped and 0 becomes 12 pixels. For example, -16 gives 16.
    font.setPixelSize(std::max(1, height == 0 ? 12 : height));
    const int weight = p.i16(4);
    // There is no finer weight: 600 and above is bold, and anything lower is normal.
    font.setBold(weight >= 600);
    const quint16 italicUnderline = p.u16(5);
    font.setItalic((italicUnderline & 0xFF) != 0);
    font.setUnderline((italicUnderline >> 8) != 0);
    font.setStrikeOut((p.u16(6) & 0xFF) != 0);
    return font;
}

// A device-independent bitmap inside a record, as QImage reads bitmap files.
QImage dibImage(Params &p, int word)
{
    // The bitmap runs from word to the end of the record. Fewer than 40 bytes are refused.
    const qsizetype available = qsizetype(p.words() - word) * 2;
    if (available < 40)
        return {};
    Bytes dib(p.at(word), available);
    const quint32 headerSize = dib.u32(0);
    if (headerSize < 12 || headerSize > quint32(available))
        return {};
    // Core (12-byte) headers keep the bit count at offset 10 and have no compression or colour
    // count. Larger headers keep them at offsets 14, 16 and 32.
    const int bitCount = headerSize == 12 ? dib.u16(10) : dib.u16(14);
    const quint32 compression = headerSize == 12 ? 0 : dib.u32(16);
    quint32 colors = headerSize == 12 ? 0 : dib.u32(32);
    // A colour count of 0 means a full palette for depths up to 8. For example, 8 bits gives 256
    // entries.
    if (colors == 0 && bitCount <= 8)
        colors = 1u << bitCount;
    const quint32 entry = headerSize == 12 ? 3 : 4;
    // This is the pixel offset in the file being built: the 14-byte file header, the info header,
    // and the palette at 3 bytes an entry for core headers or 4 otherwise. For example, a 40-byte
    // header with 256 colours gives 14 + 40 + 1024 = 1078.
    quint64 offset = 14 + quint64(headerSize) + quint64(colors) * entry;
    // Bit fields with a 40-byte header place three 4-byte masks before the pixels.
    if (compression == 3 && headerSize == 40)
        offset += 12;
    // A file header is put in front so QImage reads the bitmap as a .bmp file. It holds the
    // signature, then the file size, then the pixel offset 8 bytes further on, with the reserved
    // bytes between them left at 0.
    QByteArray file("BM");
    uchar header[12] = {};
    qToLittleEndian<quint32>(quint32(14 + available), header);
    // Clamped, since the offset field is 32 bits wide.
    qToLittleEndian<quint32>(quint32(std::min<quint64>(offset, 0xFFFFFFFFu)), header + 8);
    file.append(reinterpret_cast<const char *>(header), 12);
    file.append(reinterpret_cast<const char *>(p.at(word)), available);
    return QImage::fromData(file, "BMP");
}

void drawDib(QPainter &painter, Params &p, int dibWord, int destWord, bool withSourceSize)
{
    const QImage image = dibImage(p, dibWord);
    if (image.isNull())
        return;
    // Stored as height, width, y, x for source and destination.
    const QRectF target(p.i16(destWord + 3), p.i16(destWord + 2), p.i16(destWord + 1), p.i16(destWord));
    // Without a source rectangle, the whole bitmap is stretched into the destination.
    QRectF source(0, 0, image.width(), image.height());
    if (withSourceSize)
        source = QRectF(p.i16(destWord + 7), p.i16(destWord + 6), p.i16(destWord + 5), p.i16(destWord + 4));
    painter.drawImage(target, image, source);
}

// The angle of a point seen from the centre of `box`, in Qt's 1/16 degrees.
int angleOf(const QRectF &box, const QPointF &point)
{
    const QPointF d = point - box.center();
    // Each offset is divided by the box's side, done here by cross-multiplying, so a box corner
    // gives 45 degrees whatever the box's shape. y is negated because Qt's angles run
    // anticlockwise with y pointing down. A point straight above the centre gives 90 degrees,
    // which is 1440.
    const double degrees = std::atan2(-d.y() * box.width(), d.x() * box.height()) * 180.0 / M_PI;
    return int(std::lround(degrees * 16));
}

class Player {
public:
    // The base is the painter's transform on entry. Each mapping from prepare() is applied before
    // it, so any transform the caller set still holds.
    Player(QPainter &painter, const QRectF &target, int objectCount, const QRect &frame)
        : m_painter(painter), m_target(target), m_base(painter.worldTransform()),
          m_objects(size_t(objectCount))
    {
        // The picture's frame seeds the window, so drawing records before any SETWINDOWEXT still
        // map. A null frame leaves the window empty.
        if (!frame.isNull()) {
            m_dc.windowOrg = frame.topLeft();
            m_dc.windowExt = frame.size();
        }
    }

    void play(quint16 function, Params &p)
    {
        switch (function) {
        case META_SAVEDC:
            m_saved.push_back(m_dc);
            break;
        case META_RESTOREDC: {
            // A negative argument restores that many levels, so -2 pops two. Any other value
            // restores one. Asking for more levels than were saved stops at the oldest.
            const int levels = p.i16(0) < 0 ? -p.i16(0) : 1;
            for (int i = 0; i < levels && !m_saved.empty(); ++i) {
                m_dc = m_saved.back();
                m_saved.pop_back();
            }
            break;
        }
        case META_SETBKMODE:
            // Only mode 2 is opaque, and any other value is transparent.
            m_dc.opaqueBack = p.u16(0) == 2;
            break;
        case META_SETPOLYFILLMODE:
            m_dc.fillRule = p.u16(0) == 2 ? Qt::WindingFill : Qt::OddEvenFill;
            break;
        case META_SETTEXTALIGN:
            m_dc.textAlign = p.u16(0);
            break;
        case META_SETBKCOLOR:
            m_dc.backColor = p.color(0);
            break;
        case META_SETTEXTCOLOR:
            m_dc.textColor = p.color(0);
            break;
        case META_SETWINDOWORG:
            m_dc.windowOrg = p.point(0);
            break;
        case META_SETWINDOWEXT:
            // The extent is stored height first.
            m_dc.windowExt = QSizeF(p.i16(1), p.i16(0));
            break;
        case META_CREATEPENINDIRECT:
            store(penFrom(p));
            break;
        case META_CREATEBRUSHINDIRECT:
            store(brushFrom(p));
            break;
        case META_CREATEFONTINDIRECT:
            store(fontFrom(p));
            break;
        case META_CREATEPALETTE:
        case META_CREATEPATTERNBRUSH:
        case META_DIBCREATEPATTERNBRUSH:
        case META_CREATEREGION:
            // Objects drawn without: they still take their slot.
            store(std::monostate());
            break;
        case META_SELECTOBJECT:
            select(p.u16(0));
            break;
        case META_DELETEOBJECT:
            // Deleting frees the slot for the next created object. An index outside the table is
            // ignored.
            if (p.u16(0) < m_objects.size())
                m_objects[p.u16(0)].reset();
            break;
        case META_MOVETO:
            m_dc.position = p.point(0);
            break;
        // Every other function draws, whether it is known or not. prepare() first sets the
        // transform, pen and brush from the current context.
        default:
            if (prepare())
                draw(function, p);
            break;
        }
    }

private:
    // Each object takes the lowest free slot, and that slot number is the index later SELECTOBJECT
    // and DELETEOBJECT records use. When no slot is free, the object is dropped.
    void store(const GdiObject &object)
    {
        for (auto &slot : m_objects) {
            if (!slot) {
                slot = object;
                return;
            }
        }
        qCDebug(lcPicture) << "WMF: object table full";
    }

    void select(quint16 index)
    {
        // An empty slot, or a monostate placeholder, leaves the context as it is.
        if (index >= m_objects.size() || !m_objects[index])
            return;
        const GdiObject &object = *m_objects[index];
        if (const auto *pen = std::get_if<QPen>(&object))
            m_dc.pen = *pen;
        else if (const auto *brush = std::get_if<QBrush>(&object))
            m_dc.brush = *brush;
        else if (const auto *font = std::get_if<QFont>(&object))
            m_dc.font = *font;
    }

    // Maps the window onto the target; false while there is no window.
    bool prepare()
    {
        if (m_dc.windowExt.width() == 0 || m_dc.windowExt.height() == 0)
            return false;
        // This shifts to the target origin, then scales the window extent to the target size, then
        // offsets by the window origin. For example, with window origin (100, 100), extent 200 by
        // 100 and target (0, 0, 400, 400), the point (150, 150) lands at (100, 200). A negative
        // extent flips that axis.
        QTransform t;
        t.translate(m_target.x(), m_target.y());
        t.scale(m_target.width() / m_dc.windowExt.width(), m_target.height() / m_dc.windowExt.height());
        t.translate(-m_dc.windowOrg.x(), -m_dc.windowOrg.y());
        m_painter.setWorldTransform(t * m_base);
        // The pen and brush are set before every shape, so changes to the context, and the pen
        // drawText swaps in, reach the next record.
        m_painter.setPen(m_dc.pen);
        m_painter.setBrush(m_dc.brush);
        return true;
    }

    QPolygonF polygon(Params &p, int countWord, int firstWord)
    {
        const int count = p.i16(countWord);
        QPolygonF points;
        // The count is in word countWord and x, y pairs follow. A count the record cannot hold
        // draws nothing.
        if (count <= 0 || !p.has(firstWord, qsizetype(count) * 4))
            return points;
        points.reserve(count);
        for (int i = 0; i < count; ++i)
            points.append(p.xy(firstWord + 2 * i));
        return points;
    }

    void draw(quint16 function, Params &p)
    {
        switch (function) {
        case META_LINETO: {
            const QPointF to = p.point(0);
            m_painter.drawLine(m_dc.position, to);
            m_dc.position = to;
            break;
        }
        case META_RECTANGLE:
            m_painter.drawRect(p.rect(0));
            break;
        case META_ROUNDRECT: {
            const QRectF box = p.rect(2);
            // Word 1 is the corner ellipse's width and word 0 its height. Each is halved to give a
            // radius.
            m_painter.drawRoundedRect(box, std::abs(p.i16(1)) / 2.0, std::abs(p.i16(0)) / 2.0);
            break;
        }
        case META_ELLIPSE:
            m_painter.drawEllipse(p.rect(0));
            break;
        case META_ARC:
        case META_PIE:
        case META_CHORD: {
            // The box is in words 4 to 7, the start point in words 2 and 3, and the end point in
            // words 0 and 1. The arc runs anticlockwise from start to end, and equal angles give a
            // full turn. For example, a start of 90 and an end of 0 degrees give 1440 and a span
            // of -1440 + 5760 = 4320, which is 270 degrees.
            const QRectF box = p.rect(4).normalized();
            const int start = angleOf(box, p.point(2));
            int span = angleOf(box, p.point(0)) - start;
            if (span <= 0)
                span += 360 * 16;
            if (function == META_ARC)
                m_painter.drawArc(box, start, span);
            else if (function == META_PIE)
                m_painter.drawPie(box, start, span);
            else
                m_painter.drawChord(box, start, span);
            break;
        }
        case META_POLYGON: {
            const QPolygonF points = polygon(p, 0, 1);
            if (!points.isEmpty())
                m_painter.drawPolygon(points, m_dc.fillRule);
            break;
        }
        case META_POLYLINE: {
            const QPolygonF points = polygon(p, 0, 1);
            if (!points.isEmpty())
                m_painter.drawPolyline(points);
            break;
        }
        case META_POLYPOLYGON:
            drawPolyPolygon(p);
            break;
        case META_SETPIXEL:
            // The colour is in words 0 and 1, and the point comes after it.
            m_painter.fillRect(QRectF(p.point(2), QSizeF(1, 1)), p.color(0));
            break;
        case META_TEXTOUT: {
            const int count = p.i16(0);
            // The record holds the length, then the string padded to whole words, then y and x.
            // For example, 5 bytes take 3 words, so after = 1 + 3 = 4.
            const int after = 1 + (std::max(count, 0) + 1) / 2;
            drawText(p.point(after), p.text(1, count));
            break;
        }
        case META_EXTTEXTOUT: {
            const int count = p.i16(2);
            // The record holds y, x, the length and the options. When the options carry a
            // rectangle, its four words come before the string.
            const bool hasRect = (p.u16(3) & 0x0006) != 0;
            drawText(p.point(0), p.text(hasRect ? 8 : 4, count));
            break;
        }
        case META_STRETCHDIB:
            // rop, usage, then source and destination rectangles.
            drawDib(m_painter, p, 11, 3, true);
            break;
        case META_DIBSTRETCHBLT:
            // This record has no usage word, so every field sits one word earlier than in
            // STRETCHDIB.
            drawDib(m_painter, p, 10, 2, true);
            break;
        case META_DIBBITBLT:
            // rop, y and x of the source, then height, width, y, x of the destination.
            drawDib(m_painter, p, 8, 4, false);
            break;
        default:
            break;
        }
    }

    void drawPolyPolygon(Params &p)
    {
        const int polygons = p.i16(0);
        // The counts for every polygon come first, then all the points. A bad count anywhere
        // returns before anything is drawn.
        if (polygons <= 0 || !p.has(1, qsizetype(polygons) * 2))
            return;
        QPainterPath path;
        path.setFillRule(m_dc.fillRule);
        // Points start after the counts and take 2 words each. For example, counts 3 and 4 put the
        // second polygon at word 1 + 2 + 6 = 9.
        int word = 1 + polygons;
        for (int i = 0; i < polygons; ++i) {
            const int count = p.i16(1 + i);
            if (count <= 0 || !p.has(word, qsizetype(count) * 4))
                return;
            QPolygonF points;
            for (int k = 0; k < count; ++k)
                points.append(p.xy(word + 2 * k));
            path.addPolygon(points);
            path.closeSubpath();
            word += 2 * count;
        }
        m_painter.drawPath(path);
    }

    void drawText(QPointF at, const QByteArray &bytes)
    {
        if (bytes.isEmpty())
            return;
        // The text bytes are taken as Latin-1.
        const QString text = QString::fromLatin1(bytes);
        m_painter.setFont(m_dc.font);
        const QFontMetricsF metrics(m_dc.font);
        const qreal width = metrics.horizontalAdvance(text);
        // Horizontally, 0x0006 centres, 0x0002 alone right-aligns, and anything else is left.
        // Vertically, 0 means the point is the top of the text, 8 the bottom, and the other values
        // the baseline.
        const int horizontal = m_dc.textAlign & 0x0006;
        if (horizontal == 6)
            at.rx() -= width / 2;
        else if (horizontal == 2)
            at.rx() -= width;
        const int vertical = m_dc.textAlign & 0x0018;
        if (vertical == 0)
            at.ry() += metrics.ascent();
        else if (vertical == 8)
            at.ry() -= metrics.descent();
        // The fill covers the text's box, from the ascent above the baseline down through the full
        // line height.
        if (m_dc.opaqueBack)
            m_painter.fillRect(QRectF(at.x(), at.y() - metrics.ascent(), width, metrics.height()), m_dc.backColor);
        m_painter.setPen(m_dc.textColor);
        m_painter.drawText(at, text);
        // Puts back the context's pen after the text colour was used.
        m_painter.setPen(m_dc.pen);
    }

    QPainter &m_painter;
    QRectF m_target;
    QTransform m_base;
    DeviceContext m_dc;
    std::vector<DeviceContext> m_saved;
    std::vector<std::optional<GdiObject>> m_objects;
};

// Visits each record until the end record, a record that runs past the
// data, or one too short to be a record.
template<typename Visit>
void forEachRecord(const QByteArray &data, qsizetype first, Visit visit)
{
    Bytes bytes(reinterpret_cast<const uchar *>(data.constData()), data.size());
    qsizetype pos = first;
    while (bytes.has(pos, 6)) {
        // The length is in 16-bit words and includes the 6-byte header that holds the length and
        // the function.
        const quint64 length = quint64(bytes.u32(pos)) * 2;
        const quint16 function = bytes.u16(pos + 4);
        // The length is clamped to the data size plus one before the check, so a huge length still
        // fails has() and cannot overflow qsizetype.
        if (length < 6 || !bytes.has(pos, qsizetype(std::min<quint64>(length, quint64(data.size()) + 1)))) {
            qCDebug(lcPicture) << "WMF: record at" << pos << "runs past the end";
            return;
        }
        if (function == META_EOF)
            return;
        // Params see only this record's parameters, so reads past them give 0 rather than the next
        // record.
        Params params(bytes.at(pos + 6), qsizetype(length) - 6);
        visit(function, params);
        pos += qsizetype(length);
    }
}

} // namespace

// Gives an empty picture and Corrupt unless a standard header follows, of type 1 or 2 and 9 words
// long.
WmfPicture WmfPicture::fromData(const QByteArray &data, PictureError &error)
{
    WmfPicture picture;
    error = PictureError::Corrupt;
    Bytes bytes(reinterpret_cast<const uchar *>(data.constData()), data.size());
    qsizetype header = 0;
    const bool placeable = bytes.u32(0) == PlaceableKey;
    if (placeable) {
        header = PlaceableHeaderBytes;
        const int left = bytes.i16(6), top = bytes.i16(8);
        // The frame comes from the placeable bounding box, and word 14 gives units per inch, with
        // 0 taken as 1440. For example, 2880 units at 1440 per inch give 2880 * 96 / 1440 = 192
        // pixels.
        picture.m_frame = QRect(left, top, bytes.i16(10) - left, bytes.i16(12) - top);
        int inch = bytes.u16(14);
        if (inch == 0)
            inch = 1440;
        picture.m_size = QSize(int(std::abs(qint64(picture.m_frame.width())) * ScreenDpi / inch),
                               int(std::abs(qint64(picture.m_frame.height())) * ScreenDpi / inch));
    }
    const quint16 type = bytes.u16(header);
    const quint16 headerWords = bytes.u16(header + 2);
    // ok() covers every read above, the placeable fields included, so a file too short for any of
    // them is refused here.
    if (!bytes.ok() || !bytes.has(header, StandardHeaderBytes) || (type != 1 && type != 2) || headerWords != 9) {
        qCDebug(lcPicture) << "WMF: no metafile header";
        return {};
    }
    // The object count sizes Player's object table.
    picture.m_objectCount = bytes.u16(header + 10);
    picture.m_firstRecord = header + StandardHeaderBytes;
    if (!placeable) {
        // Without a frame the first window the records set gives the size.
        QPoint origin;
        // The origin is taken as it comes, up to the first extent. Once the frame is set, later
        // window records change nothing.
        forEachRecord(data, picture.m_firstRecord, [&](quint16 function, Params &p) {
            if (function == META_SETWINDOWORG && picture.m_frame.isNull())
                origin = p.point(0).toPoint();
            if (function == META_SETWINDOWEXT && picture.m_frame.isNull())
                picture.m_frame = QRect(origin, QSize(p.i16(1), p.i16(0)));
        });
        // With no window record, the size stays 0 by 0.
        picture.m_size = QSize(std::abs(picture.m_frame.width()), std::abs(picture.m_frame.height()));
    }
    // The bytes are kept for render(), which walks the records again.
    picture.m_data = data;
    error = PictureError::None;
    return picture;
}

void WmfPicture::render(QPainter &painter, const QRectF &target) const
{
    if (isNull())
        return;
    // save and restore undo the antialiasing, transform, pen, brush and font that playing changes.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    Player player(painter, target, m_objectCount, m_frame);
    forEachRecord(m_data, m_firstRecord, [&](quint16 function, Params &p) { player.play(function, p); });
    painter.restore();
}

} // namespace sonavex
