#include "browse/FileListModel.h"

#include "platform/fs/FileName.h"
#include "platform/fs/NameOrder.h"

namespace sonavex {

void FileListModel::setListing(platform::NativeListing listing)
{
    // Sorted by item text: a folder's name goes in brackets.
    QList<QByteArray> bracketed;
    QList<QByteArrayView> texts;
    texts.reserve(listing.count());
    for (qsizetype i = 0; i < listing.count(); ++i) {
        if (listing.attributes(i).testFlag(FileAttribute::Directory))
            texts.append(bracketed.emplace_back('[' + listing.name(i).toByteArray() + ']'));
        else
            texts.append(listing.name(i));
    }
    listing.reorder(platform::alphabeticalOrder(texts));
    beginResetModel();
    m_listing = std::move(listing);
    endResetModel();
}

void FileListModel::setItems(const QStringList &items)
{
    platform::NativeListing listing;
    for (const QString &item : items)
        listing.append(platform::encodeName(item), FileAttribute::Archive);
    beginResetModel();
    m_listing = std::move(listing);
    endResetModel();
}

void FileListModel::clear()
{
    beginResetModel();
    m_listing = {};
    endResetModel();
}

QString FileListModel::name(int row) const
{
    return platform::decodeName(m_listing.name(row));
}

QString FileListModel::itemText(int row) const
{
    return isFolder(row) ? u'[' + name(row) + u']' : name(row);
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
