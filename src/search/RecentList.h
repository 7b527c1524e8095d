#pragma once

#include <QString>
#include <QStringList>

class QListWidget;

namespace sonavex {

// Puts `entry` at the front of `list`; the first entry exactly equal to it
// (letter case counts) is removed first. No size limit.
void AddToRecentList(QStringList &list, const QString &entry);
// The same on the entries of a list box, in place: the list keeps its
// current entry, its selection and its scroll position.
void AddToRecentList(QListWidget &list, const QString &entry);

} // namespace sonavex
