/*
 * Builds and runs the main window. The constructor sets up the generated UI, then creates one
 * controller per area in a fixed order, and each controller binds its commands by name into one
 * shared CommandTable that menu items, tool buttons and shortcuts run. Later areas are handed
 * earlier ones: the player connects to browse and history, file operations and options call the
 * player, and the desktop parts wrap player, browse, find and file operations. FormCreate then
 * restores controls and geometry from the settings, and setVideoWindow adds the media views
 * afterwards. Closing collects and saves the settings and closes the playback device.
 */
#include "app/MusicForm.h"

#include "app/AboutWindow.h"
#include "app/ErrorDisplay.h"
#include "app/StartupTrace.h"
#include "app/desktop/CoverArt.h"
#include "app/desktop/RemotePlayer.h"
#include "app/drops/ExternalDropController.h"
#include "app/drops/LaunchController.h"
#include "app/view/HintController.h"
#include "app/view/StartupView.h"
#include "app/view/ViewController.h"
#include "app/window/MainWindowCommands.h"
#include "app/window/MainWindowUi.h"
#include "app/window/StatusLine.h"
#include "browse/BrowseController.h"
#include "browse/DirectoryListBox.h"
#include "browse/FileListBox.h"
#include "controls/ComboBox98.h"
#include "controls/FlashLabel.h"
#include "core/CommandTable.h"
#include "fileops/FileOpsController.h"
#include "options/ConsoleController.h"
#include "options/OptionsController.h"
#include "platform/Prompt.h"
#include "platform/SettingsStore.h"
#include "platform/media/AudioDiscFolders.h"
#include "platform/media/LazyMediaDevice.h"
#include "platform/media/MediaLayer.h"
#include "player/CdDescriptionFile.h"
#include "player/FileListPlayList.h"
#include "player/MediaViewsController.h"
#include "player/PlayModes.h"
#include "player/PlayerController.h"
#include "player/PlayerWidgets.h"
#include "player/PositionDisplay.h"
#include "player/resume/ResumePositions.h"
#include "player/video/AviWin.h"
#include "player/volume/PlayerVolume.h"
#include "player/volume/VolumePopup.h"
#include "search/FavoritesController.h"
#include "search/FindController.h"
#include "search/FindForm.h"
#include "search/History.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace sonavex {

namespace {
// Shown only in FormActivate, and only when the settings mark the first run.
const QString WelcomeText = QStringLiteral(
    "Congratulations! Today, you have the best media files explorer! With this program you can to play any "
    "musical files (WAV, MIDI, RMI), play Video files (AVI, MPG, VideoCD), play CD audio disks and view some "
    "graphics files (JPeg, Gif, Bmp, WMF, ICO). Sonavex provide a powerful easy to use user interface. "
    "Important features are: AutoPlay, AutoPlayNext, Repeat or Intro play modes and many others. Use F9 key "
    "to configure Sonavex. \nYou may to COPY/MOVE/RENAME or DELETE files with classical keys (F5, F6, F7, "
    "F8) or with Drag'n'drop operations.\nThanks for choosing Sonavex!\nHave fun!");

// Gives the texts of all items in index order, or an empty list for an empty box; used to save the
// favourites.
QStringList itemTexts(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts.append(box->itemText(i));
    return texts;
}
} // namespace

// m_ui and m_commands are made in the initializer list because setupUi and every compose step
// below use them.
TMusicForm::TMusicForm(StartContext context, QWidget *parent)
    : QMainWindow(parent), m_context(context), m_settings(context.settings),
      m_ui(std::make_unique<MainWindowUi>()), m_commands(std::make_unique<CommandTable>())
{
    setObjectName(QStringLiteral("MusicForm"));
    HintController::installLook();
    m_ui->setupUi(this);

    // One controller per area, each binding its own commands.
    CommandTable &commands = *m_commands;
    // m_browse must exist before search, player and desktop, m_history before the player connects
    // to it, and m_player before file operations and options, whose callbacks call it.
    composeView(commands);
    composeBrowse(commands);
    composeSearch(commands);
    composePlayer(commands);
    composeFileOps(commands);
    composeOptionsAndConsole(commands);
    composeDesktop(commands);
    // Menu items, tool buttons and shortcuts run their commands by name.
    connectCommands(*m_ui, this, commands);

    // Runs last, because it restores state through the browse, history, player and options
    // controllers made above.
    FormCreate();
}

