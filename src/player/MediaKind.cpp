#include "player/MediaKind.h"

#include <QStringList>

namespace sonavex {

QString upperExtension(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0 || dot < fileName.lastIndexOf(u'/'))
        return {};
    return fileName.mid(dot).toUpper();
}

bool isCDTrackExtension(const QString &upperExt)
{
    return upperExt == QLatin1String(".CDA");
}

bool isPictureExtension(const QString &upperExt)
{
    static const QStringList pictures{".BMP", ".JPG", ".GIF", ".WMF", ".ICO"};
    return pictures.contains(upperExt);
}

bool isVideoExtension(const QString &upperExt)
{
    static const QStringList videos{".AVI", ".MPG", ".DAT", ".MP4", ".MKV", ".WEBM", ".MOV"};
    return videos.contains(upperExt);
}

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
