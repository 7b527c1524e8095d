#include "browse/BrowseController.h"

#include "core/settings/Settings.h"
#include "browse/DirectoryListBox.h"
#include "browse/DriveSet.h"
#include "browse/FileListBox.h"
#include "browse/FilterComboBox.h"
#include "browse/MediaFilters.h"
#include "browse/SetFilterDialog.h"
#include "core/CommandTable.h"
#include "core/Logging.h"
#include "platform/Prompt.h"
#include "platform/fs/DriveTable.h"
#include "platform/fs/FileName.h"
#include "platform/fs/FolderReader.h"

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
    return event->text().isEmpty() ? QChar() : event->text().at(0);
}

} // namespace

BrowseController::BrowseController(Settings &settings, const BrowseWidgets &widgets, QObject *parent)
    : QObject(parent), m_settings(settings), m_w(widgets), m_startLeft(settings.LastDirectory),
      m_startRight(settings.CopyPath)
{
    m_w.Drives1->setExcludeDrives({dtFloppy, dtNetwork, dtRAM});
    m_w.Drives2->setExcludeDrives({dtFloppy});
    m_w.Drives1->setFontActiveColor(Qt::blue);
    m_w.Drives2->setFontActiveColor(Qt::blue);

    m_w.FileListBox1->setMask(mediaFilters().first().mask);
    m_w.FileListBox1->setEcho(m_w.Edit1);
    m_w.FilterComboBox1->setFileList(m_w.FileListBox1);
    guarded([&] { m_w.DirectoryListBox1->setFileList(m_w.FileListBox1); });
    guarded([&] { m_w.DirectoryListBox2->setFileList(m_w.FileListBox2); });

    connect(m_w.DirectoryListBox1, &DirectoryListBox::changed, this, &BrowseController::DirectoryListBox1Change);
    connect(m_w.DirectoryListBox2, &DirectoryListBox::changed, this, &BrowseController::DirectoryListBox2Change);
    connect(m_w.Drives1, &TDriveSet::clicked, this, &BrowseController::Drives1Click);
    connect(m_w.Drives2, &TDriveSet::clicked, this, &BrowseController::Drives2Click);
    for (QWidget *list : {static_cast<QWidget *>(m_w.DirectoryListBox1), static_cast<QWidget *>(m_w.DirectoryListBox2),
                          static_cast<QWidget *>(m_w.FileListBox1), static_cast<QWidget *>(m_w.FileListBox2)})
        list->installEventFilter(this);
}

void BrowseController::bind(CommandTable &commands)
{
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
    if (event->type() == QEvent::FocusIn) {
        if (watched == m_w.DirectoryListBox1 || watched == m_w.FileListBox1)
            m_activePane = 1;
        else if (watched == m_w.DirectoryListBox2 || watched == m_w.FileListBox2)
            m_activePane = 4;
    } else if (event->type() == QEvent::KeyPress) {
        const QChar key = keyChar(static_cast<QKeyEvent *>(event));
        if (watched == m_w.DirectoryListBox1)
            return DirectoryListBox1KeyPress(key);
        if (watched == m_w.DirectoryListBox2)
            return DirectoryListBox2KeyPress(key);
        if (watched == m_w.FileListBox1)
            return FileListBox1KeyPress(key);
        if (watched == m_w.FileListBox2)
            return FileListBox2KeyPress(key);
    }
    return QObject::eventFilter(watched, event);
}

// --- start-up ---

void BrowseController::RebuildDriveTabs()
{
    guarded([&] { m_w.Drives1->RebuildTabs(); });
    guarded([&] { m_w.Drives2->RebuildTabs(); });
}

void BrowseController::SelectStartDrives()
{
    guarded([&] {
        m_w.Drives1->SelectDrive(platform::driveOfPath(m_startLeft));
        m_w.Drives2->SelectDrive(platform::driveOfPath(m_startRight));
    });
}

