#include "app/StartParameter.h"

#include "browse/MediaFilters.h"
#include "platform/fs/FileName.h"
#include "platform/fs/FolderReader.h"

#include <QDir>

namespace sonavex {

namespace {

// "." and ".." resolved without touching the name's bytes.
QString absolutePath(const QString &path, const QString &currentFolder)
{
    const QString joined = platform::joinPath(currentFolder, path);
    QStringList parts;
    for (const QString &part : joined.split(u'/', Qt::SkipEmptyParts)) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (!parts.isEmpty())
                parts.removeLast();
            continue;
        }
        parts.append(part);
    }
    return u'/' + parts.join(u'/');
}

} // namespace

QString StartParameter::startFolder(const QString &currentFolder) const
{
    switch (kind) {
    case Folder:
        return path;
    case MediaFile:
        return platform::folderOf(path);
    case NoParameter:
    case Other:
        break;
    }
    return currentFolder;
}

StartParameter readStartParameter(const QList<QByteArray> &arguments, const QString &currentFolder)
{
    if (arguments.size() < 2)
        return {};
    const QByteArray &first = arguments.at(1);
    if (first.isEmpty())
        return {StartParameter::Other, {}};
    const QString path = absolutePath(platform::decodeName(first), currentFolder);
    if (platform::isFolder(path))
        return {StartParameter::Folder, path};
    if (platform::isFile(path) && isMediaFileName(path))
        return {StartParameter::MediaFile, path};
    return {StartParameter::Other, {}};
}

} // namespace sonavex
