#include "browse/FileListModel.h"

#include "platform/fs/FileName.h"
#include "platform/fs/NameOrder.h"

namespace sonavex {

namespace {
QString itemTextOf(const FileListModel::Entry &entry)
{
    return entry.folder ? u'[' + entry.name + u']' : entry.name;
}
} // namespace

void FileListModel::setEntries(QList<Entry> entries)
{
    QStringList texts;
    texts.reserve(entries.size());
    for (const Entry &entry : entries)
        texts.append(itemTextOf(entry));
    const QList<qsizetype> order = platform::alphabeticalOrder(texts);
    texts.clear();

    QList<Entry> sorted;
    sorted.reserve(entries.size());
    for (qsizetype i : order)
        sorted.append(std::move(entries[i]));
    beginResetModel();
    m_entries = std::move(sorted);
    endResetModel();
}

void FileListModel::setItems(const QStringList &items)
{
    beginResetModel();
    m_entries.clear();
    m_entries.reserve(items.size());
    for (const QString &item : items)
        m_entries.append({item, false});
    endResetModel();
}

void FileListModel::clear()
{
    beginResetModel();
    m_entries.clear();
    endResetModel();
}

QString FileListModel::itemText(int row) const
{
    return itemTextOf(m_entries[row]);
}

int FileListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant FileListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return platform::displayName(itemText(index.row()));
    if (role == Qt::EditRole)
        return itemText(index.row());
    return {};
}

Qt::ItemFlags FileListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
}

} // namespace sonavex