void BrowseController::RestoreFolders()
{
    guarded([&] { m_w.DirectoryListBox1->setDrive(platform::driveOfPath(m_startLeft)); });
    guarded([&] { m_w.DirectoryListBox1->setDirectory(m_startLeft); });
    guarded([&] { m_w.DirectoryListBox2->setDrive(platform::driveOfPath(m_startRight)); });
    guarded([&] { m_w.DirectoryListBox2->setDirectory(m_startRight); });
}

void BrowseController::SetLeftDragMode(bool automatic)
{
    m_w.FileListBox1->setDragAutomatic(automatic);
}

void BrowseController::RestoreFilter()
{
    const int filter = m_settings.Filter;
    guarded([&] { m_w.FilterComboBox1->setCurrentIndex(filter >= 0 && filter < m_w.FilterComboBox1->count() ? filter : -1); });
    guarded([&] { m_w.FileListBox1->setMask(m_w.FilterComboBox1->mask()); });
}

void BrowseController::ShowLeftFolderInFavorites()
{
    m_w.FavoritesBox->setEditText(m_w.DirectoryListBox1->directory());
}

int BrowseController::FilterIndex() const
{
    return m_w.FilterComboBox1->currentIndex();
}

void BrowseController::ApplyFilePath(const QString &path)
{
    if (!path.isEmpty() && m_w.FileListBox1->fileName() == path)
        return;
    const QString name = platform::nameOf(path);
    m_w.DirectoryListBox1->setDirectory(platform::folderOf(path));
    FileListBox *files = m_w.FileListBox1;
    int index = files->indexOf(name);
    if (index < 0 && platform::isFile(path)) {
        files->showAlone(name);
        index = files->indexOf(name);
        // With nothing selected the echo shows the mask, which is now the
        // name itself; emptied, the selection below counts as a change.
        if (QLineEdit *echo = files->echo())
            echo->clear();
    }
    if (index < 0 || name.isEmpty())
        throw std::runtime_error(QStringLiteral("Invalid file name - %1").arg(platform::displayName(path)).toStdString());
    files->setItemIndex(index);
}

// --- folder changes and focus ---

void BrowseController::DirectoryListBox1Change()
{
    const QString folder = m_w.DirectoryListBox1->directory();
    m_w.FavoritesBox->setEditText(folder);
    guarded([&] { platform::setCurrentFolder(folder); });
    // Another mount entered from the folder list is another drive.
    m_w.Drives1->followDrive(m_w.DirectoryListBox1->drive());
}

void BrowseController::DirectoryListBox2Change()
{
    m_settings.CopyPath = m_w.DirectoryListBox2->directory();
    m_w.Drives2->followDrive(m_w.DirectoryListBox2->drive());
}

void BrowseController::DirectoryListBox1Enter()
{
    m_activePane = 1;
}

void BrowseController::FileListBox1Enter()
{
    m_activePane = 1;
}

void BrowseController::DirectoryListBox2Enter()
{
    m_activePane = 4;
}

void BrowseController::FileListBox2Enter()
{
    m_activePane = 4;
}

// --- keys ---

void BrowseController::reloadFolderList(DirectoryListBox *folders, FileListBox *files)
{
    guarded([&] { folders->reread(); });
    guarded([&] { files->clear(); });
    guarded([&] { files->reread(); });
}

void BrowseController::reloadPane(DirectoryListBox *folders, FileListBox *files)
{
    guarded([&] { folders->reread(); });
    guarded([&] { files->reread(); });
}

bool BrowseController::DirectoryListBox1KeyPress(QChar key)
{
    if (key != QChar(CtrlR))
        return false;
    reloadFolderList(m_w.DirectoryListBox1, m_w.FileListBox1);
    return true;
}

bool BrowseController::DirectoryListBox2KeyPress(QChar key)
{
    if (key != QChar(CtrlR))
        return false;
    reloadFolderList(m_w.DirectoryListBox2, m_w.FileListBox2);
    return true;
}

