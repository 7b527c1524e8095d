#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <sys/types.h>

namespace sonavex::platform {

// How many names a trash folder is tried with before the move gives up.
constexpr int TrashNameAttempts = 1000;

// Moves a file or folder to the freedesktop.org trash, written by our own
// code for every name: the home trash when the entry lies on the file system
// of the user's data folder, else the trash at the top of the entry's mount
// ($top/.Trash/$uid when $top/.Trash is a sticky folder and not a link, else
// $top/.Trash-$uid). The mount is found from the real path of the entry's
// folder, links resolved; the entry itself is trashed as it is (a link as
// the link). An entry whose name, with ".trashinfo" added, would pass the
// file system's name limit gets a shortened unique name in the trash; its
// .trashinfo keeps the full original path. Returns true exactly when the
// entry went there; `inTrash` then holds its new path. Never waits or loops
// without bound: when no free name is found, it fails.
bool moveToTrash(const QString &path, QString *inTrash = nullptr);

// The file system a path lies on, links followed (stat's st_dev); nothing
// when it cannot be told. Tests draw mount boundaries of their own with it.
using DeviceOf = std::function<std::optional<dev_t>(const QByteArray &path)>;
bool moveToTrash(const QString &path, QString *inTrash, const DeviceOf &deviceOf);

} // namespace sonavex::platform
