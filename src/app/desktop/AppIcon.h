#pragma once

#include <QIcon>

namespace sonavex {

// The program's own icon in the sizes it ships with, for the windows and the
// task bar (under X11 the window manager shows what the window carries).
QIcon applicationIcon();

} // namespace sonavex
