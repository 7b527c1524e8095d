#pragma once

#include <QString>

namespace sonavex::platform {

// Moves a file to the freedesktop.org trash: the home trash when the file
// lies on its file system, else the trash at the top of the file's mount.
// Returns true exactly when the file went there; `inTrash` then holds its new
// path. Names that are not UTF-8, which Qt's classes cannot reach, and names
// whose entry Qt would write wrongly get their trash entry written here by the
// freedesktop trash specification.
bool moveToTrash(const QString &path, QString *inTrash = nullptr);

} // namespace sonavex::platform
