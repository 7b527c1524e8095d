/*
 * Lists one folder's entries in a single-selection view, with a hidden header that setDetails
 * shows above the viewport for the details columns. Every read goes through reread, which can be
 * held during start-up and folds requests arriving mid-read into one more read. It touches the
 * model only once a listing has been read and sorted. Large folders are read on a worker while a
 * local event loop keeps the window painting. Every content or selection change passes through
 * contentChanged, which rewrites the echo edit and emits changed().
 */
#include "browse/FileListBox.h"

#include "browse/FileDetailsDelegate.h"
#include "platform/fs/DriveTable.h"
#include "platform/fs/FileName.h"
#include "platform/fs/FileUrl.h"
#include "platform/fs/FolderReader.h"

#include <QDrag>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QMimeData>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include <future>
#include <sys/stat.h>
#include <utility>

namespace sonavex {

namespace {

// A directory file larger than this holds some thousands of entries.
constexpr off_t LargeFolderBytes = 256 * 1024;

// A failed stat counts as small, so such a folder is read on the calling thread.
bool looksLarge(const QString &folder)
{
    struct stat st;
    return ::stat(platform::encodeName(folder).constData(), &st) == 0 && st.st_size > LargeFolderBytes;
}

// The busy cursor, from the moment a read turns out long until it ends.
class BusyCursor {
public:
    void show()
    {
        // Only a GUI application has a cursor to override; under a core application show does
        // nothing.
        if (!m_shown && qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            m_shown = true;
        }
    }
    ~BusyCursor()
    {
        if (m_shown)
            QGuiApplication::restoreOverrideCursor();
    }

private:
    bool m_shown = false;
};

} // namespace

FileListBox::FileListBox(QWidget *parent)
    : QListView(parent), m_headerTitles(new QStandardItemModel(this)), m_header(new QHeaderView(Qt::Horizontal, this))
{
    setModel(&m_model);
    m_headerTitles->setHorizontalHeaderLabels(FileDetailsDelegate::columnTitles());
    m_header->setModel(m_headerTitles);
    m_header->setSectionsClickable(false);
    m_header->setSectionsMovable(false);
    m_header->setSectionResizeMode(QHeaderView::Interactive);
    // Sections start 20 average characters wide, except the last (Length), which gets 8.
    m_header->setDefaultSectionSize(fontMetrics().averageCharWidth() * 20);
    m_header->resizeSection(m_headerTitles->columnCount() - 1, fontMetrics().averageCharWidth() * 8);
    m_header->hide();
    setItemDelegate(new FileDetailsDelegate(m_header, this));
    // The delegate sizes rows to the header's length, so resized sections need a new row layout.
    connect(m_header, &QHeaderView::sectionResized, this, [this] { scheduleDelayedItemsLayout(); });
    // Keeps the header's columns over the cells when the list scrolls sideways.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_header, &QHeaderView::setOffset);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDragEnabled(false);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &FileListBox::contentChanged);
}

void FileListBox::setDirectory(const QString &folder)
{
    if (folder == m_directory)
        return;
    const QString previous = m_directory;
    m_directory = folder;
    // On failure the old folder is put back, so directory() still names the folder the entries
    // came from.
    try {
        reread();
    } catch (...) {
        m_directory = previous;
        throw;
    }
}

void FileListBox::setMask(const QString &mask)
{
    platform::FileMask newMask(mask);
    if (newMask == m_mask)
        return;
    m_mask = std::move(newMask);
    reread();
}

void FileListBox::setFileType(FileAttributeSet set)
{
    if (set == m_fileType)
        return;
    m_fileType = set;
    reread();
}

void FileListBox::showAlone(const QString &name)
{
    // No comparison with the current mask: the folder is read again even for the same name.
    m_mask = platform::FileMask::literal(name);
    reread();
}

void FileListBox::releaseReads()
{
    m_readsHeld = false;
    // Only a change noted while reads were held causes a read.
    if (std::exchange(m_readDue, false))
        reread();
}

void FileListBox::reread()
{
    // Before a folder is set, mask and attribute changes only store their value.
    if (m_directory.isEmpty())
        return;
    if (m_readsHeld) {
        m_readDue = true;
        return;
    }
    // Asked for again while a long read lets events through: done once that
    // read ends, with the folder, mask and attributes as they are then.
    if (m_reading) {
        m_readAgain = true;
        return;
    }
    // The rollback clears m_reading even when reading throws, so later rereads are not taken for
    // nested ones.
    const QScopedValueRollback reading(m_reading, true);
    platform::NativeListing listing;
    // Each pass clears the flag first. A reread arriving during that pass's event loop sets it
    // again and causes exactly one more pass, however many requests came in.
    do {
        m_readAgain = false;
        listing = readSortedListing();
    } while (m_readAgain);
    // The model is reached only after the last pass succeeded. A throw leaves the shown entries
    // and the serial as they were.
    m_model.setFolder(m_directory);
    m_model.setListing(std::move(listing));
    ++m_readSerial;
    contentChanged();
}

// A large folder (by the size of its directory file; some thousands of
// entries) is read and sorted on a worker, while events other than the
// user's input are let through so that the window goes on painting; the
// caller still gets the list filled on return. A small one is read at once.
platform::NativeListing FileListBox::readSortedListing()
{
    BusyCursor busy;
    // Folder, mask and attribute set are copied in, so the worker never reads members that a
    // nested reread may change meanwhile.
    const auto read = [folder = m_directory, mask = m_mask, set = m_fileType](const std::function<void()> &onMany) {
        return FileListModel::sorted(platform::readFolderNative(folder, mask, set, onMany));
    };
    if (!s_everyReadOnWorker && !looksLarge(m_directory))
        return read([&busy] { busy.show(); });

    busy.show();
    QEventLoop waiting;
    std::future<platform::NativeListing> ready = std::async(std::launch::async, [&] {
        const auto quitWaiting =
            qScopeGuard([&waiting] { QMetaObject::invokeMethod(&waiting, &QEventLoop::quit, Qt::QueuedConnection); });
        return read({});
    });
    // User input waits; paints, timers and other events run, and a nested reread can arrive this
    // way.
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    // get() returns the listing, or rethrows the worker's exception on this thread.
    return ready.get();
}

void FileListBox::clear()
{
    m_model.clear();
    ++m_readSerial;
    contentChanged();
}

void FileListBox::setItems(const QStringList &items)
{
    m_model.setFolder(m_directory);
    m_model.setItems(items);
    ++m_readSerial;
    contentChanged();
}

int FileListBox::indexOf(const QString &text, Qt::CaseSensitivity cs) const
{
    for (int i = 0; i < count(); ++i)
        if (itemText(i).compare(text, cs) == 0)
            return i;
    return -1;
}

int FileListBox::itemIndex() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void FileListBox::setItemIndex(int index)
{
    if (index < 0 || index >= count()) {
        selectionModel()->clear();
        return;
    }
    const QModelIndex item = m_model.index(index);
    selectionModel()->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect);
    scrollTo(item);
}

