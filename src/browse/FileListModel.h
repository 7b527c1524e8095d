#pragma once

#include "platform/fs/FolderReader.h"

#include <QAbstractListModel>
#include <QString>

namespace sonavex {

// The entries of a file list, kept lean for folders of many thousand files:
// the names' bytes in one buffer and the attributes, nothing else. Text is
// made only for the entries on screen.
class FileListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // Takes a folder's entries, sorted alphabetically by item text.
    void setListing(platform::NativeListing listing);
    // Replaces the entries with these names as given, unsorted.
    void setItems(const QStringList &items);
    void clear();

    int count() const { return int(m_listing.count()); }
    bool isFolder(int row) const { return m_listing.attributes(row).testFlag(FileAttribute::Directory); }
    QString name(int row) const;
    // A folder in brackets, a file by name (undecodable bytes kept as escapes).
    QString itemText(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    platform::NativeListing m_listing;
};

} // namespace sonavex
