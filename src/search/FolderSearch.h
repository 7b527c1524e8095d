#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace sonavex {

// A mask list split at ";" from left to right: the text before the first ";"
// is one mask, the rest is split again until it is empty. Always at least one
// mask, so an empty list gives one empty mask (which matches nothing).
QStringList splitMasks(const QString &filter);

// What one folder yields: the entries matching each mask in turn (all
// matches of the first mask, then of the second, ...; an entry matching two
// masks is found twice), as full paths, and the folders to search below it.
struct FolderFindings {
    QStringList found;
    QStringList subfolders;
};

// Lists `folder` once and sorts its entries into the masks. Every kind of
// entry is admitted (hidden, system, folders); "." and ".." never. Entries of
// one mask come in alphabetical order; subfolders likewise, and exclude links
// to folders, so a link cannot lead the walk in a circle. A folder that
// cannot be listed yields nothing.
FolderFindings searchFolder(const QString &folder, const QStringList &masks);

// Called after each searched folder with that folder's found entries;
// returns false to end the walk (the search was cancelled).
using AfterFolder = std::function<bool(const QStringList &found)>;

// Searches `directory` (nothing when it is empty), and with `recurse` its
// whole tree breadth-first: every folder of one depth before any folder of
// the next. The walk asks `afterFolder` only between folders, so the folder
// in progress is always finished.
void walkFolders(const QString &directory, const QString &filter, bool recurse, const AfterFolder &afterFolder);

} // namespace sonavex
