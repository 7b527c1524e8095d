#pragma once

#include "browse/Pane.h"
#include "platform/Prompt.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace sonavex {

struct Settings;
class CommandTable;
class FileListBox;
class TEnterString;
class TRenameDialog;
class TransferRunner;

// What the file commands work on. The two playback hooks come from the player.
struct FileOpsBundle {
    Pane left;  // what plays; its copy, move, rename and delete stop playback first
    Pane right; // the target of copy and move, and of drops
    QWidget *PlayButton = nullptr; // takes drops too: it plays the left selection
    QWidget *Window = nullptr;     // parent of questions and progress
    std::function<void()> stopPlayback;  // the Stop command
    std::function<void()> closePlayback; // close an open item and stop its timers
};

// Copy, move, rename, new folder, start, delete and the drops on the right
// pane. The left pane's copy, move, rename and delete stop playback first.
class FileOpsController : public QObject {
    Q_OBJECT
public:
    FileOpsController(Settings &settings, const FileOpsBundle &bundle, QObject *parent = nullptr);
    ~FileOpsController() override;

    // Binds every handler below by its name; drops run the copy, move and
    // play commands of this table.
    void bind(CommandTable &commands);
    // The dialogs are made at start after the main window.
    void setDialogs(TEnterString *enterString, TRenameDialog *renameDialog);
    // Tests run transfers in place; the program shows progress.
    void setRunner(std::unique_ptr<TransferRunner> runner);

    void CopyBtnClick();
    void MoveBtnClick();
    void Copy1Click();
    void Move1Click();
    void Renamefile1Click();
    void Renamefile3Click();
    void NewBtnClick();
    void Run1Click();
    void DelBtnClick();
    void Delete1Click();

    // Drags over and drops on the right pane and on Play. Only a drag from
    // the left file list (`source`) is accepted; a drop runs its command
    // once the drag has ended.
    bool DirectoryListBox2DragOver(const QObject *source) const { return acceptsDragFrom(source); }
    bool FileListBox2DragOver(const QObject *source) const { return acceptsDragFrom(source); }
    bool PlayBtnDragOver(const QObject *source) const { return acceptsDragFrom(source); }
    void DirectoryListBox2DragDrop();
    void FileListBox2DragDrop();
    void PlayBtnDragDrop();

    // The answer to a drop while DragDropMode is neither copy nor move.
    void showDropUnavailable(PromptIcon icon);

    void CopyOrMoveFile(const QString &source, const QString &folder, bool stopFirst, bool move);
    void RenameSelectedFile(const QString &path, bool stopFirst);

Q_SIGNALS:
    // The status line shows this text.
    void statusTextChanged(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What rename and delete work on: the selected entry's full path, a
    // folder entry's too (a folder is renamed and deleted as the folder it is).
    static QString selectedEntry(const FileListBox *list);
    void deleteFile(FileListBox *list, bool stopFirst);
    bool acceptsDragFrom(const QObject *source) const;
    void dropOnRightPane(bool onFolderList);

    Settings &m_settings;
    FileOpsBundle m_w;
    TEnterString *m_enterString = nullptr;
    TRenameDialog *m_renameDialog = nullptr;
    std::unique_ptr<TransferRunner> m_runner;
    CommandTable *m_commands = nullptr;
};

} // namespace sonavex
