/*
 * Sorts a file name into CD track, picture, video or sound by its upper-cased extension, checking
 * each kind against a fixed list.
 */
#include "player/MediaKind.h"

#include <QStringList>

namespace sonavex {

QString upperExtension(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // A dot before the last '/' belongs to a folder: "music.old/track" has no extension, while
    // "a/.hidden" gives ".HIDDEN".
    if (dot < 0 || dot < fileName.lastIndexOf(u'/'))
        return {};
    return fileName.mid(dot).toUpper();
}

bool isCDTrackExtension(const QString &upperExt)
{
    // Every test compares upper-case text, so callers pass what upperExtension returns.
    return upperExt == QLatin1String(".CDA");
}

bool isJpegExtension(const QString &upperExt)
{
    static const QStringList jpeg{".JPG", ".JPEG", ".JPE"};
    return jpeg.contains(upperExt);
}

bool isReadablePictureExtension(const QString &upperExt)
{
    static const QStringList readable{".PNG", ".WEBP"};
    return readable.contains(upperExt);
}

bool isPictureExtension(const QString &upperExt)
{
    static const QStringList pictures{".BMP", ".GIF", ".WMF", ".ICO"};
    // JPEG and the Qt-readable kinds count as pictures too.
    return pictures.contains(upperExt) || isJpegExtension(upperExt) || isReadablePictureExtension(upperExt);
}

bool isVideoExtension(const QString &upperExt)
{
    static const QStringList videos{".AVI", ".MPG", ".MPEG", ".DAT", ".VOB", ".MP4", ".M4V", ".MKV", ".WEBM", ".MOV", ".QT"};
    return videos.contains(upperExt);
}

// The kinds are tested in this order; a name with an unknown extension, or with none, counts as
// sound.
MediaKind mediaKind(const QString &fileName)
{
    const QString ext = upperExtension(fileName);
    if (isCDTrackExtension(ext))
        return mkCDTrack;
    if (isPictureExtension(ext))
        return mkPicture;
    if (isVideoExtension(ext))
        return mkVideo;
    return mkSound;
}

} // namespace sonavex
