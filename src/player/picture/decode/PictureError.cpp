/*
 * Turns a PictureError into caption text, and reads a picture file whole, refusing an oversized
 * file before any of it is read.
 */
#include "player/picture/decode/PictureError.h"

#include <QFile>

namespace sonavex {

QString pictureErrorText(PictureError error)
{
    switch (error) {
    case PictureError::None:
        return QStringLiteral("no error");
    case PictureError::Unreadable:
        return QStringLiteral("the file cannot be read");
    case PictureError::Corrupt:
        return QStringLiteral("not a readable picture");
    case PictureError::TooLarge:
        return QStringLiteral("the picture is too large");
    }
    // Reached only for a value outside the enumeration, which gives an empty string.
    return {};
}

QByteArray readPictureFile(const QString &path, const PictureLimits &limits, PictureError &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = PictureError::Unreadable;
        return {};
    }
    // Checked before readAll, so a file above the limit is never loaded into memory.
    if (file.size() > limits.maxFileBytes) {
        error = PictureError::TooLarge;
        return {};
    }
    QByteArray data = file.readAll();
    // A read error after a successful open counts as Unreadable, and any partial data is dropped.
    error = file.error() == QFileDevice::NoError ? PictureError::None : PictureError::Unreadable;
    return error == PictureError::None ? data : QByteArray();
}

} // namespace sonavex
