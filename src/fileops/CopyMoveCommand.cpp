/*
 * Copies or moves one file into a folder and reports how it went. run checks that the source
 * exists and builds the target path from the folder and the source's name. It then asks what the
 * ConfirmDrag setting calls for, with the overwrite question behind it, and then the read-only
 * question. The transfer goes to the runner under a title and a callback into FileTransfer. The
 * result stays in m_last, and each failure except a cancel is shown in a message.
 */
#include "fileops/CopyMoveCommand.h"

#include "core/settings/Settings.h"
#include "fileops/DeleteCommand.h"
#include "fileops/FileOpsLog.h"
#include "fileops/FileTransfer.h"
#include "fileops/TransferRunner.h"
#include "platform/Prompt.h"
#include "platform/fs/FileName.h"
#include "platform/fs/FolderReader.h"

#include <sys/stat.h>

namespace sonavex {

namespace {

// ConfirmDrag values: 0 asks before a copy and a move, 1 only before a move, and any other value
// asks nothing here.
constexpr int ConfirmBoth = 0;
constexpr int ConfirmMoveOnly = 1;

// stat follows links, so a link whose file is gone counts as missing, as does an empty path.
bool exists(const QString &path)
{
    struct stat st;
    return !path.isEmpty() && ::stat(platform::encodeName(path).constData(), &st) == 0;
}

QString shown(const QString &path)
{
    return platform::displayName(path);
}

} // namespace

CopyMoveOutcome CopyMoveCommand::run(const QString &source, const QString &folder, bool move)
{
    if (!exists(source))
        return CopyMoveOutcome::NoSource;
    const QString target = platform::joinPath(folder, platform::nameOf(source));

    const int confirm = m_settings.ConfirmDrag;
    // With ConfirmDrag 1, a copy goes straight on and a move is asked first.
    if ((confirm == ConfirmBoth || (confirm == ConfirmMoveOnly && move)) && !confirmed(source, target, move))
        return CopyMoveOutcome::Declined;
    // Whatever was asked before: a write-protected file is not replaced unasked.
    if (!replaceReadOnlyConfirmed(source, target))
        return CopyMoveOutcome::Declined;

    const QString word = move ? QStringLiteral("Move") : QStringLiteral("Copy");
    const QString what = shown(platform::nameOf(source)) + QStringLiteral(" -> ") + shown(folder);
    // The callback captures source, target and move by reference, so it is only valid while run
    // lasts.
    m_last = m_runner.run(word + QStringLiteral(" file"), what, [&](const TransferProgress &progress) {
        return move ? FileTransfer::move(source, target, progress) : FileTransfer::copy(source, target, progress);
    });
    if (m_last.succeeded())
        return CopyMoveOutcome::Done;
    // A cancel is traced, not shown, yet still comes back as Failed, so the caller re-reads its
    // panes as after any other failure.
    if (m_last.failure == TransferFailure::Cancelled) {
        qCDebug(lcFileOps) << word << "cancelled:" << source << "to" << target;
        return CopyMoveOutcome::Failed;
    }
    const QString verb = move ? QStringLiteral("move") : QStringLiteral("copy");
    prompt(m_window, QStringLiteral("Error"),
           QStringLiteral("Cannot %1 %2\nto %3:\n%4.").arg(verb, shown(source), shown(target), m_last.reason()),
           PromptIcon::Exclamation, PromptButtons::Ok);
    return CopyMoveOutcome::Failed;
}

// Without the ReadOnly flag, on a folder, or when the target is the source itself, this passes
// without a question.
bool CopyMoveCommand::replaceReadOnlyConfirmed(const QString &source, const QString &target) const
{
    // Only a file that would really be replaced: not a folder in the way, not the source itself.
    const FileAttributeSet attributes = platform::attributesOf(target);
    if (!attributes.testFlag(FileAttribute::ReadOnly) || attributes.testFlag(FileAttribute::Directory) ||
        FileTransfer::sameFile(source, target))
        return true;
    return confirmReadOnlyDelete(target, m_window);
}

bool CopyMoveCommand::confirmed(const QString &source, const QString &target, bool move) const
{
    const QString question = (move ? QStringLiteral("Move") : QStringLiteral("Copy")) + QStringLiteral(" file \n") +
                             shown(source) + QStringLiteral("\n\nto\n\n") + shown(target) + QStringLiteral(" ?");
    if (!prompt(m_window, QStringLiteral("Confirm"), question, PromptIcon::Question, PromptButtons::OkCancel))
        return false;
    // Asked only after OK to the first question and only for a target that already exists; Cancel
    // at either question ends the command.
    if (m_settings.ConfirmOverWrite && exists(target)) {
        const QString overwrite = QStringLiteral("File \n") + shown(target) +
                                  QStringLiteral("\nalready exists! Overwrite existing file?");
        if (!prompt(m_window, QStringLiteral("Warning"), overwrite, PromptIcon::Question, PromptButtons::OkCancel))
            return false;
    }
    return true;
}

} // namespace sonavex
