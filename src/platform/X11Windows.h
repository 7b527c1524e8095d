#pragma once

#include <QString>

namespace sonavex::platform {

// Looks among the X11 top-level windows for one titled `title`
// (_NET_WM_NAME, else WM_NAME), maps it if it is minimized and asks the
// window manager to activate it. False when there is none, or when the
// program does not run on X11 (Wayland, offscreen).
bool raiseTopLevelWindow(const QString &title);

} // namespace sonavex::platform
