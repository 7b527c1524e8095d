/*
 * Builds picture files in memory for the decoding tests. JPEG, ICO and PNG-free cases come from
 * Qt's own writers, while bitmaps, GIFs and metafiles are written byte by byte with the
 * little-endian helpers, so a test can set exact header values, including broken ones.
 * withJpegSize() patches an existing JPEG, and wmfFile() takes its drawing as a list of records.
 * Nothing here checks what it writes.
 */
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>

#include <initializer_list>

namespace sonavex::test {

// Appends the value's two bytes low byte first; put32 does the same with four.
inline void put16(QByteArray &out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

inline void put32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// A JPEG written by Qt's own writer: colour unless `grey`.
inline QByteArray jpegFile(int width, int height, bool grey = false, bool progressive = false)
{
    // A single flat colour, so the tests can check any pixel against it with a small tolerance.
    QImage image(width, height, grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    image.fill(grey ? QColor(90, 90, 90) : QColor(200, 30, 40));
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    // With `progressive` set, the writer emits a progressive JPEG rather than a baseline one.
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return data;
}

// Rewrites the dimensions in the frame header of a JPEG.
inline QByteArray withJpegSize(QByteArray jpeg, quint16 width, quint16 height)
{
    // Starts past the two-byte start marker; the bound keeps the nine bytes a frame header needs
    // (marker, length, precision, height, width) inside the data.
    for (qsizetype i = 2; i + 9 < jpeg.size(); ++i) {
        const auto marker = uchar(jpeg[i + 1]);
        // Only the baseline (C0) and progressive (C2) frame markers are patched, and only the
        // first match.
        if (uchar(jpeg[i]) == 0xFF && (marker == 0xC0 || marker == 0xC2)) {
            // Height sits five bytes past the marker and width seven, both big-endian as JPEG
            // stores them.
            qToBigEndian(height, jpeg.data() + i + 5);
            qToBigEndian(width, jpeg.data() + i + 7);
            break;
        }
    }
    return jpeg;
}

// A bitmap file with a 40-byte info header, its pixels all 0. For 16 bits,
// `greenMask` 0x07E0 writes 5-6-5 bit fields.
inline QByteArray bmpFile(int width, int height, int bits, quint32 greenMask = 0)
{
    // With no green mask, 16 bits are written without masks; the reader is left to take them as
    // 5-5-5.
    const bool fields = bits == 16 && greenMask != 0;
    // A palette is written only at 8 bits or fewer: 2 entries for 1 bit, 16 for 4, 256 for 8.
    const int colours = bits <= 8 ? 1 << bits : 0;
    // Rows are padded to four bytes: width 9 at 1 bit gives (9 + 31) / 32 * 4 = 4, width 5 at 24
    // bits gives (120 + 31) / 32 * 4 = 16.
    const int stride = ((width * bits + 31) / 32) * 4;
    // Pixels start after the 14-byte file header, the 40-byte info header, the three 4-byte masks
    // if any, and the palette: 14 + 40 + 2 * 4 = 62 for 1 bit.
    const int offset = 14 + 40 + (fields ? 12 : 0) + colours * 4;
    QByteArray out("BM");
    put32(out, quint32(offset + stride * height));
    put32(out, 0);
    put32(out, quint32(offset));
    put32(out, 40);
    put32(out, quint32(width));
    put32(out, quint32(height));
    put16(out, 1);
    put16(out, quint16(bits));
    // The compression field is non-zero only when the three masks follow.
    put32(out, fields ? 3 : 0);
    put32(out, quint32(stride * height));
    put32(out, 2835);
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    if (fields) {
        put32(out, 0xF800);
        put32(out, greenMask);
        put32(out, 0x001F);
    }
    // The first palette entry differs from the rest; pixels are all 0, so only that entry is used.
    for (int i = 0; i < colours; ++i)
        put32(out, i == 0 ? 0x00336699u : 0x00FFFFFFu);
    out.append(QByteArray(stride * height, '\0'));
    return out;
}

// A square icon holding one image of the given size, filled with green.
inline QByteArray icoFile(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::green);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "ICO");
    return data;
}

// A GIF of 1x1 frames on a `width` x 1 screen, one frame per delay (in
// hundredths of a second), looping.
inline QByteArray gifFile(std::initializer_list<int> delays, quint16 width = 3, quint16 height = 1)
{
    QByteArray out("GIF89a");
    put16(out, width);
    put16(out, height);
    out.append("\x80\x00\x00", 3);            // 2-colour global table
    out.append("\xff\x00\x00\x00\x00\xff", 6); // red, blue
    out.append("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    int frame = 0;
    // Each frame's delay goes out as 16 bits, then a 1x1 image at x = frame % width, so with width
    // 3 the fourth frame lands on x 0 again.
    for (int delay : delays) {
        out.append("\x21\xf9\x04\x00", 4);
        put16(out, quint16(delay));
        out.append("\x00\x00", 2);
        out.append(',');
        // Only x changes from frame to frame; y is always 0 and each frame is 1 by 1.
        put16(out, quint16(frame % width));
        put16(out, 0);
        put16(out, 1);
        put16(out, 1);
        out.append('\0');
        out.append("\x02\x02\x4c\x01\x00", 5); // one pixel of colour 1
        ++frame;
    }
    out.append(';');
    return out;
}

// Metafile records: a function and its 16-bit parameters.
struct WmfRecord {
    quint16 function;
    // Cut to 16 bits on writing, so -10 goes out as 0xFFF6 and 30000 as it is.
    std::initializer_list<qint32> params; // each written as 16 bits
};

// Writes an optional 22-byte placeable header with the frame and units per inch, then an 18-byte
// header, then the records and a closing record; `objects` fills the header's object count.
inline QByteArray wmfFile(std::initializer_list<WmfRecord> records, QRect frame = QRect(0, 0, 200, 100),
                          int inch = 96, int objects = 4, bool placeable = true)
{
    QByteArray out;
    if (placeable) {
        put32(out, 0x9AC6CDD7);
        put16(out, 0);
        put16(out, quint16(frame.left()));
        put16(out, quint16(frame.top()));
        put16(out, quint16(frame.left() + frame.width()));
        put16(out, quint16(frame.top() + frame.height()));
        put16(out, quint16(inch));
        put32(out, 0);
        put16(out, 0);
    }
    put16(out, 1);
    put16(out, 9);
    put16(out, 0x0300);
    put32(out, 0);
    put16(out, quint16(objects));
    put32(out, 0);
    put16(out, 0);
    for (const WmfRecord &record : records) {
        // A record's size counts 16-bit words: three for the size and function fields plus one per
        // parameter, so a rectangle with four parameters is 7 words, 14 bytes.
        put32(out, quint32(3 + record.params.size()));
        put16(out, record.function);
        for (qint32 p : record.params)
            put16(out, quint16(p));
    }
    // The closing record has only the three words of size and function, six bytes in all.
    put32(out, 3);
    put16(out, 0);
    return out;
}

} // namespace sonavex::test