void TMusicForm::composeView(CommandTable &commands)
{
    m_view = new ViewController(*m_ui, this);
    m_hints = new HintController(m_settings, IdleStatusText, *m_ui, this);
    m_view->bind(commands);
}

void TMusicForm::composeBrowse(CommandTable &commands)
{
    m_browse = new BrowseController(m_settings,
                                    {.left = m_ui->leftPane(),
                                     .right = m_ui->rightPane(),
                                     .filterBox = m_ui->filterBox,
                                     .selectedFileField = m_ui->selectedFileField,
                                     .favoritesBox = m_ui->favoritesBox,
                                     .Window = this},
                                    this);
    // Takes the browse controller by reference, so it is made after it.
    m_history = new HistoryController({.historyList = m_ui->historyList,
                                       .leftPages = m_ui->leftPages,
                                       .leftPage = m_ui->leftPage,
                                       .historyPage = m_ui->historyPage,
                                       .left = m_ui->leftPane()},
                                      *m_browse, this);
    m_browse->bind(commands);
    m_history->bind(commands);
}

void TMusicForm::composeSearch(CommandTable &commands)
{
    m_find = new FindController({.filterBox = m_ui->filterBox,
                                 .left = m_ui->leftPane(),
                                 .right = m_ui->rightPane()},
                                this);
    m_favorites = new FavoritesController({.favoritesBox = m_ui->favoritesBox,
                                           .left = m_ui->leftPane(),
                                           .Browse = m_browse,
                                           .Window = this},
                                          this);
    // Made on the first Find, with the histories loaded at start.
    m_find->setDialogMaker([this] {
        // Built on the first Find and then kept; the saved histories are loaded into it at that
        // point.
        auto *find = new TFindForm(this);
        find->setHistories(m_context.lists.FindMask, m_context.lists.FindPath);
        return find;
    });
    m_find->bind(commands);
    m_favorites->bind(commands);
}