QString FileListBox::filePath(int index) const
{
    if (index < 0 || index >= count())
        return QString();
    return platform::joinPath(m_directory, m_model.name(index));
}

QString FileListBox::fileName() const
{
    const int index = itemIndex();
    if (index < 0 || m_model.isFolder(index))
        return QString();
    return platform::joinPath(m_directory, m_model.name(index));
}

void FileListBox::setDetails(bool on)
{
    if (on == details())
        return;
    m_header->setVisible(on);
    // The top margin leaves room for the header, which updateGeometries places there.
    setViewportMargins(0, on ? m_header->sizeHint().height() : 0, 0, 0);
    scheduleDelayedItemsLayout();
}

bool FileListBox::details() const
{
    return !m_header->isHidden();
}

void FileListBox::updateGeometries()
{
    QListView::updateGeometries();
    const QRect area = viewport()->geometry();
    m_header->setGeometry(area.left(), area.top() - m_header->sizeHint().height(), area.width(),
                          m_header->sizeHint().height());
}

void FileListBox::setEcho(QLineEdit *edit)
{
    m_echo = edit;
    writeEcho();
}

void FileListBox::setDragAutomatic(bool automatic)
{
    m_dragWithin = automatic;
    setDragEnabled(m_dragWithin || m_dragOut);
}

void FileListBox::setDragOut(bool out)
{
    m_dragOut = out;
    setDragEnabled(m_dragWithin || m_dragOut);
}

QMimeData *FileListBox::dragData() const
{
    QMimeData *data = m_model.mimeData(selectionModel()->selectedIndexes());
    if (!data)
        data = new QMimeData;
    // A URL is added only when dragging out is on and a file, not a folder, is selected.
    const QString file = m_dragOut ? fileName() : QString();
    if (!file.isEmpty())
        data->setUrls({platform::fileUrl(file)});
    return data;
}

void FileListBox::startDrag(Qt::DropActions supportedActions)
{
    Q_EMIT dragStarted();
    auto *drag = new QDrag(this);
    drag->setMimeData(dragData());
    // exec blocks until the drag ends, so dragEnded follows the whole drag. Copy is the default
    // action.
    drag->exec(supportedActions, Qt::CopyAction);
    Q_EMIT dragEnded();
}

void FileListBox::focusInEvent(QFocusEvent *event)
{
    QListView::focusInEvent(event);
    // Qt makes the first item current on entry without selecting it, so Home
    // or Up would select nothing; with no current item the first key selects.
    if (!selectionModel()->hasSelection())
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

QModelIndex FileListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // With nothing selected yet, End and PageDown go to the last item and
    // every other move to the first.
    const int rows = model()->rowCount();
    if (currentIndex().isValid() || rows == 0)
        return QListView::moveCursor(action, modifiers);
    const bool toEnd = action == MoveEnd || action == MovePageDown;
    // With 10 rows and no current item, End gives row 9 and Down gives row 0.
    return model()->index(toEnd ? rows - 1 : 0, 0);
}

void FileListBox::contentChanged()
{
    writeEcho();
    Q_EMIT changed();
}

void FileListBox::writeEcho()
{
    if (!m_echo)
        return;
    const int index = itemIndex();
    // With nothing selected the echo shows the mask, "*.*" by default.
    const QString text = index < 0 ? mask() : itemText(index);
    if (m_echo->text() != text)
        m_echo->setText(text);
}

} // namespace sonavex
