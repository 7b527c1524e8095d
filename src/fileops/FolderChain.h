#pragma once

#include <QString>

namespace sonavex {

// Creates a folder together with every missing folder above it, so a name
// may hold several levels ("a/b/c"). Returns 0 when the folder is there
// (made now or before), else the errno of the first folder that could not be
// made: the real reason, not the "no such folder" that follows from it.
int makeFolderChain(const QString &path);

} // namespace sonavex