void TMusicForm::composePlayer(CommandTable &commands)
{
    m_mediaPlayer = new media::LazyMediaDevice({}, this);
    m_mediaPlayer->setObjectName(QStringLiteral("MediaPlayer"));
    // The play list works on the left file list and the selected-file field; it is owned here and
    // lent to the player and the desktop remote.
    m_playList = std::make_unique<FileListPlayList>(*m_ui->leftFiles, *m_ui->selectedFileField);
    const PlayerWidgets widgets{.positionBar = m_ui->positionBar,
        .timeDisplay = m_ui->timeDisplay,
        .positionPanel = m_ui->positionPanel,
        .deviceTypeBox = m_ui->deviceTypeBox,
        .positionTimer = m_ui->positionTimer,
        .openDelayTimer = m_ui->openDelayTimer,
        .introTimer = m_ui->introTimer,
        .skipBadTimer = m_ui->skipBadTimer,
        .slideTimer = m_ui->slideTimer,
        .autoStartTimer = m_ui->autoStartTimer,
        .continuousButton = m_ui->continuousButton,
        .introButton = m_ui->introButton,
        .shuffleButton = m_ui->shuffleButton,
        .reverseButton = m_ui->reverseButton,
        .repeatOneButton = m_ui->repeatOneButton,
        .continuousAction = m_ui->continuousAction,
        .repeatOneAction = m_ui->repeatOneAction,
        .introAction = m_ui->introAction,
        .shuffleAction = m_ui->shuffleAction,
        .reverseAction = m_ui->reverseAction,
        .timeElapsedAction = m_ui->timeElapsedAction,
        .timeRemainingAction = m_ui->timeRemainingAction};
    m_player = new PlayerController(m_settings, *m_mediaPlayer, *m_playList, widgets, this);
    // The CD description file lies beside the settings file.
    m_cdDescriptions = std::make_unique<CdDescriptionFile>(
        QFileInfo(platform::IniSettingsStore::defaultPath()).dir().filePath(QStringLiteral("cdplayer.ini")),
        *m_mediaPlayer);
    // The description file sits in the settings folder, so a settings file /cfg/app.ini gives
    // /cfg/cdplayer.ini; it is owned here and lent to the player.
    m_player->setCdDescriptions(m_cdDescriptions.get());
    // Maps a media file to the device of the audio disc folder that holds it.
    m_player->setCdDriveOf([](const QString &file) { return media::audioDiscFolders().deviceFor(file); });
    m_resume = std::make_unique<ResumePositions>(ResumePositions::defaultFile());
    m_player->setResumePositions(m_resume.get());
    // Uses the same device as the player, and restore sets the level from the settings at once.
    m_volume = new PlayerVolume(m_settings, *m_mediaPlayer, this);
    m_volume->restore();
    m_volume->watchWheel(m_ui->timeDisplay);

    PlayerController *p = m_player;
    // The numbered handlers match the timers in order: position 1, open delay 2, intro 3, skip bad
    // 4, slide 5, automatic start 6.
    connect(m_ui->positionTimer, &QTimer::timeout, p, &PlayerController::Timer1Timer);
    connect(m_ui->openDelayTimer, &QTimer::timeout, p, &PlayerController::Timer2Timer);
    connect(m_ui->introTimer, &QTimer::timeout, p, &PlayerController::Timer3Timer);
    connect(m_ui->skipBadTimer, &QTimer::timeout, p, &PlayerController::Timer4Timer);
    connect(m_ui->slideTimer, &QTimer::timeout, p, &PlayerController::Timer5Timer);
    connect(m_ui->autoStartTimer, &QTimer::timeout, p, &PlayerController::Timer6Timer);
    // Fires on every text change of the field, including changes made by code, not only on typing.
    connect(m_ui->selectedFileField, &QLineEdit::textChanged, p, &PlayerController::SelectionAutoPlay);
    connect(m_ui->deviceTypeBox, &QComboBox::activated, p, &PlayerController::ComboBox1Change);
    connect(m_browse, &BrowseController::playRequested, p, &PlayerController::PlayBtnClick);
    // The player is told while a drag from the left list is in progress.
    connect(m_ui->leftFiles, &FileListBox::dragStarted, p, [p] { p->setDragging(true); });
    connect(m_ui->leftFiles, &FileListBox::dragEnded, p, [p] { p->setDragging(false); });
    // Each opened file goes into the history, which composeBrowse has already made.
    connect(p, &PlayerController::fileOpened, m_history, &HistoryController::recordOpened);

    // Caption, status text and close requests from the player go straight to the window and its
    // status line.
    connect(p, &PlayerController::captionChanged, this, &QWidget::setWindowTitle);
    connect(p, &PlayerController::idleStatusTextChanged, this, [this](const QString &text) { IdleStatusText = text; });
    connect(p, &PlayerController::statusTextChanged, m_ui->statusLine, &StatusLine::setSimpleText);
    connect(p, &PlayerController::closeRequested, this, &QWidget::close);
    // The disc list is replaced as a whole with each new listing.
    connect(p, &PlayerController::discListed, m_ui->discList, [this](const QStringList &lines) {
        m_ui->discList->clear();
        m_ui->discList->addItems(lines);
    });

    // The player binds its own commands. The two bound next also need the left pane: the pop-up
    // enables eject only while the device type is CD audio, and a successful eject moves the left
    // folders to drive C.
    m_player->bind(commands);
    // The eject item reaches into the left pane and the pop-up menu.
    commands.bind(QStringLiteral("PopupMenu1Popup"),
                  [this] { m_ui->ejectAction->setEnabled(m_player->deviceTypeIsCdAudio()); });
    commands.bind(QStringLiteral("EjectCDdisk1Click"), [this] {
        if (m_player->EjectCDdisk1Click())
            m_ui->leftFolders->setDrive(QChar(u'C'));
    });
}

void TMusicForm::composeFileOps(CommandTable &commands)
{
    // File commands stop or close playback through these callbacks, so m_player must already
    // exist.
    m_fileOps = new FileOpsController(m_settings,
                                      {.left = m_ui->leftPane(),
                                       .right = m_ui->rightPane(),
                                       .PlayButton = m_ui->playButton,
                                       .Window = this,
                                       .stopPlayback = [this] { m_player->StopBtnClick(); },
                                       .closePlayback = [this] { m_player->closeForFileCommand(); }},
                                      this);
    connect(m_fileOps, &FileOpsController::statusTextChanged, m_ui->statusLine, &StatusLine::setSimpleText);
    m_fileOps->bind(commands);
}

