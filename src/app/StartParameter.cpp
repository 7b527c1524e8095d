/*
 * Turns the raw command-line arguments into a StartParameter. The first argument after the program
 * is decoded, made absolute against the current folder and classed as a folder, a media file or
 * other. The remaining arguments are gathered only when the first one is a media file. A separate
 * helper strips the new-instance switch from the list.
 */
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
    // For a joined path of "/home/a/../b/./c" the parts become home, b, c and the result is
    // "/home/b/c". Empty segments from doubled slashes are skipped, and a ".." at the root is
    // dropped rather than climbing above it.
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

bool isMediaFile(const QString &path)
{
    return platform::isFile(path) && isMediaFileName(path);
}

} // namespace

QString StartParameter::startFolder(const QString &currentFolder) const
{
    // NoParameter and Other fall through to the current folder.
    switch (kind) {
    case Folder:
        return path;
    case MediaFile:
    case MediaFiles:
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
    // An empty argument still counts as a parameter, so it gives Other rather than NoParameter.
    if (first.isEmpty())
        return {StartParameter::Other, {}, {}};
    const QString path = absolutePath(platform::decodeName(first), currentFolder);
    if (platform::isFolder(path))
        return {StartParameter::Folder, path, {}};
    // Anything that is neither a folder nor an existing media file ends the reading as Other, and
    // the later arguments are then ignored.
    if (!isMediaFile(path))
        return {StartParameter::Other, {}, {}};
    QStringList files{path};
    for (const QByteArray &argument : arguments.mid(2)) {
        const QString file = absolutePath(platform::decodeName(argument), currentFolder);
        // Later arguments that are empty or are not media files are skipped, and the rest keep the
        // order they were given in.
        if (!argument.isEmpty() && isMediaFile(file))
            files.append(file);
    }
    // When only the first file survives, `files` stays empty and the result is a plain MediaFile.
    if (files.size() == 1)
        return {StartParameter::MediaFile, path, {}};
    return {StartParameter::MediaFiles, path, files};
}

bool takeNewInstanceSwitch(QList<QByteArray> &arguments)
{
    // Every copy of the switch is removed, wherever it stands in the list.
    return arguments.removeAll(QByteArrayLiteral("--new-instance")) > 0;
}

} // namespace sonavex
