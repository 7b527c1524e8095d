/*
 * Connects the file commands of the two panes to their work and refreshes the lists afterwards.
 * bind registers each handler under its name in a CommandTable. Copy and move go through
 * CopyMoveCommand on the shared runner, a rename through the runner with FileTransfer::move, and a
 * delete through DeleteCommand. An event filter on the right pane's viewports and on the Play
 * button takes only drags from the left file list. On a drop it queues a handler that runs a
 * command from the table by name, so drops do nothing until bind has been called.
 */
#include "fileops/FileOpsController.h"

#include "browse/DirectoryListBox.h"
#include "browse/FileListBox.h"
#include "core/CommandTable.h"
#include "core/settings/Settings.h"
#include "fileops/CopyMoveCommand.h"
#include "fileops/DeleteCommand.h"
#include "fileops/EnterStringDialog.h"
#include "fileops/FileOpsLog.h"
#include "fileops/FileTransfer.h"
#include "fileops/FolderChain.h"
#include "fileops/ProgressRunner.h"
#include "fileops/RenameDialog.h"
#include "platform/Prompt.h"
#include "platform/ShellOpen.h"
#include "platform/fs/DriveTable.h"
#include "platform/fs/FileName.h"
#include "platform/fs/FileSystemError.h"
#include "platform/fs/FolderReader.h"

#include <QDropEvent>
#include <QLineEdit>
#include <QTimer>