void TMusicForm::composeOptionsAndConsole(CommandTable &commands)
{
    m_options = new OptionsController(
        {.settings = m_settings,
         .window = this,
         .leftFolders = m_ui->leftFolders,
         .rightFolders = m_ui->rightFolders,
         .leftPages = m_ui->leftPages,
         .consolePage = m_ui->consolePage,
         .applyTimerIntervals = [this] { m_player->applyTimerIntervals(); },
         .applyPictureOptions =
             [this] {
                 // m_views is null until setVideoWindow, which applies the picture options itself;
                 // before then this callback does nothing.
                 if (m_views)
                     m_views->applyImageOptions();
             },
         .applyAudioOptions =
             [this] {
                 // The volume is stored before the options are shown and restored after the audio
                 // options are applied.
                 m_player->applyAudioOptions();
                 m_volume->restore();
             },
         .beforeOptions = [this] { m_volume->store(); },
         .setLeftDragMode = [this](bool automatic) { m_browse->setLeftDragMode(automatic); },
         .setLeftDragOut = [this](bool out) { m_browse->setLeftDragOut(out); },
         .showVolumePopup =
             [this] {
                 // The pop-up is made on first use and then kept, as a child of the window.
                 if (!m_volumePopup)
                     m_volumePopup = new VolumePopup(*m_volume, this);
                 QWidget *button = m_ui->volumeButton;
                 // Placed beside the volume button when that is visible, and otherwise beside the
                 // time display.
                 m_volumePopup->popUpBeside(button->isVisible() ? button : static_cast<QWidget *>(m_ui->timeDisplay));
             }},
        this);
    // A second media object, separate from m_mediaPlayer, serves the console.
    m_mediaLayer = new media::MediaLayer({}, this);
    m_console = new ConsoleController({.settings = m_settings,
                                       .layer = *m_mediaLayer,
                                       .leftPages = m_ui->leftPages,
                                       .leftPage = m_ui->leftPage,
                                       .consolePage = m_ui->consolePage,
                                       .consoleOutput = m_ui->consoleOutput,
                                       .consoleCommandLine = m_ui->consoleCommandLine},
                                      this);
    m_options->bind(commands);
    m_console->bind(commands);
}

// What the desktop reaches: its media controls, and the window's own Exit
// and "minimize all windows".
void TMusicForm::composeDesktop(CommandTable &commands)
{
    // The desktop's quit goes through quitWithoutQuestion, so it never asks for confirmation.
    m_remote = new RemotePlayer({.player = m_player, .device = m_mediaPlayer, .list = m_playList.get(),
                                 .settings = &m_settings, .timeDisplay = m_ui->timeDisplay, .positionBar = m_ui->positionBar,
                                 .positionTimer = m_ui->positionTimer, .window = this,
                                 .coverCache = mpris::coverCacheFolder(),
                                 .quit = [this] { quitWithoutQuestion(); }},
                                this);
    // Files from other programs: dropped on the window or opened by a desktop player.
    auto *drops = new ExternalDropController({.settings = &m_settings, .window = this, .browse = m_browse,
                                              .player = m_player, .find = m_find, .fileOps = m_fileOps},
                                             this);
    // URLs the desktop asks to open are played through the drop controller.
    m_remote->setUrlOpener([drops](const QUrl &url) { return drops->playUrl(url); });
    m_launches = new LaunchController({.browse = m_browse, .drops = drops, .rightPages = m_ui->rightPages,
                                       .fileListPage = m_ui->fileListPage, .fileList = m_ui->fileList},
                                      this);
    commands.bind(QStringLiteral("About1Click"), [this] {
        // Made on first use and kept for later calls; exec shows it modally.
        if (!m_about)
            m_about = new AboutWindow(this);
        m_about->exec();
    });
    commands.bind(QStringLiteral("Exit3Click"), [this] { Exit3Click(); });
    commands.bind(QStringLiteral("Minimizewindow1Click"), [this] { Minimizewindow1Click(); });
}

void TMusicForm::setAppReady() { m_player->setAppReady(true); }

// Until this runs, m_views is null and the media-view commands are unbound; the views reach the
// player only after their options are applied.
void TMusicForm::setVideoWindow(TAviWin *window)
{
    m_videoWindow = window;
    m_views = new MediaViewsController(m_settings, *m_mediaPlayer,
                                       {.rightPages = m_ui->rightPages,
                                        .videoPage = m_ui->videoPage,
                                        .viewPanel = m_ui->viewPanel,
                                        .pictureImage = m_ui->pictureImage,
                                        .gifAnimator = m_ui->gifAnimator,
                                        .videoWindow = window,
                                        .mainWindow = this},
                                       this);
    m_views->bind(*m_commands);
    // The picture view's options, as stored.
    m_views->applyImageOptions();
    m_player->setMediaViews(m_views);
}

