/*
 * Holds a folder's listing and turns it into item texts, display names and, through an optional
 * TagCache, tag columns and hints. Tags are looked up lazily in data(). Each lookup records the
 * row under the file's full path, so the row is repainted when the cache later reports that path
 * to tagsRead. Each reset of the entries drops those records; setListing and setItems also ask the
 * cache to recheck.
 */
#include "browse/FileListModel.h"

#include "browse/TagCache.h"
#include "platform/fs/FileName.h"
#include "platform/fs/NameOrder.h"

namespace sonavex {

namespace {

QString lengthText(qint64 ms)
{
    // Whole seconds split into minutes and zero-padded seconds: 185000 ms gives "3:05".
    const qint64 seconds = ms / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

void FileListModel::setTagCache(TagCache *cache)
{
    if (m_tags)
        disconnect(m_tags, nullptr, this, nullptr);
    m_tags = cache;
    if (m_tags)
        connect(m_tags, &TagCache::tagsRead, this, &FileListModel::tagsRead);
}

QString FileListModel::tagHint(const tags::TrackTags &tags)
{
    if (tags.title.isEmpty())
        return {};
    // Artist "A", title "T" and 185000 ms give "A - T (3:05)"; without an artist, "T (3:05)". No
    // title gives no hint at all.
    QString hint = tags.artist.isEmpty() ? tags.title : tags.artist + QStringLiteral(" - ") + tags.title;
    if (tags.lengthMs > 0)
        hint += QStringLiteral(" (%1)").arg(lengthText(tags.lengthMs));
    return hint;
}

std::optional<tags::TrackTags> FileListModel::tagsOf(int row) const
{
    if (!m_tags || isFolder(row))
        return std::nullopt;
    const QString path = platform::joinPath(m_folder, name(row));
    // Recorded so tagsRead can find this row when the cache reports the path later.
    m_rowsAsked.insert(path, row);
    return m_tags->lookup(path);
}

void FileListModel::tagsRead(const QString &path)
{
    const int row = m_rowsAsked.value(path, -1);
    // An unrecorded path maps to -1 and is ignored.
    if (row >= 0 && row < count())
        Q_EMIT dataChanged(index(row), index(row));
}

void FileListModel::forgetRequests()
{
    m_rowsAsked.clear();
    if (m_tags)
        m_tags->recheckAll();
}

platform::NativeListing FileListModel::sorted(platform::NativeListing listing)
{
    // Sorted by item text: a folder's name goes in brackets.
    QHash<qsizetype, QByteArray> bracketed;
    // Bracketed names are built first and kept in the hash, so the views the sort key returns
    // point into storage that outlives the sort.
    for (qsizetype i = 0; i < listing.count(); ++i)
        if (listing.attributes(i).testFlag(FileAttribute::Directory))
            bracketed.insert(i, '[' + listing.name(i).toByteArray() + ']');
    // A folder "Music" is ordered by "[Music]", a file by its plain name.
    listing.reorder(platform::alphabeticalOrder(listing.count(), [&](qsizetype i) {
        return listing.attributes(i).testFlag(FileAttribute::Directory) ? QByteArrayView(*bracketed.constFind(i))
                                                                         : listing.name(i);
    }));
    return listing;
}

void FileListModel::setListing(platform::NativeListing listing)
{
    beginResetModel();
    forgetRequests();
    m_listing = std::move(listing);
    endResetModel();
}

void FileListModel::setItems(const QStringList &items)
{
    platform::NativeListing listing;
    for (const QString &item : items)
        listing.append(platform::encodeName(item), FileAttribute::Archive);
    beginResetModel();
    forgetRequests();
    m_listing = std::move(listing);
    endResetModel();
}

void FileListModel::clear()
{
    beginResetModel();
    // Unlike setListing and setItems, clearing does not ask the cache to recheck.
    m_rowsAsked.clear();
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

QModelIndex FileListModel::index(int row, int column, const QModelIndex &parent) const
{
    // Only top-level rows in range of column 0 exist; anything else gives an invalid index.
    if (row < 0 || row >= count() || column != 0 || parent.isValid())
        return QModelIndex();
    return createIndex(row, column);
}

int FileListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant FileListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
        return platform::displayName(itemText(row));
    case Qt::EditRole:
        return itemText(row);
    case Qt::ToolTipRole: {
        const QString hint = tagHint(tagsOf(row).value_or(tags::TrackTags()));
        // Without a known title, the hint falls back to the display name.
        return hint.isEmpty() ? platform::displayName(itemText(row)) : hint;
    }
    case TitleRole:
        return tagsOf(row).value_or(tags::TrackTags()).title;
    case ArtistRole:
        return tagsOf(row).value_or(tags::TrackTags()).artist;
    case AlbumRole:
        return tagsOf(row).value_or(tags::TrackTags()).album;
    case LengthRole: {
        const qint64 ms = tagsOf(row).value_or(tags::TrackTags()).lengthMs;
        // An unknown or zero length shows an empty cell rather than "0:00".
        return ms > 0 ? lengthText(ms) : QString();
    }
    default:
        return {};
    }
}

Qt::ItemFlags FileListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
}

} // namespace sonavex
