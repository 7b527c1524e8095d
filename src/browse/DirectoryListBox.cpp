/*
 * Shows a folder as a list: the path from its drive's root, one line per level and indented by
 * depth, then its subfolders one level deeper. setDirectory and reread both read the subfolders,
 * rebuild the lines in fill and then call moved. moved passes the folder to the linked file list
 * and then emits changed(). The lines can be laid out in several columns, which are worked out
 * again on every resize.
 */
#include "browse/DirectoryListBox.h"

#include "browse/BrowseLog.h"
#include "browse/FileListBox.h"
#include "controls/FolderGlyph.h"
#include "platform/fs/DriveTable.h"
#include "platform/fs/FileName.h"
#include "platform/fs/FolderReader.h"

#include <QDir>
#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace sonavex {

namespace {

constexpr int FolderRole = Qt::UserRole;
constexpr int LevelRole = Qt::UserRole + 1;
constexpr int IndentPerLevel = 8;

// Indents each line by its depth below the drive's root.
class LevelDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Each level moves the line's rectangle 8 pixels right, so a level 2 line is painted 16 pixels
    // in. sizeHint widens the line by the same amount so the text is not cut off.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem shifted(option);
        shifted.rect.setLeft(option.rect.left() + index.data(LevelRole).toInt() * IndentPerLevel);
        QStyledItemDelegate::paint(painter, shifted, index);
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.rwidth() += index.data(LevelRole).toInt() * IndentPerLevel;
        return size;
    }
};

QString absoluteFolder(const QString &folder)
{
    // A path not starting with / is taken from the process's current folder. cleanPath then
    // removes dot parts and trailing separators, so "/x/a/../b/" becomes "/x/b".
    const QString path = folder.startsWith(u'/') ? folder : platform::joinPath(platform::currentFolder(), folder);
    return QDir::cleanPath(path);
}

QString rootOf(const QString &folder)
{
    const QString root = platform::driveRoot(platform::driveOfPath(folder));
    // An empty root from the drive table falls back to /.
    return root.isEmpty() ? QStringLiteral("/") : root;
}

} // namespace

DirectoryListBox::DirectoryListBox(QWidget *parent)
    : QListWidget(parent), m_openFolder(folderIcon(true)), m_shutFolder(folderIcon(false))
{
    setItemDelegate(new LevelDelegate(this));
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { openLine(row(item)); });
    try {
        setDirectory(platform::currentFolder());
    } catch (const std::exception &error) {
        // An unreadable working folder leaves the list empty until a folder is set.
        qCDebug(lcBrowse) << "working folder not listed:" << error.what();
    }
}

void DirectoryListBox::setDirectory(const QString &folder)
{
    // The cleaned path is compared, so "/x" and "/x/" count as the same folder and skip the
    // rebuild.
    const QString target = absoluteFolder(folder);
    if (target == m_directory)
        return;
    // The subfolders are read before fill clears anything, so a failed read leaves the old lines
    // and m_directory as they were.
    fill(target, platform::subfoldersOf(target));
    moved();
}

QChar DirectoryListBox::drive() const
{
    return platform::driveOfPath(m_directory);
}

void DirectoryListBox::setDrive(QChar letter)
{
    if (letter.toUpper() == drive().toUpper())
        return;
    setDirectory(platform::currentFolderOnDrive(letter));
}

void DirectoryListBox::setFileList(FileListBox *list)
{
    m_fileList = list;
    // A list linked after a folder is set gets that folder at once, not only on the next move.
    if (m_fileList && !m_directory.isEmpty())
        m_fileList->setDirectory(m_directory);
}

void DirectoryListBox::reread()
{
    // reread has no same-folder check, unlike setDirectory, so it always rebuilds the lines and
    // always raises changed().
    fill(m_directory, platform::subfoldersOf(m_directory));
    moved();
}

void DirectoryListBox::fill(const QString &folder, const QStringList &subfolders)
{
    clear();
    const QString root = rootOf(folder);
    auto addLine = [this](const QIcon &icon, const QString &text, const QString &path, int level) {
        auto *item = new QListWidgetItem(icon, platform::displayName(text), this);
        item->setData(FolderRole, path);
        item->setData(LevelRole, level);
    };

    addLine(m_openFolder, root, root, 0);
    int level = 0;
    QString path = root;
    // The part after the root gives one line per level. For /music/rock with root /, the lines are
    // / (level 0), music (1) and rock (2), and its subfolders follow at level 3.
    const QString below = folder.mid(root.size());
    for (const QString &part : below.split(u'/', Qt::SkipEmptyParts)) {
        path = platform::joinPath(path, part);
        addLine(m_openFolder, part, path, ++level);
    }
    // The current folder's own line is the last path line, and it is selected after the subfolders
    // are added.
    const int current = count() - 1;
    for (const QString &name : subfolders)
        addLine(m_shutFolder, name, platform::joinPath(folder, name), level + 1);
    m_directory = folder;
    setCurrentRow(current);
    layoutColumns();
}

void DirectoryListBox::moved()
{
    // The file list is moved before changed() is emitted, so handlers already see the new files.
    if (m_fileList)
        m_fileList->setDirectory(m_directory);
    Q_EMIT changed();
}

QString DirectoryListBox::folderOfLine(int row) const
{
    const QListWidgetItem *line = item(row);
    return line ? line->data(FolderRole).toString() : QString();
}

void DirectoryListBox::openLine(int row)
{
    const QString folder = folderOfLine(row);
    if (!folder.isEmpty())
        setDirectory(folder);
}

void DirectoryListBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter is consumed here. BrowseController's filter lets Enter through on the folder
        // lists, because it only takes Ctrl+R there.
        openLine(currentRow());
        return;
    }
    QListWidget::keyPressEvent(event);
}

void DirectoryListBox::setColumns(int columns)
{
    if (columns == m_columns)
        return;
    m_columns = qMax(0, columns);
    layoutColumns();
}

void DirectoryListBox::resizeEvent(QResizeEvent *event)
{
    QListWidget::resizeEvent(event);
    layoutColumns();
}

void DirectoryListBox::layoutColumns()
{
    if (m_columns == 0) {
        setWrapping(false);
        setGridSize(QSize());
        return;
    }
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    // Each column is the viewport width less 2, divided by N and rounded up. A viewport 300 wide
    // gives ceil(298/3) = 100 with 3 columns and 298 with 1 column.
    const int width = (viewport()->width() + m_columns - 3) / m_columns;
    setGridSize(QSize(qMax(1, width), fontMetrics().height() + 4));
}

} // namespace sonavex
