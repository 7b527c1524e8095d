#include "fileops/FolderChain.h"

#include "fileops/FileOpsLog.h"
#include "platform/fs/FileName.h"
#include "platform/fs/FolderReader.h"

#include <cerrno>
#include <sys/stat.h>

namespace sonavex {

void makeFolderChain(const QString &path)
{
    QString folder = path;
    if (folder.endsWith(u'/'))
        folder.chop(1);
    if (folder.isEmpty() || platform::isFolder(folder))
        return;
    const QString parent = platform::folderOf(folder);
    if (parent == folder)
        return;
    makeFolderChain(parent);
    if (::mkdir(platform::encodeName(folder).constData(), 0777) != 0)
        qCDebug(lcFileOps) << "folder not made:" << folder << errno;
}

} // namespace sonavex