bool BrowseController::FileListBox1KeyPress(QChar key)
{
    if (key == QChar(EnterKey)) {
        Q_EMIT playRequested();
        return true;
    }
    if (key != QChar(CtrlR))
        return false;
    reloadPane(m_w.DirectoryListBox1, m_w.FileListBox1);
    return true;
}

bool BrowseController::FileListBox2KeyPress(QChar key)
{
    if (key != QChar(CtrlR))
        return false;
    reloadPane(m_w.DirectoryListBox2, m_w.FileListBox2);
    return true;
}

// --- drives ---

void BrowseController::Drives1Click()
{
    const QString disk = m_w.Drives1->GetCurDisk();
    if (disk.isEmpty())
        return;
    const QChar letter = disk.at(0);
    QString folder;
    guarded([&] {
        folder = platform::currentFolderOnDrive(letter);
        platform::setCurrentFolder(folder);
    });
    guarded([&] {
        m_w.DirectoryListBox1->setDrive(letter);
        m_w.DirectoryListBox1->setDirectory(folder);
    });
}

void BrowseController::Drives2Click()
{
    const QString disk = m_w.Drives2->GetCurDisk();
    if (!disk.isEmpty())
        guarded([&] { m_w.DirectoryListBox2->setDrive(disk.at(0)); });
}

void BrowseController::stepDriveTab(int step)
{
    TDriveSet *strip = m_activePane == 1 ? m_w.Drives1 : m_activePane == 4 ? m_w.Drives2 : nullptr;
    if (!strip || strip->count() == 0)
        return;
    const int n = strip->count();
    const int current = strip->currentIndex();
    int next;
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
    platform::refreshDrives();
    // Both strips are rebuilt; a stale remembered tab of either is reported after.
    std::exception_ptr failure;
    for (TDriveSet *strip : {m_w.Drives1, m_w.Drives2}) {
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
    const QString text = m_w.FavoritesBox->currentText();
    if (!platform::isFolder(text)) {
        prompt(m_w.Window, QStringLiteral("Information"), QStringLiteral("Specified directory does not exists!"),
               PromptIcon::Information, PromptButtons::Ok);
        return;
    }
    m_w.DirectoryListBox1->setDirectory(text);
    m_w.Drives1->SelectDrive(m_w.DirectoryListBox1->drive());
    if (QLineEdit *edit = m_w.FavoritesBox->lineEdit())
        edit->selectAll();
}

void BrowseController::Getthisdirectory1Click()
{
    m_w.DirectoryListBox1->setDirectory(m_w.DirectoryListBox2->directory());
    m_w.Drives1->SelectDrive(m_w.DirectoryListBox1->drive());
}

// --- filters ---

void BrowseController::selectFilter(int index)
{
    m_w.FilterComboBox1->setCurrentIndex(index);
    m_w.FileListBox1->setMask(m_w.FilterComboBox1->mask());
}

void BrowseController::nextfilter1Click()
{
    selectFilter(nextFilterIndex(m_w.FilterComboBox1->currentIndex(), m_w.FilterComboBox1->count()));
}

void BrowseController::allfilter1Click()
{
    selectFilter(allFilterIndex(m_w.FilterComboBox1->currentIndex()));
}

void BrowseController::EditAttributeFilter(FileAttributeSet &set)
{
    if (!m_w.SetFilter)
        m_w.SetFilter = new TSetFilter(m_w.Window);
    sonavex::EditAttributeFilter(*m_w.SetFilter, set);
}

void BrowseController::Setfilter1Click()
{
    FileAttributeSet set = m_w.FileListBox1->fileType();
    EditAttributeFilter(set);
    m_w.FileListBox1->setFileType(set);
}

void BrowseController::Setfilter2Click()
{
    FileAttributeSet set = m_w.FileListBox2->fileType();
    EditAttributeFilter(set);
    m_w.FileListBox2->setFileType(set);
}

} // namespace sonavex
