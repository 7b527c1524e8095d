/*
 * Deletes one file or folder, either to the trash or outright. run asks what DeleteConfirm and
 * DelToRecycle call for. The trash path goes through DeleteToRecycleBin. The outright path asks
 * the read-only question and then calls removeEntry. For a folder, removeEntry walks down through
 * removeFolderAt, each level opened relative to its parent's descriptor. Failures travel as errno
 * values, and only the first one is kept.
 */
#include "fileops/DeleteCommand.h"

#include "core/settings/Settings.h"
#include "fileops/FileOpsLog.h"
#include "platform/Prompt.h"
#include "platform/fs/FileName.h"
#include "platform/fs/FolderReader.h"
#include "platform/fs/Trash.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sonavex {

namespace {

// Deletes the folder `name` of `parentFd` with everything in it: links as
// links, nothing on another file system (a mount inside stays, and so does
// the folder above it). Goes on past a failure; 0 or the first errno.
int removeFolderAt(int parentFd, const char *name, dev_t device)
{
    // O_NOFOLLOW makes a name that has become a link since it was checked fail here instead of
    // being entered.
    const int fd = ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno;
    // On success the directory stream owns fd and closedir closes it; on failure it is closed by
    // hand.
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        const int error = errno;
        ::close(fd);
        return error;
    }
    int first = 0;
    while (const dirent *entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        struct stat st;
        int error = 0;
        // Checked without following links, so a link to a folder is unlinked as a link and its
        // folder is left alone.
        if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            error = errno;
        else if (S_ISDIR(st.st_mode))
            error = st.st_dev == device ? removeFolderAt(fd, entry->d_name, device) : EXDEV;
        else if (::unlinkat(fd, entry->d_name, 0) != 0)
            error = errno;
        // A folder on another device is left standing and counts as EXDEV. Its parent then cannot
        // be removed either, but the first error stays EXDEV.
        if (error && !first)
            first = error;
    }
    ::closedir(dir);
    // The folder itself is tried even after failures inside it; it fails while anything is left in
    // it.
    if (::unlinkat(parentFd, name, AT_REMOVEDIR) != 0 && !first)
        first = errno;
    return first;
}

// Deletes a file, a link or a folder with all it holds; 0 or the first errno.
int removeEntry(const QString &path)
{
    const QByteArray native = platform::encodeName(path);
    struct stat st;
    // lstat, so a link named at the top is unlinked rather than followed into its folder.
    if (::lstat(native.constData(), &st) != 0)
        return errno;
    if (!S_ISDIR(st.st_mode))
        return ::unlink(native.constData()) == 0 ? 0 : errno;
    // The top folder's device bounds the whole walk.
    return removeFolderAt(AT_FDCWD, native.constData(), st.st_dev);
}

} // namespace

// Returns false before asking anything when the path is empty or cannot be lstat'ed.
bool DeleteToRecycleBin(const QString &path, QWidget *window)
{
    struct stat st;
    if (path.isEmpty() || ::lstat(platform::encodeName(path).constData(), &st) != 0)
        return false;
    const QString question =
        QStringLiteral("Do you want to move \"%1\" to the trash?").arg(platform::displayName(path));
    if (!prompt(window, QStringLiteral("Confirm file delete"), question, PromptIcon::Question, PromptButtons::YesNo))
        return false;
    return platform::moveToTrash(path);
}

bool confirmReadOnlyDelete(const QString &path, QWidget *window)
{
    return prompt(window, QStringLiteral("Confirm file delete"),
                  QStringLiteral("The file \"%1\" is READ-ONLY file.\nDo you still want to delete it?")
                      .arg(platform::displayName(path)),
                  PromptIcon::Question, PromptButtons::YesNo);
}

DeleteCommand::Outcome DeleteCommand::run(const QString &path, QString &statusText)
{
    const QString shown = platform::displayName(path);
    // The question belongs to the outright delete only; the trash path asks its own inside
    // DeleteToRecycleBin.
    if (m_settings.DeleteConfirm && !m_settings.DelToRecycle &&
        !prompt(m_window, QStringLiteral("Confirm file delete"),
                QStringLiteral("Are you sure you want to delete file %1 from this directory?").arg(shown),
                PromptIcon::Information, PromptButtons::YesNo)) {
        return Outcome::Declined;
    }
    if (m_settings.DelToRecycle) {
        if (!DeleteToRecycleBin(path, m_window))
            prompt(m_window, QStringLiteral("Information"), QStringLiteral("Unable to delete file!"), PromptIcon::None,
                   PromptButtons::Ok);
        // Finished whatever came of the trash move, so the caller re-reads the list.
        return Outcome::Finished;
    }
    // A failed attribute query counts as read-only.
    const FileAttributeSet attributes = platform::attributesOf(path);
    // An empty attribute set, as from a failed query, asks the read-only question just as the
    // ReadOnly flag does.
    if ((attributes.testFlag(FileAttribute::ReadOnly) || !attributes) && !confirmReadOnlyDelete(path, m_window))
        return Outcome::Declined;
    // A failed delete is still Finished: it is traced and put into statusText, with no message
    // box.
    if (const int error = removeEntry(path)) {
        qCDebug(lcFileOps) << "delete failed:" << path << error;
        statusText = QStringLiteral("ERROR: Failed deleting the file \"%1\".").arg(shown);
    }
    return Outcome::Finished;
}

} // namespace sonavex