namespace sonavex {

namespace {

// DragDropMode values; any other value answers a drop with a message.
constexpr int DropCopy = 0;
constexpr int DropMove = 1;

// Runs one step whose failure is to be ignored, leaving a trace.
template <typename Step> void guarded(const char *what, Step &&step)
{
    // Only std::exception is caught; anything else still propagates.
    try {
        step();
    } catch (const std::exception &error) {
        qCDebug(lcFileOps) << what << "failed:" << error.what();
    }
}

} // namespace

// The runner starts as a ProgressRunner parented to the window; setRunner may swap it later.
FileOpsController::FileOpsController(Settings &settings, const FileOpsBundle &bundle, QObject *parent)
    : QObject(parent), m_settings(settings), m_w(bundle), m_runner(std::make_unique<ProgressRunner>(bundle.Window))
{
    // The right pane takes drops from the left file list, and so does Play.
    for (QWidget *target : {m_w.right.folders ? static_cast<QWidget *>(m_w.right.folders->viewport()) : nullptr,
                            m_w.right.files ? static_cast<QWidget *>(m_w.right.files->viewport()) : nullptr,
                            m_w.PlayButton}) {
        if (!target)
            continue;
        target->setAcceptDrops(true);
        // Item views get drag events on their viewports, so the filter sits there; null widgets
        // are skipped.
        target->installEventFilter(this);
    }
}

FileOpsController::~FileOpsController() = default;

void FileOpsController::bind(CommandTable &commands)
{
    // Kept so drops can run commands by name; while null, drops are ignored.
    m_commands = &commands;
    commands.bind(QStringLiteral("CopyBtnClick"), [this] { CopyBtnClick(); });
    commands.bind(QStringLiteral("MoveBtnClick"), [this] { MoveBtnClick(); });
    commands.bind(QStringLiteral("Copy1Click"), [this] { Copy1Click(); });
    commands.bind(QStringLiteral("Move1Click"), [this] { Move1Click(); });
    commands.bind(QStringLiteral("Renamefile1Click"), [this] { Renamefile1Click(); });
    commands.bind(QStringLiteral("Renamefile3Click"), [this] { Renamefile3Click(); });
    commands.bind(QStringLiteral("NewBtnClick"), [this] { NewBtnClick(); });
    commands.bind(QStringLiteral("Run1Click"), [this] { Run1Click(); });
    commands.bind(QStringLiteral("DelBtnClick"), [this] { DelBtnClick(); });
    commands.bind(QStringLiteral("Delete1Click"), [this] { Delete1Click(); });
}

void FileOpsController::setDialogs(TEnterString *enterString, TRenameDialog *renameDialog)
{
    m_enterString = enterString;
    m_renameDialog = renameDialog;
}

void FileOpsController::setRunner(std::unique_ptr<TransferRunner> runner)
{
    m_runner = std::move(runner);
}

void FileOpsController::CopyBtnClick()
{
    // The left pane's selection goes to the CopyPath folder, with playback closed first.
    CopyOrMoveFile(m_w.left.files->fileName(), m_settings.CopyPath, true, false);
}

void FileOpsController::MoveBtnClick()
{
    CopyOrMoveFile(m_w.left.files->fileName(), m_settings.CopyPath, true, true);
}

void FileOpsController::Copy1Click()
{
    // The right pane's selection goes to the left pane's folder; playback is left alone.
    CopyOrMoveFile(m_w.right.files->fileName(), m_w.left.folders->directory(), false, false);
}

void FileOpsController::Move1Click()
{
    CopyOrMoveFile(m_w.right.files->fileName(), m_w.left.folders->directory(), false, true);
}

void FileOpsController::CopyOrMoveFile(const QString &source, const QString &folder, bool stopFirst, bool move)
{
    // Before anything else, even with no file selected.
    if (stopFirst && m_w.closePlayback)
        m_w.closePlayback();
    CopyMoveCommand command(m_settings, *m_runner, m_w.Window);
    const CopyMoveOutcome outcome = command.run(source, folder, move);
    // Nothing changed on these outcomes, so nothing is re-read; Failed, a cancel included, still
    // re-reads.
    if (outcome == CopyMoveOutcome::NoSource || outcome == CopyMoveOutcome::Declined)
        return;
    // Each re-read is guarded on its own, so one that throws does not skip the rest.
    guarded("re-reading the left folders", [&] { m_w.left.folders->reread(); });
    guarded("re-reading the left files", [&] { m_w.left.files->reread(); });
    guarded("re-reading the right folders", [&] { m_w.right.folders->reread(); });
    guarded("re-reading the right files", [&] { m_w.right.files->reread(); });
}

void FileOpsController::Renamefile1Click()
{
    RenameSelectedFile(selectedEntry(m_w.left.files), true);
}

void FileOpsController::Renamefile3Click()
{
    RenameSelectedFile(selectedEntry(m_w.right.files), false);
}

void FileOpsController::RenameSelectedFile(const QString &path, bool stopFirst)
{
    // With nothing selected, playback is not stopped either.
    if (path.isEmpty())
        return;
    if (stopFirst && m_w.stopPlayback)
        m_w.stopPlayback();
    // Made on first use with the window as its Qt parent, keeping the new-folder dialog as it was.
    if (!m_renameDialog)
        setDialogs(m_enterString, new TRenameDialog(m_w.Window));
    QLineEdit *edit = m_renameDialog->Edit1;
    edit->setText(path);
    // The whole path starts out selected, so typing replaces it.
    edit->setSelection(0, int(path.size()));
    if (m_renameDialog->exec() != QDialog::Accepted)
        return;

    // A bare name is taken from the process's current folder; the new name
    // must not be there yet.
    const QString typed = edit->text();
    const QString target = platform::joinPath(platform::currentFolder(), typed);
    const QString what = platform::displayName(platform::nameOf(path)) + QStringLiteral(" -> ") +
                         platform::displayName(target);
    const TransferResult result =
        m_runner->run(QStringLiteral("Rename file"), what, [&](const TransferProgress &progress) {
            // Keep makes an existing name fail with EEXIST. Typing the path back unchanged
            // succeeds at once, since move returns done when source and target are equal.
            return FileTransfer::move(path, target, progress, ExistingTarget::Keep);
        });
    // The message names what was typed, not the joined target.
    if (!result.succeeded()) {
        qCDebug(lcFileOps) << "rename failed:" << path << "to" << typed << result.reason();
        prompt(m_w.Window, QStringLiteral("Error"),
               QStringLiteral("Error renaming file\n") + platform::displayName(path) + QStringLiteral("\nto\n") +
                   platform::displayName(typed),
               PromptIcon::Exclamation, PromptButtons::Ok);
        return;
    }
    // Selected again by position, not by name.
    const int left = m_w.left.files->itemIndex();
    const int right = m_w.right.files->itemIndex();
    m_w.left.folders->reread();
    m_w.right.folders->reread();
    m_w.left.files->reread();
    m_w.right.files->reread();
    m_w.left.files->setItemIndex(left);
    m_w.right.files->setItemIndex(right);
}

void FileOpsController::NewBtnClick()
{
    const QString folder = m_w.right.folders->directory();
    // Also the folder a bare name typed into rename is joined to; a failure here is only traced.
    guarded("entering the right folder", [&] { platform::setCurrentFolder(folder); });
    if (!m_enterString)
        setDialogs(new TEnterString(m_w.Window), m_renameDialog);
    if (m_enterString->exec() != QDialog::Accepted)
        return;
    // A slash is added only when missing: "/" and "x" give "/x", "/a" and "x" give "/a/x".
    const QString path = folder + (folder.endsWith(u'/') ? QString() : QStringLiteral("/")) +
                         m_enterString->Edit1->text();
    const int error = makeFolderChain(path);
    // An existing file of that name: nothing was made and nothing is said.
    if (platform::isFolder(path) || !platform::isFile(path)) {
        // Said with the reason the folder was not made, rather than that it is not there.
        if (error && !platform::isFolder(path))
            throw platform::FileSystemError::fromErrno("Cannot make folder", path, error);
        m_w.right.folders->setDirectory(path);
    }
    m_w.right.folders->setFocus();
}

void FileOpsController::Run1Click()
{
    // The right list's fileName, not selectedEntry as rename and delete use.
    const QString path = m_w.right.files->fileName();
    if (path.isEmpty())
        return;
    // A failure to start is only traced.
    if (!platform::openWithAssociatedProgram(path))
        qCDebug(lcFileOps) << "the opener did not start for" << path;
}

void FileOpsController::DelBtnClick()
{
    deleteFile(m_w.left.files, true);
}

void FileOpsController::Delete1Click()
{
    deleteFile(m_w.right.files, false);
}

QString FileOpsController::selectedEntry(const FileListBox *list)
{
    return list->filePath(list->itemIndex());
}

void FileOpsController::deleteFile(FileListBox *list, bool stopFirst)
{
    const QString path = selectedEntry(list);
    if (path.isEmpty())
        return;
    if (stopFirst && m_w.stopPlayback)
        m_w.stopPlayback();
    QString status;
    // Declined means nothing changed, so no status and no re-read.
    if (DeleteCommand(m_settings, m_w.Window).run(path, status) == DeleteCommand::Outcome::Declined)
        return;
    // Set only when an outright delete failed.
    if (!status.isEmpty())
        Q_EMIT statusTextChanged(status);
    // The right list's failure reaches the error display; the left one's does not.
    if (list == m_w.left.files)
        guarded("re-reading the left files", [&] { list->reread(); });
    else
        list->reread();
}

// Used by the event filter for enter, move and drop, and by the three DragOver methods.
bool FileOpsController::acceptsDragFrom(const QObject *source) const
{
    // Other programs' drags have no source: not taken here, the window decides
    // on them. A drag of the left list that may only leave the window neither.
    return source && source == m_w.left.files && m_w.left.files->dragAutomatic();
}

void FileOpsController::DirectoryListBox2DragDrop()
{
    // The folder list answers an unavailable drop with the exclamation icon, the file list with
    // the information one.
    dropOnRightPane(true);
}

void FileOpsController::FileListBox2DragDrop()
{
    dropOnRightPane(false);
}

void FileOpsController::PlayBtnDragDrop()
{
    // Play does whatever the table has bound to PlayBtnClick.
    if (m_commands)
        m_commands->run(QStringLiteral("PlayBtnClick"));
}

void FileOpsController::dropOnRightPane(bool onFolderList)
{
    if (!m_commands)
        return;
    // A drop copies or moves the left selection to CopyPath, as the buttons do, whichever
    // right-hand list it landed on.
    switch (m_settings.DragDropMode) {
    case DropCopy:
        m_commands->run(QStringLiteral("CopyBtnClick"));
        break;
    case DropMove:
        m_commands->run(QStringLiteral("MoveBtnClick"));
        break;
    default:
        showDropUnavailable(onFolderList ? PromptIcon::Exclamation : PromptIcon::Information);
        break;
    }
}

void FileOpsController::showDropUnavailable(PromptIcon icon)
{
    prompt(m_w.Window, QStringLiteral("Dear user,"), QStringLiteral("This feature is unavailable in this version. Sorry."),
           icon, PromptButtons::Ok);
}

bool FileOpsController::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Any other event passes on to the watched widget.
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto *drag = static_cast<QDropEvent *>(event);
    // Consumed as well as ignored, so the widget's own drag handling never accepts it.
    if (!acceptsDragFrom(drag->source())) {
        drag->ignore();
        return true;
    }
    // Accepted on enter and move too, so the cursor shows the drop as allowed.
    drag->acceptProposedAction();
    if (type != QEvent::Drop)
        return true;
    // The command may ask and show progress: it runs after the drag has ended.
    void (FileOpsController::*drop)() = &FileOpsController::FileListBox2DragDrop;
    // The Play button, then the right folder viewport; anything else is the right file viewport,
    // the only other widget filtered.
    if (watched == m_w.PlayButton)
        drop = &FileOpsController::PlayBtnDragDrop;
    else if (m_w.right.folders && watched == m_w.right.folders->viewport())
        drop = &FileOpsController::DirectoryListBox2DragDrop;
    // With this as context, the queued call is dropped if the controller is destroyed first.
    QTimer::singleShot(0, this, drop);
    return true;
}

} // namespace sonavex
