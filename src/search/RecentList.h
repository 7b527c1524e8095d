#pragma once

#include <QString>
#include <QStringList>

namespace sonavex {

// Puts `entry` at the front of `list`; the first entry exactly equal to it
// (letter case counts) is removed first. No size limit.
void AddToRecentList(QStringList &list, const QString &entry);

} // namespace sonavex
