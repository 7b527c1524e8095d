#pragma once

#include "core/settings/Settings.h"

#include <QMainWindow>
#include <memory>

namespace sonavex {

namespace platform {
class SettingsStore;
}
struct MainWindowUi;
class AboutWindow;
class BrowseController;
class CommandTable;
class HintController;
class HistoryController;
class FavoritesController;
class FindController;
class ViewController;
class FileOpsController;
class FileListPlayList;
class PlayerController;
class PlayerVolume;
class ResumePositions;
class VolumePopup;
class RemotePlayer;
class MediaViewsController;
class TAviWin;
class CdDescriptionFile;
class OptionsController;
class ConsoleController;
class LaunchController;
namespace media {
class MediaDevice;
class MediaLayer;
}

// What the main window is started with: the loaded settings and lists, the
// store they go back to, and whether the program was started without parameters.
struct StartContext {
    Settings &settings;
    PersistedLists &lists;
    platform::SettingsStore &store;
    bool noParams = true;
};

// The main window: builds the body, hands it to one controller per
// subsystem, and runs the start-up and close sequences.
class TMusicForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMusicForm(StartContext context, QWidget *parent = nullptr);
    ~TMusicForm() override;

    MainWindowUi &ui() { return *m_ui; }
    // The separate video window, created after the main window; the picture
    // view and the video placement start with it.
    void setVideoWindow(TAviWin *window);

    // Lifecycle events, in the order the window raises them.
    void FormCreate();
    void FormActivate();
    bool FormCloseQuery();
    void FormClose();
    // The session ends (logout): saved as at a confirmed exit, without
    // asking. Throws platform::SettingsWriteError.
    void endSession();

    void Exit3Click();
    // Closes as Exit does, without the exit question.
    void quitWithoutQuestion();
    void Minimizewindow1Click();

    CommandTable &commands() { return *m_commands; }
    BrowseController &browse() { return *m_browse; }
    PlayerController &player() { return *m_player; }
    RemotePlayer &remotePlayer() { return *m_remote; }
    FileOpsController &fileOps() { return *m_fileOps; }
    LaunchController &launches() { return *m_launches; }

    // Every window exists and the main window is shown: selection auto-play
    // and the automatic start may act from now on.
    void setAppReady();

    // The status-bar text shown when no hint is active.
    QString IdleStatusText;

Q_SIGNALS:
    // Emitted when the window has been shown and activated for the first time.
    void activatedFirstTime();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void composeView(CommandTable &commands);
    void composeBrowse(CommandTable &commands);
    void composeSearch(CommandTable &commands);
    void composePlayer(CommandTable &commands);
    void composeFileOps(CommandTable &commands);
    void composeOptionsAndConsole(CommandTable &commands);
    void composeDesktop(CommandTable &commands);
    void collectWindowSettings();
    void collectSettings();
    void applyWindowState();
    void placeWindow();

    StartContext m_context;
    Settings &m_settings;
    std::unique_ptr<MainWindowUi> m_ui;
    std::unique_ptr<CommandTable> m_commands;
    ViewController *m_view = nullptr;
    HintController *m_hints = nullptr;
    BrowseController *m_browse = nullptr;
    HistoryController *m_history = nullptr;
    FindController *m_find = nullptr;
    FavoritesController *m_favorites = nullptr;
    media::MediaDevice *m_mediaPlayer = nullptr;
    std::unique_ptr<FileListPlayList> m_playList;
    PlayerController *m_player = nullptr;
    PlayerVolume *m_volume = nullptr;
    std::unique_ptr<ResumePositions> m_resume;
    VolumePopup *m_volumePopup = nullptr;
    RemotePlayer *m_remote = nullptr;
    std::unique_ptr<CdDescriptionFile> m_cdDescriptions;
    TAviWin *m_videoWindow = nullptr;
    MediaViewsController *m_views = nullptr;
    FileOpsController *m_fileOps = nullptr;
    media::MediaLayer *m_mediaLayer = nullptr; // the console's command strings
    OptionsController *m_options = nullptr;
    ConsoleController *m_console = nullptr;
    LaunchController *m_launches = nullptr;
    AboutWindow *m_about = nullptr; // made when first asked for
    bool m_activated = false;
    bool m_skipExitQuestion = false;
};

} // namespace sonavex
