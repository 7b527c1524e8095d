#include "fileops/DeleteCommand.h"

#include "core/settings/Settings.h"
#include "fileops/FileOpsLog.h"
#include "platform/Prompt.h"
#include "platform/fs/FileName.h"
#include "platform/fs/FolderReader.h"
#include "platform/fs/Trash.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace sonavex {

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

DeleteCommand::Outcome DeleteCommand::run(const QString &path, QString &statusText)
{
    const QString shown = platform::displayName(path);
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
        return Outcome::Finished;
    }
    // A failed attribute query counts as read-only.
    const FileAttributeSet attributes = platform::attributesOf(path);
    if ((attributes.testFlag(FileAttribute::ReadOnly) || !attributes) &&
        !prompt(m_window, QStringLiteral("Confirm file delete"),
                QStringLiteral("The file \"%1\" is READ-ONLY file.\nDo you still want to delete it?").arg(shown),
                PromptIcon::Question, PromptButtons::YesNo)) {
        return Outcome::Declined;
    }
    if (::unlink(platform::encodeName(path).constData()) != 0) {
        qCDebug(lcFileOps) << "delete failed:" << path << errno;
        statusText = QStringLiteral("ERROR: Failed deleting the file \"%1\".").arg(shown);
    }
    return Outcome::Finished;
}

} // namespace sonavex
