#include "app/Application.h"

#include "app/ErrorDisplay.h"
#include "app/MusicForm.h"
#include "app/StartParameter.h"
#include "app/StartupTrace.h"
#include "app/desktop/AppIcon.h"
#include "app/desktop/InstanceService.h"
#include "app/desktop/MediaKeys.h"
#include "app/desktop/MprisService.h"
#include "app/desktop/RemotePlayer.h"
#include "app/desktop/ScreenSaver.h"
#include "app/drops/LaunchController.h"
#include "app/window/MainWindowUi.h"
#include "browse/BrowseController.h"
#include "core/settings/Settings.h"
#include "fileops/FileOpsController.h"
#include "platform/MallocArenas.h"
#include "platform/SettingsStore.h"
#include "platform/TerminationWatch.h"
#include "platform/fs/DriveTable.h"
#include "platform/fs/FileName.h"
#include "player/PlayerController.h"
#include "player/video/AviWin.h"

#include "BuildInfo.h"
#include "core/CommandTable.h"

#include <QDir>
#include <QLoggingCategory>
#include <QTimer>

Q_LOGGING_CATEGORY(lcStart, "sonavex.start")

namespace sonavex {

namespace {

QList<QByteArray> rawArguments(int argc, char *argv[])
{
    QList<QByteArray> arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    return arguments;
}

// Selects the media file named on the command line, before the program is
// ready so that selecting does not start a delayed open; true when selected.
// The automatic start would move the selection away from it.
bool selectStartFile(TMusicForm &form, const QString &path)
{
    form.ui().autoStartTimer->stop();
    try {
        form.browse().applyFilePath(path);
        return true;
    } catch (const std::exception &error) {
        qCDebug(lcStart) << "the file to play at start is not shown:" << error.what();
        return false;
    }
}

} // namespace

int runApplication(int argc, char *argv[])
{
    platform::limitMallocArenas();
    SonavexApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sonavex"));
    QApplication::setOrganizationName(QStringLiteral("Brenvik"));
    QGuiApplication::setDesktopFileName(QLatin1String(buildinfo::DesktopId));
    startup::mark("application");

    QList<QByteArray> arguments = rawArguments(argc, argv);
    const bool ownInstance = takeNewInstanceSwitch(arguments);
    // One Sonavex per desktop session: a later start gives its parameters to
    // the one running and ends.
    std::unique_ptr<InstanceService> instance;
    if (!ownInstance) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        instance = InstanceService::claim(bus);
        if (!instance && handOverToRunning(bus, arguments, platform::encodeName(platform::currentFolder())))
            return 0;
    }

    // Only the presence of a parameter counts.
    const bool noParams = arguments.size() <= 1;

    platform::IniSettingsStore store;
    Settings settings;
    PersistedLists lists;
    const StartParameter parameter = readStartParameter(arguments, QDir::currentPath());
    LoadSettings(store, noParams, parameter.startFolder(QDir::currentPath()), settings, lists);
    startup::mark("settings read");

    // The main window; each dialog is made when it is first asked for and
    // then lives until the end.
    TMusicForm form({settings, lists, store, noParams});
    startup::mark("windows built");

    form.hide();
    TAviWin videoWindow(settings.AviLeft, settings.AviTop);
    form.setVideoWindow(&videoWindow);
    form.show();
    startup::mark("window shown");
    const bool playStartFile = (parameter.kind == StartParameter::MediaFile
                                || parameter.kind == StartParameter::MediaFiles)
                               && selectStartFile(form, parameter.path);
    form.setAppReady();
    if (parameter.kind == StartParameter::MediaFiles)
        form.launches().listFiles(parameter.files);
    if (playStartFile)
        form.player().PlayBtnClick();
    if (instance) {
        QObject::connect(instance.get(), &InstanceService::openRequested, &form,
                         [&form](const QList<QByteArray> &later, const QString &folder) {
                             form.remotePlayer().raise();
                             form.launches().open(readStartParameter(later, folder));
                         });
    }

    // What the first picture does not need: the icon for the task bar, and
    // the media keys and screen saver hold on the session bus.
    std::unique_ptr<mpris::MprisService> mediaKeys;
    std::unique_ptr<ScreenSaverInhibitor> screenSaver;
    startup::afterFirstPaint(&form, [&] {
        QApplication::setWindowIcon(applicationIcon());
        mediaKeys = publishMediaKeys(form.remotePlayer(), QDBusConnection::sessionBus());
        screenSaver = std::make_unique<ScreenSaverInhibitor>(QDBusConnection::sessionBus());
        inhibitWhileVideoPlays(*screenSaver, form.remotePlayer(), videoWindow);
        startup::mark("desktop services");
    });
    // Watched last, so that the mark comes before the work put off above.
    startup::markFirstPaint(&form);

    // Logout ends the program without the exit question (which would hold
    // the session up): straight out of the event loop once saved.
    platform::TerminationWatch logout;
    QObject::connect(&logout, &platform::TerminationWatch::terminationRequested, &form, [&form] {
        try {
            form.endSession();
        } catch (const std::exception &error) {
            qCDebug(lcStart) << "settings not saved at logout:" << error.what();
        }
        QCoreApplication::exit(0);
    });

    return app.exec();
}

} // namespace sonavex
