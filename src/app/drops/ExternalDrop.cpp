/*
 * Turns dropped URLs and the drop settings into an outcome and the files it acts on. DropAction
 * picks the outcome and DragDropMode picks copy or move. The URLs are narrowed to existing local
 * files, and to media files only unless copying or moving.
 */
#include "app/drops/ExternalDrop.h"

#include "browse/MediaFilters.h"
#include "core/settings/Settings.h"
#include "platform/fs/FileName.h"
#include "platform/fs/FileUrl.h"
#include "platform/fs/FolderReader.h"

namespace sonavex {

namespace {

// Values of Settings::DropAction; any other value refuses the drop.
enum DropAction { PlayAtOnce = 0, IncludeInList = 1, CopyOrMove = 2, GoToFolder = 3 };

QString localFileOf(const QUrl &url)
{
    const QString path = platform::pathOfUrl(url);
    // An empty path stands for a URL that names no existing file.
    return !path.isEmpty() && platform::isFile(path) ? path : QString();
}

QStringList existingFiles(const QList<QUrl> &urls, bool mediaOnly)
{
    QStringList files;
    for (const QUrl &url : urls) {
        const QString path = mediaOnly ? mediaFileOf(url) : localFileOf(url);
        if (!path.isEmpty())
            files.append(path);
    }
    return files;
}

DropOutcome copyOrMoveOutcome(int dragDropMode)
{
    switch (dragDropMode) {
    case 0:
        return DropOutcome::Copy;
    case 1:
        return DropOutcome::Move;
    default:
        return DropOutcome::Unavailable;
    }
}

} // namespace

QString mediaFileOf(const QUrl &url)
{
    const QString path = localFileOf(url);
    return isMediaFileName(path) ? path : QString();
}

ExternalDrop decideExternalDrop(const QList<QUrl> &urls, const Settings &settings)
{
    // An empty ExternalDrop is Refused with no files.
    if (!settings.AcceptDropped)
        return {};
    DropOutcome outcome = DropOutcome::Refused;
    switch (settings.DropAction) {
    case PlayAtOnce:
        outcome = DropOutcome::Play;
        break;
    case IncludeInList:
        outcome = DropOutcome::List;
        break;
    case CopyOrMove:
        outcome = copyOrMoveOutcome(settings.DragDropMode);
        break;
    case GoToFolder:
        outcome = DropOutcome::ShowInFolder;
        break;
    default:
        return {};
    }
    const bool mediaOnly = settings.DropAction != CopyOrMove;
    const QStringList files = existingFiles(urls, mediaOnly);
    if (files.isEmpty())
        return {};
    // Play and ShowInFolder act on one file: three dropped videos give Play with only the first of
    // them.
    if (outcome == DropOutcome::Play || outcome == DropOutcome::ShowInFolder)
        return {outcome, {files.first()}};
    return {outcome, files};
}

} // namespace sonavex