// The child widgets go first: while they are destroyed, the controllers
// watching them still reach the parts through m_ui.
TMusicForm::~TMusicForm()
{
    // Only direct child widgets are deleted here, each with its own children. Non-widget
    // controllers are left for the base destructor, which runs after members such as m_ui are
    // gone.
    qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
}

void TMusicForm::FormCreate()
{
    // Not yet activated; the status line welcomes.
    m_activated = false;
    // Replaced by the player's idle text once the player reports one.
    IdleStatusText = WelcomeStatusText;

    // The time display's size and the hints.
    applyTimeDisplaySize(*m_ui);
    m_hints->install(this);

    // The loaded lists go into the controls that show them.
    m_ui->favoritesBox->addItems(m_context.lists.Favorites);
    m_history->setEntries(m_context.lists.History);

    // Drive tabs, drives and folders of both panes, each step guarded.
    m_browse->rebuildDriveTabs();
    m_browse->selectStartDrives();
    m_browse->restoreFolders();

    // Timer intervals and the sound levelling from the settings.
    m_player->applyTimerIntervals();
    m_player->applyAudioOptions();

    // Which tabs of the page controls are shown.
    applyPageTabs(*m_ui, m_settings);

    // Restored position and size, or centred on the screen.
    if (m_settings.RestorePos)
        move(m_settings.MainLeft, m_settings.MainTop);
    // The size is restored only when both saved values are positive, so a zero or missing size
    // keeps the layout's size.
    if (m_settings.RestoreSize && m_settings.MainWidth > 0 && m_settings.MainHeight > 0)
        resize(m_settings.MainWidth, m_settings.MainHeight);
    // Centring comes after the resize, so it uses the final size.
    if (!m_settings.RestorePos)
        placeWindow();

    // Maximized, minimized or normal, as WinStartState says.
    applyWindowState();

    // Bars shown or hidden; pane widths.
    applyPanelVisibility(*m_ui, m_settings);
    applyPaneWidths(*m_ui, m_settings);

    // Drag modes of the left list; the filter.
    m_options->applyDragModes();
    m_browse->restoreFilter();

    // Device type box; play-mode buttons and the time radio items.
    m_player->restoreDeviceType();
    m_player->restoreModeButtons();

    // The favourites box shows the left folder.
    m_browse->showLeftFolderInFavorites();

    // Automatic start, once the program is ready.
    m_player->armAutoStart();

    update();
}

void TMusicForm::placeWindow()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no primary screen, the window keeps its position.
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // Example: an available area of 1920×1040 at the origin has its centre at (959, 519) by
    // QRect's rounding, so a 600×450 window goes to (659, 294); a window larger than the area gets
    // negative values, which are clamped to 0.
    const QPoint topLeft = available.center() - QPoint(width() / 2, height() / 2);
    move(std::max(topLeft.x(), 0), std::max(topLeft.y(), 0));
}

void TMusicForm::applyWindowState()
{
    // Any value but the first three starts as last saved; there, any value
    // but maximized and minimized leaves the window normal.
    int state = m_settings.WinStartState;
    if (state != wssMaximized && state != wssMinimized && state != wssNormal)
        state = m_settings.wsLastSaved;
    if (state == wssMaximized)
        setWindowState(Qt::WindowMaximized);
    else if (state == wssMinimized)
        setWindowState(Qt::WindowMinimized);
    else
        setWindowState(Qt::WindowNoState);
}

void TMusicForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // showEvent can run more than once; the flag, cleared in FormCreate, lets FormActivate be
    // scheduled only once.
    if (!m_activated) {
        // The flag is set before the deferred call, so a second show cannot schedule FormActivate
        // again while the first paint is still pending.
        m_activated = true;
        // The window is painted before the welcome message asks anything: the
        // message's layout would otherwise hold up the window's first picture.
        startup::afterFirstPaint(this, [this] { FormActivate(); });
    }
}

void TMusicForm::FormActivate()
{
    // The left pages start on the main left page, whatever page was current before.
    m_ui->leftPages->setCurrentWidget(m_ui->leftPage);
    if (m_settings.IsFirst)
        prompt(this, QStringLiteral("Welcome to Sonavex!"), WelcomeText, PromptIcon::Exclamation, PromptButtons::Ok);
    Q_EMIT activatedFirstTime();
}

void TMusicForm::Exit3Click() { close(); }

