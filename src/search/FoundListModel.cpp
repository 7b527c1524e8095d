/*
 * Holds the found paths as a flat list model. setEntries replaces the whole list with a model
 * reset, while append adds rows at the end and reports only those rows to the views. Display and
 * tooltip roles show the displayName form of a path; EditRole returns the stored path unchanged.
 */
#include "search/FoundListModel.h"

#include "platform/fs/FileName.h"

namespace sonavex {

void FoundListModel::setEntries(const QStringList &entries)
{
    beginResetModel();
    m_entries = entries;
    endResetModel();
}

void FoundListModel::append(const QStringList &entries)
{
    if (entries.isEmpty())
        return;
    // For example, with 3 rows and 2 new entries, rows 3 to 4 are announced. The empty check above
    // keeps the last index from falling below the first.
    beginInsertRows(QModelIndex(), int(m_entries.size()), int(m_entries.size() + entries.size() - 1));
    m_entries.append(entries);
    endInsertRows();
}

int FoundListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant FoundListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return platform::displayName(m_entries.at(index.row()));
    if (role == Qt::EditRole)
        return m_entries.at(index.row());
    return {};
}

} // namespace sonavex
