#pragma once

#include <QString>

namespace sonavex {

// Creates a folder together with every missing folder above it, so a name
// may hold several levels ("a/b/c"). A folder that cannot be made is only
// logged: the caller finds out when it goes there.
void makeFolderChain(const QString &path);

} // namespace sonavex
