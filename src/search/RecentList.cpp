#include "search/RecentList.h"

#include <QListWidget>

namespace sonavex {

void AddToRecentList(QStringList &list, const QString &entry)
{
    const qsizetype existing = list.indexOf(entry);
    if (existing >= 0)
        list.removeAt(existing);
    list.prepend(entry);
}

void AddToRecentList(QListWidget &list, const QString &entry)
{
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->text() == entry) {
            // A move keeps the focus and selection on the entries that have them.
            list.model()->moveRow(QModelIndex(), row, QModelIndex(), 0);
            return;
        }
    }
    list.insertItem(0, entry);
}

} // namespace sonavex
