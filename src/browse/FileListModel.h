#pragma once

#include "platform/fs/FolderReader.h"
#include "platform/tags/TrackTags.h"

#include <QAbstractListModel>
#include <QHash>
#include <QString>

namespace sonavex {

class TagCache;

// The entries of a file list, kept lean for folders of many thousand files:
// the names' bytes in one buffer and the attributes, nothing else. Text is
// made only for the entries on screen, and so are tags where a tag cache is
// given.
class FileListModel : public QAbstractListModel {
    Q_OBJECT
public:
    // The texts of the details columns beside the name.
    enum DetailRole { TitleRole = Qt::UserRole + 1, ArtistRole, AlbumRole, LengthRole };

    using QAbstractListModel::QAbstractListModel;

    // The folder the names are in, for the tags' paths.
    void setFolder(const QString &folder) { m_folder = folder; }
    // Tags are looked up for files shown in details and for hints; without
    // a cache (the default) the entries have none.
    void setTagCache(TagCache *cache);
    // The hint of a file whose tags are known: "Artist - Title (m:ss)".
    static QString tagHint(const tags::TrackTags &tags);

    // A folder's entries in the list's order: alphabetically by item text.
    // Touches no model, so it may run on a worker thread.
    static platform::NativeListing sorted(platform::NativeListing listing);
    // Takes a folder's entries as sorted() gives them.
    void setListing(platform::NativeListing listing);
    // Replaces the entries with these names as given, unsorted.
    void setItems(const QStringList &items);
    void clear();

    int count() const { return int(m_listing.count()); }
    bool isFolder(int row) const { return m_listing.attributes(row).testFlag(FileAttribute::Directory); }
    QString name(int row) const;
    // A folder in brackets, a file by name (undecodable bytes kept as escapes).
    QString itemText(int row) const;

    // Without the base's virtual row and column counts: the view asks for
    // every row's index when it lays out a folder of a million files.
    QModelIndex index(int row, int column = 0, const QModelIndex &parent = QModelIndex()) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    std::optional<tags::TrackTags> tagsOf(int row) const;
    void tagsRead(const QString &path);
    void forgetRequests();

    platform::NativeListing m_listing;
    QString m_folder;
    TagCache *m_tags = nullptr;
    mutable QHash<QString, int> m_rowsAsked; // rows whose tags were asked for, by path
};

} // namespace sonavex
