/*
 * Finds the picture URL that the MPRIS metadata shows for a media file. coverArtUrl first tries
 * the file's embedded picture and writes it into a cache folder under a SHA-1 hex name, so a
 * picture that repeats across tracks is stored once. Failing that, it looks for a cover file in
 * the media file's own folder. A failure in either step is logged under lcMpris and yields an
 * empty string, so the caller gets an empty URL rather than an error.
 */
#include "app/desktop/CoverArt.h"

#include "app/desktop/MprisService.h"
#include "platform/fs/FileMask.h"
#include "platform/fs/FileName.h"
#include "platform/fs/FileSystemError.h"
#include "platform/fs/FileUrl.h"
#include "platform/fs/FolderReader.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace sonavex::mpris {

namespace {

// The order matters: pictureBeside prefers earlier names, and the same list, joined with ';',
// forms the mask for the folder read.
const QStringList CoverFileNames{"cover.jpg", "folder.jpg", "front.jpg", "cover.png"};

QString suffixFor(const tags::CoverPicture &picture)
{
    // Anything not recognised as PNG, by MIME type or by leading bytes, is stored as .jpg.
    if (picture.mimeType.contains(QLatin1String("png"), Qt::CaseInsensitive) || picture.data.startsWith("\x89PNG"))
        return QStringLiteral("png");
    return QStringLiteral("jpg");
}

// The picture's file in the cache, written when it is not there yet.
QString cachedPicture(const tags::CoverPicture &picture, const QString &cacheFolder)
{
    // The name depends only on the bytes, so an existing file with that name counts as already
    // written; it is 40 hex digits plus the suffix.
    const QString name = QString::fromLatin1(QCryptographicHash::hash(picture.data, QCryptographicHash::Sha1).toHex())
                         + u'.' + suffixFor(picture);
    const QString path = cacheFolder + u'/' + name;
    if (QFileInfo::exists(path))
        return path;
    // QSaveFile replaces the path only on commit, so a failed write leaves no partial picture
    // behind.
    QSaveFile file(path);
    if (!QDir().mkpath(cacheFolder) || !file.open(QIODevice::WriteOnly) || file.write(picture.data) != picture.data.size()
        || !file.commit()) {
        qCDebug(lcMpris) << "cover not cached at" << path << file.errorString();
        return {};
    }
    return path;
}

// The first of the usual cover files beside the media file.
QString pictureBeside(const QString &mediaPath)
{
    const QString folder = platform::folderOf(mediaPath);
    platform::NativeListing found;
    try {
        found = platform::readFolderNative(folder, platform::FileMask(CoverFileNames.join(u';')),
                                           FileAttribute::Normal, {});
    } catch (const platform::FileSystemError &error) {
        qCDebug(lcMpris) << "no cover looked for in" << folder << error.what();
        return {};
    }
    // The wanted names form the outer loop, so the list order wins over the folder order; the
    // match ignores case, and the name is returned as it is on disk.
    for (const QString &wanted : CoverFileNames) {
        for (qsizetype i = 0; i < found.count(); ++i) {
            const QString name = platform::decodeName(found.name(i));
            if (name.compare(wanted, Qt::CaseInsensitive) == 0)
                return platform::joinPath(folder, name);
        }
    }
    return {};
}

} // namespace

QString coverCacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/sonavex/covers");
}

QUrl coverArtUrl(const QString &mediaPath, const tags::CoverPicture &own, const QString &cacheFolder)
{
    QString picture;
    // Without a cache folder the embedded picture is skipped, not written anywhere else.
    if (!own.data.isEmpty() && !cacheFolder.isEmpty())
        picture = cachedPicture(own, cacheFolder);
    if (picture.isEmpty())
        picture = pictureBeside(mediaPath);
    return picture.isEmpty() ? QUrl() : platform::fileUrl(picture);
}

} // namespace sonavex::mpris
