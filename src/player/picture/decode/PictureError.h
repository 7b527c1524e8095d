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
// the program allocate without end.
struct PictureLimits {
    qint64 maxPixels = qint64(8192) * 8192;
    qint64 maxFileBytes = qint64(256) * 1024 * 1024;
    int maxScans = 1000; // progressive JPEG scans
};

// Reads a whole file opened read-only; empty with `error` set on failure.
QByteArray readPictureFile(const QString &path, const PictureLimits &limits, PictureError &error);

} // namespace sonavex
