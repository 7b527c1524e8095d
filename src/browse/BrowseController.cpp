/*
 * Coordinates the two folder panes of the main window: their drive strips, folder lists and file
 * lists, plus the filter box and the favourites box. The constructor links the controls and
 * installs itself as an event filter on the lists, so focus picks the active pane and keys reach
 * the handlers. The start-up steps are then called in turn, with both file lists held from reading
 * until restoreFolders and restoreFilter release them. Named commands reach the handlers through
 * bind. Most steps run inside guarded, so a std::exception is only logged and the next step still
 * runs.
 */
#include "browse/BrowseController.h"

#include "browse/BrowseLog.h"
#include "browse/DirectoryListBox.h"
#include "browse/DriveSet.h"
#include "browse/FileListBox.h"
#include "browse/FilterComboBox.h"
#include "browse/MediaFilters.h"
#include "browse/SetFilterDialog.h"
#include "core/CommandTable.h"
#include "core/settings/Settings.h"
#include "platform/Prompt.h"
#include "platform/fs/DriveTable.h"
#include "platform/fs/FileMask.h"
#include "platform/fs/FileName.h"
#include "platform/fs/FolderReader.h"
#include "platform/media/AudioDiscFolders.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <exception>
#include <stdexcept>

namespace sonavex {

namespace {

constexpr char16_t CtrlR = 18;
constexpr char16_t EnterKey = 13;

// Runs one step whose failure the user is not told about; the sequence
// goes on.
template <typename Step> void guarded(Step &&step)
{
    try {
        step();
    } catch (const std::exception &error) {
        // Only std::exception is caught; any other exception passes through. The message is logged
        // at debug level, which lcBrowse leaves off by default.
        qCDebug(lcBrowse) << "step failed, going on:" << error.what();
    }
}

// The character a key press stands for, the way the list handlers see keys.
QChar keyChar(const QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return QChar(EnterKey);
    if (event->key() == Qt::Key_R && (event->modifiers() & Qt::ControlModifier))
        return QChar(CtrlR);
    // Any other key gives the first character of its text. Keys without text, such as arrows, give
    // a null QChar, which no handler uses.
    return event->text().isEmpty() ? QChar() : event->text().at(0);
}

} // namespace

BrowseController::BrowseController(Settings &settings, const BrowseWidgets &widgets, QObject *parent)
    : QObject(parent), m_settings(settings), m_w(widgets), m_startLeft(settings.LastDirectory),
      m_startRight(settings.CopyPath)
{
    m_w.left.drives->setExcludeDrives({dtFloppy, dtNetwork, dtRAM});
    m_w.right.drives->setExcludeDrives({dtFloppy});
    // The file lists are read once at start: the right one when its folder
    // is restored, the left one when its filter is.
    m_w.left.files->holdReads();
    m_w.right.files->holdReads();
    // The left list starts with the first media filter's mask; restoreFilter later replaces it
    // with the saved entry.
    m_w.left.files->setMask(mediaFilters().first().mask);
    m_w.left.files->setEcho(m_w.selectedFileField);
    m_w.filterBox->setFileList(m_w.left.files);
    for (const Pane *pane : {&m_w.left, &m_w.right}) {
        pane->drives->setFontActiveColor(Qt::blue);
        // If linking a pane's folder list to its file list fails, the failure is only logged and
        // the rest of the setup still runs.
        guarded([&] { pane->folders->setFileList(pane->files); });
        // Both lists of each pane are filtered, so focus and key presses reach eventFilter before
        // the list handles them itself.
        pane->folders->installEventFilter(this);
        pane->files->installEventFilter(this);
    }

    connect(m_w.left.folders, &DirectoryListBox::changed, this, &BrowseController::DirectoryListBox1Change);
    connect(m_w.right.folders, &DirectoryListBox::changed, this, &BrowseController::DirectoryListBox2Change);
    connect(m_w.left.drives, &TDriveSet::clicked, this, &BrowseController::Drives1Click);
    connect(m_w.right.drives, &TDriveSet::clicked, this, &BrowseController::Drives2Click);
}

const Pane *BrowseController::activePane() const
{
    switch (m_activePane) {
    case apNone:
        return nullptr;
    case apLeft:
        return &m_w.left;
    case apRight:
        return &m_w.right;
    }
    return nullptr;
}

void BrowseController::bind(CommandTable &commands)
{
    // Each string is the handler name the command table finds the command by, and each lambda
    // captures this.
    commands.bind(QStringLiteral("Refreshdrives1Click"), [this] { Refreshdrives1Click(); });
    commands.bind(QStringLiteral("GoBtnClick"), [this] { GoBtnClick(); });
    commands.bind(QStringLiteral("Getthisdirectory1Click"), [this] { Getthisdirectory1Click(); });
    commands.bind(QStringLiteral("chdrive1Click"), [this] { chdrive1Click(); });
    commands.bind(QStringLiteral("chdrive2Click"), [this] { chdrive2Click(); });
    commands.bind(QStringLiteral("nextfilter1Click"), [this] { nextfilter1Click(); });
    commands.bind(QStringLiteral("allfilter1Click"), [this] { allfilter1Click(); });
    commands.bind(QStringLiteral("Setfilter1Click"), [this] { Setfilter1Click(); });
    commands.bind(QStringLiteral("Setfilter2Click"), [this] { Setfilter2Click(); });
}

bool BrowseController::eventFilter(QObject *watched, QEvent *event)
{
    // Focus entering a control that a pane's holds() accepts makes that pane active. Focus
    // anywhere else leaves the active pane unchanged.
    if (event->type() == QEvent::FocusIn) {
        if (m_w.left.holds(watched))
            m_activePane = apLeft;
        else if (m_w.right.holds(watched))
            m_activePane = apRight;
    } else if (event->type() == QEvent::KeyPress) {
        // A handler that returns true consumes the press. One that returns false lets the list
        // handle the key itself, as the folder lists do for Enter.
        const QChar key = keyChar(static_cast<QKeyEvent *>(event));
        if (watched == m_w.left.folders)
            return DirectoryListBox1KeyPress(key);
        if (watched == m_w.right.folders)
            return DirectoryListBox2KeyPress(key);
        if (watched == m_w.left.files)
            return FileListBox1KeyPress(key);
        if (watched == m_w.right.files)
            return FileListBox2KeyPress(key);
    }
    return QObject::eventFilter(watched, event);
}

// --- start-up ---

void BrowseController::rebuildDriveTabs()
{
    guarded([&] { m_w.left.drives->RebuildTabs(); });
    guarded([&] { m_w.right.drives->RebuildTabs(); });
}

void BrowseController::selectStartDrives()
{
    guarded([&] {
        // Both selections share one guard, so if the left one throws, the right strip is not set
        // either.
        m_w.left.drives->SelectDrive(platform::driveOfPath(m_startLeft));
        m_w.right.drives->SelectDrive(platform::driveOfPath(m_startRight));
    });
}

void BrowseController::restoreFolders()
{
    restoreFolder(m_w.left, m_startLeft);
    restoreFolder(m_w.right, m_startRight);
    // The right list was linked to its folder while held; releasing it here makes it read that
    // restored folder once.
    guarded([&] { m_w.right.files->releaseReads(); });
}

void BrowseController::restoreFolder(const Pane &pane, const QString &folder)
{
    guarded([&] { pane.folders->setDrive(platform::driveOfPath(folder)); });
    guarded([&] { pane.folders->setDirectory(folder); });
}

void BrowseController::setLeftDragMode(bool automatic)
{
    m_w.left.files->setDragAutomatic(automatic);
}

void BrowseController::setLeftDragOut(bool out)
{
    m_w.left.files->setDragOut(out);
}

void BrowseController::restoreFilter()
{
    const int filter = m_settings.Filter;
    // A saved index out of range, such as 5 with four entries or a negative one, selects no entry
    // (-1).
    guarded([&] { m_w.filterBox->setCurrentIndex(filter >= 0 && filter < m_w.filterBox->count() ? filter : -1); });
    guarded([&] { m_w.left.files->setMask(m_w.filterBox->mask()); });
    // The left list is released only after its mask is set, so its first read already uses the
    // saved filter.
    guarded([&] { m_w.left.files->releaseReads(); });
}

void BrowseController::showLeftFolderInFavorites()
{
    m_w.favoritesBox->setEditText(m_w.left.folders->directory());
}

int BrowseController::filterIndex() const
{
    return m_w.filterBox->currentIndex();
}

void BrowseController::applyFilePath(const QString &path)
{
    FileListBox *files = m_w.left.files;
    // The early return happens only when the path names the file already selected; an empty path
    // always goes on.
    if (!path.isEmpty() && files->fileName() == path)
        return;
    const QString name = platform::nameOf(path);
    // Moving the folder passes it to the linked file list, so indexOf searches the new folder's
    // files. An unreadable folder throws here, before the list changes.
    m_w.left.folders->setDirectory(platform::folderOf(path));
    int index = files->indexOf(name);
    // A file that exists but is hidden by the current mask is listed alone, so it can still be
    // selected.
    if (index < 0 && platform::isFile(path)) {
        files->showAlone(name);
        index = files->indexOf(name);
        // With nothing selected the echo shows the mask, which is now the
        // name itself; emptied, the selection below counts as a change.
        if (QLineEdit *echo = files->echo())
            echo->clear();
    }
    // This is reached for a file that is not there, or for a path with no name part.
    if (index < 0 || name.isEmpty())
        throw std::runtime_error(QStringLiteral("Invalid file name - %1").arg(platform::displayName(path)).toStdString());
    files->setItemIndex(index);
}

void BrowseController::showFileInFolder(const QString &path)
{
    // FileMask matches encoded names, so the name is encoded once and tested against both masks.
    const QByteArray name = platform::encodeName(platform::nameOf(path));
    // The filter switches to All only when the current mask hides the file and All's mask matches
    // it. Otherwise applyFilePath lists the file alone.
    if (!platform::FileMask(m_w.filterBox->mask()).matches(name)
        && platform::FileMask(mediaFilters().at(AllFilter).mask).matches(name))
        selectFilter(AllFilter);
    applyFilePath(path);
}

void BrowseController::showLeftFolder(const QString &folder)
{
    restoreFolder(m_w.left, folder);
}

// --- folder changes and focus ---

void BrowseController::DirectoryListBox1Change()
{
    const QString folder = m_w.left.folders->directory();
    m_w.favoritesBox->setEditText(folder);
    // The process's current folder follows the left pane; if setting it fails, the failure is only
    // logged.
    guarded([&] { platform::setCurrentFolder(folder); });
    // Another mount entered from the folder list is another drive.
    m_w.left.drives->followDrive(m_w.left.folders->drive());
}

void BrowseController::DirectoryListBox2Change()
{
    // Every change of the right folder is saved, the start-up restore included, so the next start
    // opens the same folder.
    m_settings.CopyPath = m_w.right.folders->directory();
    m_w.right.drives->followDrive(m_w.right.folders->drive());
}

void BrowseController::DirectoryListBox1Enter() { m_activePane = apLeft; }
void BrowseController::FileListBox1Enter() { m_activePane = apLeft; }
void BrowseController::DirectoryListBox2Enter() { m_activePane = apRight; }
void BrowseController::FileListBox2Enter() { m_activePane = apRight; }

// --- keys ---

void BrowseController::reloadFolderList(const Pane &pane)
{
    // Each step has its own guard, so a failed folder reread still clears and rereads the file
    // list.
    guarded([&] { pane.folders->reread(); });
    guarded([&] { pane.files->clear(); });
    guarded([&] { pane.files->reread(); });
}

void BrowseController::reloadPane(const Pane &pane)
{
    guarded([&] { pane.folders->reread(); });
    guarded([&] { pane.files->reread(); });
}

bool BrowseController::folderListKeyPress(const Pane &pane, QChar key)
{
    if (key != QChar(CtrlR))
        return false;
    reloadFolderList(pane);
    return true;
}

bool BrowseController::fileListKeyPress(const Pane &pane, QChar key)
{
    if (key != QChar(CtrlR))
        return false;
    reloadPane(pane);
    return true;
}

bool BrowseController::DirectoryListBox1KeyPress(QChar key) { return folderListKeyPress(m_w.left, key); }
bool BrowseController::DirectoryListBox2KeyPress(QChar key) { return folderListKeyPress(m_w.right, key); }

bool BrowseController::FileListBox1KeyPress(QChar key)
{
    // Enter plays in the left list only.
    if (key == QChar(EnterKey)) {
        Q_EMIT playRequested();
        return true;
    }
    return fileListKeyPress(m_w.left, key);
}

bool BrowseController::FileListBox2KeyPress(QChar key) { return fileListKeyPress(m_w.right, key); }

// --- drives ---

void BrowseController::Drives1Click()
{
    const QString disk = m_w.left.drives->GetCurDisk();
    // A strip with no current disk leaves the left pane unchanged.
    if (disk.isEmpty())
        return;
    const QChar letter = disk.at(0);
    QString folder;
    guarded([&] {
        // The folder is the platform's current folder on that drive, and it also becomes the
        // process's current folder, as for a left-pane folder change.
        folder = platform::currentFolderOnDrive(letter);
        platform::setCurrentFolder(folder);
    });
    guarded([&] {
        m_w.left.folders->setDrive(letter);
        m_w.left.folders->setDirectory(folder);
    });
}

void BrowseController::Drives2Click()
{
    const QString disk = m_w.right.drives->GetCurDisk();
    // Only the folder list moves, and setDrive ignores a letter equal to the current drive
    // whatever its case.
    if (!disk.isEmpty())
        guarded([&] { m_w.right.folders->setDrive(disk.at(0)); });
}

void BrowseController::stepDriveTab(int step)
{
    const Pane *pane = activePane();
    // Nothing changes when no pane is active or the strip has no tabs.
    if (!pane || pane->drives->count() == 0)
        return;
    TDriveSet *strip = pane->drives;
    const int n = strip->count();
    const int current = strip->currentIndex();
    int next;
    // Steps wrap around. With 4 tabs, -1 from index 0 gives 3 and +1 from index 3 gives 0. With no
    // current tab (-1), -1 lands on the last tab and +1 on the first.
    if (step < 0)
        next = current <= 0 ? n - 1 : current - 1;
    else
        next = current >= n - 1 || current < 0 ? 0 : current + 1;
    strip->setCurrentIndex(next);
}

void BrowseController::chdrive1Click()
{
    stepDriveTab(-1);
}

void BrowseController::chdrive2Click()
{
    stepDriveTab(+1);
}

void BrowseController::Refreshdrives1Click()
{
    // Audio discs are no mounts: the drives are asked for their discs again.
    media::audioDiscFolders().refresh();
    platform::refreshDrives();
    // Both strips are rebuilt; a stale remembered tab of either is reported after.
    std::exception_ptr failure;
    // Only std::out_of_range is collected: the first one is kept and rethrown after both strips
    // are rebuilt, while any other exception leaves at once.
    for (TDriveSet *strip : {m_w.left.drives, m_w.right.drives}) {
        try {
            strip->RebuildTabs();
        } catch (const std::out_of_range &) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

void BrowseController::GoBtnClick()
{
    const QString text = m_w.favoritesBox->currentText();
    // The text is checked before it is used, so a mistyped path only shows a message and the pane
    // stays where it was.
    if (!platform::isFolder(text)) {
        prompt(m_w.Window, QStringLiteral("Information"), QStringLiteral("Specified directory does not exists!"),
               PromptIcon::Information, PromptButtons::Ok);
        return;
    }
    // An unreadable folder throws from setDirectory, and the drive strip is then left unchanged.
    m_w.left.folders->setDirectory(text);
    m_w.left.drives->SelectDrive(m_w.left.folders->drive());
    // Selecting all the text lets the next typed path replace it.
    if (QLineEdit *edit = m_w.favoritesBox->lineEdit())
        edit->selectAll();
}

void BrowseController::Getthisdirectory1Click()
{
    m_w.left.folders->setDirectory(m_w.right.folders->directory());
    m_w.left.drives->SelectDrive(m_w.left.folders->drive());
}

// --- filters ---

void BrowseController::selectFilter(int index)
{
    // The mask is read back from the box after the index is set, so the list uses the entry the
    // box now shows.
    m_w.filterBox->setCurrentIndex(index);
    m_w.left.files->setMask(m_w.filterBox->mask());
}

void BrowseController::nextfilter1Click()
{
    selectFilter(nextFilterIndex(m_w.filterBox->currentIndex(), m_w.filterBox->count()));
}

void BrowseController::allfilter1Click()
{
    selectFilter(allFilterIndex(m_w.filterBox->currentIndex()));
}

void BrowseController::editAttributeFilter(FileAttributeSet &set)
{
    // The dialog is made on first use with the main window as parent, and it is kept in m_w for
    // later calls.
    if (!m_w.SetFilter)
        m_w.SetFilter = new TSetFilter(m_w.Window);
    sonavex::EditAttributeFilter(*m_w.SetFilter, set);
}

void BrowseController::editFileType(const Pane &pane)
{
    // The pane's file type is edited on a copy, which is then written back to the list.
    FileAttributeSet set = pane.files->fileType();
    editAttributeFilter(set);
    pane.files->setFileType(set);
}

void BrowseController::Setfilter1Click() { editFileType(m_w.left); }
void BrowseController::Setfilter2Click() { editFileType(m_w.right); }

} // namespace sonavex
