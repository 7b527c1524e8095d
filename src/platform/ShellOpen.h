#pragma once

#include <QString>

namespace sonavex::platform {

// Opens a file with the program the desktop associates with it (xdg-open,
// started detached, the path its one argument; never a shell line). Returns
// whether the opener could be started; what it does with the file is its own.
bool openWithAssociatedProgram(const QString &path);

} // namespace sonavex::platform
