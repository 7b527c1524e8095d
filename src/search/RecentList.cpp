#include "search/RecentList.h"

namespace sonavex {

void AddToRecentList(QStringList &list, const QString &entry)
{
    const qsizetype existing = list.indexOf(entry);
    if (existing >= 0)
        list.removeAt(existing);
    list.prepend(entry);
}

} // namespace sonavex
