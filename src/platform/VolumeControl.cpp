/*
 * Finds a volume program and shows it, raising its running window or else starting it, through a
 * replaceable set of desktop functions.
 */
#include "platform/VolumeControl.h"

#include "platform/PlatformLog.h"
#include "platform/X11Windows.h"

#include <QFileInfo>
#include <QProcess>

namespace sonavex::platform {

namespace {
bool isFile(const QString &path)
{
    return QFileInfo(path).isFile();
}
} // namespace

QString defaultVolumeProgram(const std::function<bool(const QString &)> &exists)
{
    // An empty function means checking the file system.
    const auto present = exists ? exists : isFile;
    for (const char *path : {"/usr/bin/pavucontrol", "/usr/bin/pavucontrol-qt"}) {
        if (present(QLatin1String(path)))
            return QLatin1String(path);
    }
    // When neither is present, pavucontrol's path is still returned, so showVolumeControl with the
    // default desktop later answers false.
    return QStringLiteral("/usr/bin/pavucontrol");
}

VolumeControlDesktop defaultVolumeControlDesktop()
{
    return {isFile, raiseTopLevelWindow, [](const QString &program) { return QProcess::startDetached(program, {}); }};
}

bool showVolumeControl(const QString &program, const VolumeControlDesktop &desktop)
{
    if (program.isEmpty() || !desktop.exists(program)) {
        qCDebug(lcPlatform) << "no volume control program at" << program;
        return false;
    }
    if (desktop.raiseWindow(QStringLiteral("Volume Control")))
        return true;
    if (!desktop.start(program))
        qCDebug(lcPlatform) << "could not start" << program;
    // True even after a failed start, so the caller shows no popup.
    return true;
}

} // namespace sonavex::platform
