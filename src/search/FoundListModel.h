#pragma once

#include <QAbstractListModel>
#include <QStringList>

namespace sonavex {

// The found list's entries: full paths shown as they are. Shares its strings
// with the search's result, so a list of 100,000 paths costs little more
// than the paths themselves.
class FoundListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    const QStringList &entries() const { return m_entries; }
    void setEntries(const QStringList &entries);
    void append(const QStringList &entries);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QStringList m_entries;
};

} // namespace sonavex
