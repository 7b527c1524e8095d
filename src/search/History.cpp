/*
 * Drives the history list widget. The constructor installs the event filter, the display delegate
 * and the double-click connection. bind registers the History1Click command. Return, Enter and
 * double click all go through HistoryListDblClick: it selects the entry's drive, switches to the
 * left page, applies the path through BrowseController and then puts the focus on the file's name.
 * Delete removes the focused entry when the key is released. The list items hold the stored path
 * text, and recordOpened moves an existing entry, or inserts a new one, at the top through
 * AddToRecentList.
 */
#include "search/History.h"

#include "browse/BrowseController.h"
#include "browse/DriveSet.h"
#include "browse/FileListBox.h"
#include "core/CommandTable.h"
#include "platform/fs/DriveTable.h"
#include "platform/fs/FileName.h"
#include "search/RecentList.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <QTabWidget>

namespace sonavex {

namespace {

// Entries keep a file name's exact bytes (the way back to the file); the
// list shows their lossy display form.
class DisplayNameDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Only the painted text changes. The item text keeps the stored path, and that is what
    // entries() and HistoryListDblClick read.
    QString displayText(const QVariant &value, const QLocale &locale) const override
    {
        return platform::displayName(QStyledItemDelegate::displayText(value, locale));
    }
};

} // namespace

HistoryController::HistoryController(const HistoryWidgets &widgets, BrowseController &browse, QObject *parent)
    : QObject(parent), m_w(widgets), m_browse(browse)
{
    // Several entries can be selected; every command acts on the focused one.
    m_w.historyList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The filter catches Return and Enter on key press and Delete on key release; every other
    // event passes through.
    m_w.historyList->installEventFilter(this);
    m_w.historyList->setItemDelegate(new DisplayNameDelegate(m_w.historyList));
    connect(m_w.historyList, &QListWidget::itemDoubleClicked, this, &HistoryController::HistoryListDblClick);
}

void HistoryController::bind(CommandTable &commands)
{
    commands.bind(QStringLiteral("History1Click"), [this] { History1Click(); });
}

QStringList HistoryController::entries() const
{
    QStringList list;
    for (int i = 0; i < m_w.historyList->count(); ++i)
        list.append(m_w.historyList->item(i)->text());
    return list;
}

void HistoryController::setEntries(const QStringList &entries)
{
    m_w.historyList->clear();
    m_w.historyList->addItems(entries);
}

void HistoryController::recordOpened(const QString &path)
{
    AddToRecentList(*m_w.historyList, path);
}

void HistoryController::History1Click()
{
    m_w.leftPages->setCurrentWidget(m_w.historyPage);
    m_w.historyList->setFocus();
}

void HistoryController::HistoryListDblClick()
{
    const QListWidgetItem *focused = m_w.historyList->currentItem();
    // An empty list or no current item does nothing.
    if (m_w.historyList->count() == 0 || !focused)
        return;
    const QString entry = focused->text();
    // The file name is looked up only after applyFilePath, so the search runs on the list the new
    // path produced.
    m_w.left.drives->SelectDrive(platform::driveOfPath(entry));
    m_w.leftPages->setCurrentWidget(m_w.leftPage);
    m_browse.applyFilePath(entry);
    FileListBox *files = m_w.left.files;
    files->setFocus();
    // On a file system where case counts, the exact name goes first.
    const QString name = platform::nameOf(entry);
    // For an entry ending in "Song.WAV" with only "song.wav" listed, the exact search returns -1
    // and the case-insensitive one finds it. If neither finds it, -1 goes to setItemIndex.
    int index = files->indexOf(name);
    if (index < 0)
        index = files->indexOf(name, Qt::CaseInsensitive);
    files->setItemIndex(index);
}

bool HistoryController::HistoryListKeyPress(QChar key)
{
    // Character 13 is the carriage return that eventFilter passes for both Return and Enter.
    // Returning true makes the filter consume the key.
    if (key != QChar(13))
        return false;
    HistoryListDblClick();
    return true;
}

void HistoryController::HistoryListKeyUp(int key)
{
    QListWidget *list = m_w.historyList;
    const int position = list->currentRow();
    if (key != Qt::Key_Delete || position < 0)
        return;
    delete list->takeItem(position);
    // For example, deleting row 4 of 5 leaves 4 rows, so row 3 becomes current. Deleting the only
    // entry gives -1, and no row is set.
    const int next = qMin(position, list->count() - 1);
    if (next >= 0)
        list->setCurrentRow(next, QItemSelectionModel::ClearAndSelect);
    list->viewport()->update();
}

bool HistoryController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_w.historyList) {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                return HistoryListKeyPress(QChar(13));
        } else if (event->type() == QEvent::KeyRelease) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // Auto-repeated releases are skipped, so holding Delete down removes only one entry,
            // on the final release.
            if (!key->isAutoRepeat())
                HistoryListKeyUp(key->key());
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace sonavex