void TMusicForm::quitWithoutQuestion()
{
    // The flag holds only during this close. close() runs closeEvent and the query at once, and
    // resetting the flag lets later closes ask again.
    m_skipExitQuestion = true;
    close();
    m_skipExitQuestion = false;
}

void TMusicForm::Minimizewindow1Click()
{
    // Every visible top-level widget is minimized, including dialogs and the video window, not
    // only this one.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->showMinimized();
    }
}

void TMusicForm::closeEvent(QCloseEvent *event)
{
    // Stay open unless the query allows closing; a failed save leaves the
    // window open and reaches the general error display.
    event->ignore();
    // event->ignore() comes first, so every early return below keeps the window open; only a query
    // that allows closing, followed by FormClose, accepts the event.
    try {
        if (!FormCloseQuery())
            return;
    } catch (const std::exception &error) {
        showError(error);
        return;
    }
    FormClose();
    event->accept();
}

bool TMusicForm::FormCloseQuery()
{
    collectWindowSettings();

    bool canClose = true;
    // Asked only when ConfirmExit is set and the close did not come from quitWithoutQuestion; a
    // false answer from the prompt keeps the window open.
    if (m_settings.ConfirmExit && !m_skipExitQuestion)
        canClose = prompt(this, QStringLiteral("Dear user,"), QStringLiteral("Do you want to quit Sonavex?"),
                          PromptIcon::Question, PromptButtons::OkCancel);

    // Saved in every case, also when the user has just cancelled.
    collectSettings();
    // A throw here reaches closeEvent, which shows it and keeps the window open.
    SaveSettings(m_context.store, m_context.noParams, m_settings, m_context.lists);
    return canClose;
}

void TMusicForm::endSession()
{
    // The device is closed before saving; nothing here asks or catches, so an error reaches the
    // caller.
    FormClose();
    collectWindowSettings();
    collectSettings();
    SaveSettings(m_context.store, m_context.noParams, m_settings, m_context.lists);
}

void TMusicForm::collectWindowSettings()
{
    // isHidden is true only for widgets hidden explicitly, so while the window is minimized or not
    // yet shown the bars still count as shown.
    m_settings.Panel1 = !m_ui->toolbar->isHidden();
    m_settings.Panel2 = !m_ui->favoritesBar->isHidden();
    m_settings.Panel3 = !m_ui->positionPanel->isHidden();
    m_settings.SecondPanel = !m_ui->rightPages->isHidden();
    m_settings.Details = m_ui->leftFiles->details();

    // The last state is recorded only when the start state says to use it; otherwise wsLastSaved
    // keeps its loaded value. Maximized is tested before minimized.
    if (m_settings.WinStartState == wssLastSaved) {
        if (isMaximized())
            m_settings.wsLastSaved = wssMaximized;
        else if (isMinimized())
            m_settings.wsLastSaved = wssMinimized;
        else
            m_settings.wsLastSaved = wssNormal;
    }
}

void TMusicForm::collectSettings()
{
    // The folders of both panes are saved as the last directory and the copy path.
    m_settings.LastDirectory = m_ui->leftFolders->directory();
    m_settings.CopyPath = m_ui->rightFolders->directory();
    m_player->storeDeviceType();
    m_volume->store();
    m_settings.Filter = m_browse->filterIndex();
    // Frame position and widget size are saved, the same measures that move() and resize() take at
    // restore.
    m_settings.MainLeft = x();
    m_settings.MainTop = y();
    m_settings.MainWidth = width();
    m_settings.MainHeight = height();
    m_settings.Dir1Width = m_ui->leftFolders->width();
    m_settings.Dir2Width = m_ui->rightFolders->width();
    m_settings.Page2Width = m_ui->rightPages->width();
    // Favourites are saved from the box's items as they stand, in their order.
    m_context.lists.Favorites = itemTexts(m_ui->favoritesBox);
    m_context.lists.History = m_history->entries();
    // Find histories are replaced only when the dialog was made; otherwise the lists keep what was
    // loaded.
    if (const TFindForm *find = m_find->dialog()) {
        m_context.lists.FindMask = find->maskHistory();
        m_context.lists.FindPath = find->pathHistory();
    }
    // Null until setVideoWindow runs; in that case the saved position stays as loaded.
    if (m_videoWindow) {
        m_settings.AviLeft = m_videoWindow->x();
        m_settings.AviTop = m_videoWindow->y();
    }
}

// Only the playback device is closed here; the callers save the settings.
void TMusicForm::FormClose() { m_player->closeDeviceForExit(); }

} // namespace sonavex
