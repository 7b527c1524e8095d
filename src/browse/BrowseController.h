#pragma once

#include "browse/Pane.h"
#include "platform/fs/FileAttributes.h"

#include <QObject>

class QComboBox;
class QLineEdit;
class QWidget;

namespace sonavex {

struct Settings;
class CommandTable;
class FilterComboBox;
class TSetFilter;

// The main window's controls that the two panes are made of.
struct BrowseWidgets {
    Pane left;  // leftDrives, leftFolders, leftFiles: media files only
    Pane right; // rightDrives, rightFolders, rightFiles: every file
    FilterComboBox *filterBox = nullptr;
    QLineEdit *selectedFileField = nullptr;
    QComboBox *favoritesBox = nullptr; // editable
    TSetFilter *SetFilter = nullptr;   // made on first use when not given
    QWidget *Window = nullptr;         // parent of message boxes
};

// The behaviour of the two folder panes, their drive strips and the filters.
// Links the controls on construction: folder lists to file lists, the filter
// box and selectedFileField to the left file list, focus and key handling of the lists.
class BrowseController : public QObject {
    Q_OBJECT
public:
    BrowseController(Settings &settings, const BrowseWidgets &widgets, QObject *parent = nullptr);

    // Binds the drive, folder and filter commands by their handler names.
    void bind(CommandTable &commands);

    // apNone until a pane is entered.
    ActivePaneId ActivePane() const { return m_activePane; }
    // The entered pane; none before one is entered.
    const Pane *activePane() const;

    // Start-up steps, each guarded. The folders are LastDirectory and
    // CopyPath as they were when the controller was made.
    void rebuildDriveTabs();          // both strips
    void selectStartDrives();         // tabs of LastDirectory and CopyPath
    void restoreFolders();            // both folder lists; the right file list is read
    // Dragging from the left file list within this window, and out of it.
    void setLeftDragMode(bool automatic);
    void setLeftDragOut(bool out);
    void restoreFilter();             // filter entry `Filter` and its mask; the left file list is read
    void showLeftFolderInFavorites(); // favoritesBox text

    // The "Set filter" dialog, created at start after the main window.
    void setSetFilterDialog(TSetFilter *dialog) { m_w.SetFilter = dialog; }

    // The selected filter entry, for saving as `Filter`.
    int filterIndex() const;

    // Shows `path` in the left pane: its folder, and the file selected; a file
    // the filter hides is listed alone. Throws platform::FileSystemError for a
    // folder that cannot be read and std::runtime_error "Invalid file name - %s"
    // for a file that is not there. Nothing happens when it is already selected.
    void applyFilePath(const QString &path);
    // As applyFilePath, for a file opened from the desktop while running: a
    // file the filter hides switches the list to "All" where that lists it,
    // so its folder stays in view (also after Ctrl+R).
    void showFileInFolder(const QString &path);
    // Opens `folder` in the left pane, its drive tab following; a folder
    // that cannot be read leaves the pane as it was.
    void showLeftFolder(const QString &folder);

    void DirectoryListBox1Change();
    void DirectoryListBox2Change();
    void DirectoryListBox1Enter();
    void FileListBox1Enter();
    void DirectoryListBox2Enter();
    void FileListBox2Enter();
    // Character keys (Ctrl+R is 18, Enter 13); true when the key was used.
    bool DirectoryListBox1KeyPress(QChar key);
    bool DirectoryListBox2KeyPress(QChar key);
    bool FileListBox1KeyPress(QChar key);
    bool FileListBox2KeyPress(QChar key);
    void Drives1Click();
    void Drives2Click();
    void chdrive1Click();
    void chdrive2Click();
    // Reads the drive table anew and rebuilds both strips; then throws
    // std::out_of_range "Tab index out of bounds" when a strip lost its tab.
    void Refreshdrives1Click();
    void GoBtnClick();
    void Getthisdirectory1Click();

    void nextfilter1Click();
    void allfilter1Click();
    void Setfilter1Click();
    void Setfilter2Click();
    void editAttributeFilter(FileAttributeSet &set);

Q_SIGNALS:
    // Enter in the left file list: play the selection (PlayBtnClick). The
    // window's command table binds the list's double click to the same command.
    void playRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reloadFolderList(const Pane &pane);
    void reloadPane(const Pane &pane);
    void restoreFolder(const Pane &pane, const QString &folder);
    bool folderListKeyPress(const Pane &pane, QChar key);
    bool fileListKeyPress(const Pane &pane, QChar key);
    void editFileType(const Pane &pane);
    void stepDriveTab(int step);
    void selectFilter(int index);

    Settings &m_settings;
    BrowseWidgets m_w;
    // The folders the panes start in, taken before the start-up drive
    // switches move the panes (a move of the right pane rewrites CopyPath).
    QString m_startLeft;
    QString m_startRight;
    ActivePaneId m_activePane = apNone;
};

} // namespace sonavex
