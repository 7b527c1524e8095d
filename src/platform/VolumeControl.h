#pragma once

#include <QString>

#include <functional>

namespace sonavex::platform {

// The volume program's path when none is set: the first of the desktop's
// volume controls present on the machine, else pavucontrol's usual path.
QString defaultVolumeProgram(const std::function<bool(const QString &path)> &exists = {});

// What showing the volume control does on the desktop; tests replace it.
struct VolumeControlDesktop {
    std::function<bool(const QString &path)> exists;
    // Brings a top-level window with this title to the front; false when there is none.
    std::function<bool(const QString &title)> raiseWindow;
    std::function<bool(const QString &program)> start; // no arguments, no shell
};
VolumeControlDesktop defaultVolumeControlDesktop();

// Brings the running volume control ("Volume Control") to the front, else
// starts `program`. A missing program does nothing and answers false; a
// failed start is ignored. Nothing is reported to the user.
bool showVolumeControl(const QString &program, const VolumeControlDesktop &desktop = defaultVolumeControlDesktop());

} // namespace sonavex::platform
