#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace sonavex {

// Why a picture file could not be shown.
enum class PictureError {
    None,
    Unreadable, // the file does not open or read
    Corrupt,    // not a picture of its kind, or damaged beyond decoding
    TooLarge,   // its dimensions or size exceed PictureLimits
};

QString pictureErrorText(PictureError error);

// Bounds on what one picture may cost, so that a hostile header cannot make
// the program allocate without end. They refuse only what cannot be held:
// a camera picture of 100 megapixels and more is within them.
struct PictureLimits {
    int maxSide = 32768;
    qint64 maxDecodedBytes = qint64(1) << 30; // at four bytes a pixel
    qint64 maxFileBytes = qint64(1) << 30;
    int maxScans = 1000; // progressive JPEG scans

    // Whether a picture of this size may be decoded.
    bool fits(qint64 width, qint64 height) const
    {
        return width <= maxSide && height <= maxSide && width * height * 4 <= maxDecodedBytes;
    }
    // For Qt's readers, whose own limit (256 MB) would refuse what fits.
    int allocationLimitMb() const { return int(maxDecodedBytes >> 20) + 1; }
};

// Reads a whole file opened read-only; empty with `error` set on failure.
QByteArray readPictureFile(const QString &path, const PictureLimits &limits, PictureError &error);

} // namespace sonavex
