/*
 * Makes a folder path level by level, recursing to the top first so each parent is made before its
 * child, and reports the first real errno rather than the ENOENT it causes below.
 */
#include "fileops/FolderChain.h"

#include "fileops/FileOpsLog.h"
#include "platform/fs/FileName.h"
#include "platform/fs/FolderReader.h"

#include <cerrno>
#include <sys/stat.h>

namespace sonavex {

int makeFolderChain(const QString &path)
{
    QString folder = path;
    if (folder.endsWith(u'/'))
        folder.chop(1);
    if (folder.isEmpty() || platform::isFolder(folder))
        return 0;
    const QString parent = platform::folderOf(folder);
    if (parent == folder)
        return 0;
    // For "a/b/c" with no "a": making "a" fails with EACCES, then "b" and "c" fail with ENOENT, so
    // EACCES is passed down to the caller.
    const int above = makeFolderChain(parent);
    if (::mkdir(platform::encodeName(folder).constData(), 0777) == 0)
        return 0;
    const int error = errno;
    qCDebug(lcFileOps) << "folder not made:" << folder << error;
    // Below a folder that could not be made, the reason is up there.
    return above && error == ENOENT ? above : error;
}

} // namespace sonavex
