#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

namespace sonavex {

// The entries of a file list, kept lean for folders of many thousand files:
// a name and whether it is a folder, nothing else.
class FileListModel : public QAbstractListModel {
    Q_OBJECT
public:
    struct Entry {
        QString name;
        bool folder = false;
    };

    using QAbstractListModel::QAbstractListModel;

    // Replaces the entries, sorted alphabetically by their item text.
    void setEntries(QList<Entry> entries);
    // Replaces the entries as given, unsorted.
    void setItems(const QStringList &items);
    void clear();

    int count() const { return int(m_entries.size()); }
    const Entry &entry(int row) const { return m_entries[row]; }
    // A folder in brackets, a file by name (undecodable bytes kept as escapes).
    QString itemText(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QList<Entry> m_entries;
};

} // namespace sonavex
