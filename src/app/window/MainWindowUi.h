/*
 * Declares MainWindowUi, a plain struct of raw pointers to every widget, action, menu and timer of
 * the main window. All of them are null until setupUi fills them. The struct deletes nothing; the
 * objects belong to the Qt parents that setup gives them. setupUi runs private steps for each bar,
 * the client area, the timers, the menus and the keyboard order. forEachPart then pairs every
 * pointer with its component name. Callers reach parts directly by field, or as groups through
 * toolButtons, popupMenus, leftPane and rightPane.
 */
#pragma once

#include "browse/Pane.h"

#include <QList>
#include <QString>

// Forward declarations are enough because every field is a pointer; MainWindowUi.cpp includes the
// full headers it uses.
class QAction;
class QActionGroup;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMainWindow;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QScrollBar;
class QSplitter;
class QTabWidget;
class QTimer;
class QToolButton;
class QWidget;

namespace sonavex {

// The status line's text at start, and whenever no hint or playing line replaces it.
inline const QString WelcomeStatusText = QStringLiteral("Welcome to Sonavex! Press F9 to configure SX.");

// Project classes, also only declared, since they appear here as pointer fields.
class DirectoryListBox;
class FileListBox;
class FilterComboBox;
class StatusLine;
class TComboBox98;
class TDriveSet;
class TExLabel;
class TFlashLabel;
class TImage;
class TRxGIFAnimator;
class TKeloBevel;

// The main window's components, built by setupUi. Each keeps the form's
// component name as its objectName (forEachPart). Handler names of menu
// items, menus and buttons are set with setHandlerName
// (app/commands/CommandNames.h); nothing is connected to a command here.
struct MainWindowUi {
    // Top line and toolbar.
    TKeloBevel *topBevel = nullptr;
    // A 39 px frame. It is built after the lower bars, yet setupUi inserts it directly under
    // topBevel.
    QFrame *toolbar = nullptr;
    // The captioned buttons run from playButton to optionsButton in layout order. Each holds a
    // hint with its key in brackets and a handler name such as "PlayBtnClick".
    QToolButton *playButton = nullptr;
    QToolButton *pauseButton = nullptr;
    QToolButton *stopButton = nullptr;
    QToolButton *goToButton = nullptr;
    QToolButton *addFavoriteButton = nullptr;
    QToolButton *copyButton = nullptr;
    QToolButton *moveButton = nullptr;
    QToolButton *makeFolderButton = nullptr;
    QToolButton *deleteButton = nullptr;
    QToolButton *volumeButton = nullptr;
    QToolButton *findButton = nullptr;
    QToolButton *optionsButton = nullptr;
    // A 6 by 33 px raised line, placed 3 px after optionsButton, that separates the captioned
    // buttons from the toggles.
    TKeloBevel *modeSeparator = nullptr;
    // Play-mode toggles; continuousButton and repeatOneButton exclude each other.
    QToolButton *continuousButton = nullptr;
    QToolButton *repeatOneButton = nullptr;
    // Intro, shuffle and reverse are independent toggles with no link between them.
    QToolButton *introButton = nullptr;
    QToolButton *shuffleButton = nullptr;
    QToolButton *reverseButton = nullptr;

    // Favourites bar.
    QFrame *favoritesBar = nullptr;
    // Shows "&Go:". Its double-click handler name is "Configurefavorites1Click", and favoritesBox
    // is its focus control.
    TExLabel *goLabel = nullptr;
    // Editable and 220 px wide. Enter does not insert the typed text as an item, and screen
    // readers name the box "Favorite folders".
    TComboBox98 *favoritesBox = nullptr;
    // 173 px wide; its hint mentions F4.
    FilterComboBox *filterBox = nullptr;
    QComboBox *deviceTypeBox = nullptr;
    // Read-only, and hidden once setup ends.
    QLineEdit *selectedFileField = nullptr;

    // Client area: left page control.
    QFrame *clientArea = nullptr;
    QSplitter *pageSplitter = nullptr; // between leftPages and rightPages
    // Its tab bar takes focus only by click. Its pages are leftPage, historyPage and consolePage.
    QTabWidget *leftPages = nullptr;
    QWidget *leftPage = nullptr; // "Left"
    QSplitter *leftSplitter = nullptr;
    // First in the Tab chain, followed by leftFiles. Both are watched by FocusHighlight.
    DirectoryListBox *leftFolders = nullptr;
    FileListBox *leftFiles = nullptr;
    // Takes focus only by click, and any tool buttons inside it take no focus at all.
    TDriveSet *leftDrives = nullptr;
    QWidget *historyPage = nullptr; // "History"
    QListWidget *historyList = nullptr;
    QWidget *consolePage = nullptr; // "MMConsole"
    QPlainTextEdit *consoleOutput = nullptr;
    QFrame *consolePanel = nullptr;
    // Sits in the Tab chain between historyList and rightFolders, but is not watched by
    // FocusHighlight.
    TComboBox98 *consoleCommandLine = nullptr;

    // Client area: right page control.
    QTabWidget *rightPages = nullptr;
    QWidget *rightPage = nullptr; // "Right"
    QSplitter *rightSplitter = nullptr;
    DirectoryListBox *rightFolders = nullptr;
    FileListBox *rightFiles = nullptr;
    TDriveSet *rightDrives = nullptr;
    QWidget *fileListPage = nullptr; // "File list"
    // The last list in the Tab chain; favoritesBox comes after it.
    QListWidget *fileList = nullptr;
    QWidget *videoPage = nullptr; // "Video frame"
    QLabel *viewPanel = nullptr;     // shows "- view -" while pictureImage is empty
    TImage *pictureImage = nullptr;
    TRxGIFAnimator *gifAnimator = nullptr;
    QWidget *cdPage = nullptr; // "CD Audio"
    QListWidget *discList = nullptr;

    // Position bar and status line.
    QFrame *positionPanel = nullptr;
    // Holds a PositionBar with no keyboard focus, 285 px wide.
    QScrollBar *positionBar = nullptr;
    TKeloBevel *timeBevel = nullptr;
    // A child of timeBevel, placed by geometry, showing "00:00" at start. Blinking is off, with a
    // 2000 ms show and 500 ms hide period ready for when it is turned on.
    TFlashLabel *timeDisplay = nullptr;
    QFrame *statusPanel = nullptr;
    // Starts with WelcomeStatusText.
    StatusLine *statusLine = nullptr;

    // The only repeating timer; the other five are single-shot.
    QTimer *positionTimer = nullptr;
    QTimer *openDelayTimer = nullptr;
    QTimer *introTimer = nullptr;
    QTimer *skipBadTimer = nullptr;
    QTimer *slideTimer = nullptr;
    // Its 1000 ms interval is fixed in setupTimers.
    QTimer *autoStartTimer = nullptr;

    // Main menu.
    QMenuBar *mainMenu = nullptr;
    QMenu *fileMenu = nullptr;
    QAction *playAction = nullptr;
    QAction *pauseAction = nullptr;
    QAction *stopAction = nullptr;
    QAction *copyAction = nullptr;
    QAction *moveAction = nullptr;
    QAction *renameAction = nullptr;
    QAction *makeFolderAction = nullptr;
    QAction *deleteAction = nullptr;
    QAction *findAction = nullptr;
    QAction *historyAction = nullptr;
    QAction *refreshDrivesAction = nullptr;
    QAction *exitAction = nullptr;
    QMenu *viewMenu = nullptr;
    QAction *toolbarAction = nullptr;
    QAction *favoritesBarAction = nullptr;
    QAction *rightPaneAction = nullptr;
    QAction *positionBarAction = nullptr;
    QAction *detailsAction = nullptr;
    QAction *minimizeAction = nullptr;
    QAction *statusBarAction = nullptr; // hidden, no command
    QAction *allFilesAction = nullptr; // hidden from here down
    QAction *nextFilterAction = nullptr;
    QAction *previousDriveAction = nullptr;
    QAction *nextDriveAction = nullptr;
    QAction *viewPanelAction = nullptr;
    QAction *escapeAction = nullptr;
    QAction *leftFilesAction = nullptr;
    QAction *rightFilesAction = nullptr;
    QMenu *optionsMenu = nullptr;
    QAction *continuousAction = nullptr;
    QAction *repeatOneAction = nullptr;
    QAction *introAction = nullptr;
    QAction *shuffleAction = nullptr;
    QAction *reverseAction = nullptr;
    QActionGroup *timeModeGroup = nullptr; // the radio pair below
    QAction *timeElapsedAction = nullptr;
    QAction *timeRemainingAction = nullptr;
    QAction *timeSwitchAction = nullptr; // hidden
    QMenu *toolsMenu = nullptr;
    QAction *consoleAction = nullptr;
    QAction *volumeAction = nullptr;
    QAction *descriptionsAction = nullptr;
    QAction *configureFavoritesAction = nullptr;
    QAction *optionsAction = nullptr;
    QMenu *helpMenu = nullptr;
    QAction *helpContentsAction = nullptr;
    QAction *aboutAction = nullptr;

    // Pop-up menus.
    QMenu *leftFilesMenu = nullptr; // leftFiles
    QAction *leftCopyAction = nullptr;
    QAction *leftMoveAction = nullptr;
    QAction *leftRenameAction = nullptr;
    QAction *leftDeleteAction = nullptr;
    QAction *leftPlayAction = nullptr; // default
    QAction *leftPauseAction = nullptr;
    QAction *leftStopAction = nullptr;
    QAction *ejectAction = nullptr;
    QAction *leftSetFilterAction = nullptr;
    QMenu *leftFoldersMenu = nullptr; // leftFolders
    QAction *helpAction = nullptr;
    QAction *leftOptionsAction = nullptr;
    QAction *leftConfigureFavoritesAction = nullptr;
    QAction *leftExitAction = nullptr;
    QMenu *barsMenu = nullptr; // toolbar, favoritesBar, positionPanel
    QAction *barsToolbarAction = nullptr;
    QAction *barsFavoritesAction = nullptr;
    QAction *barsPositionBarAction = nullptr;
    QMenu *rightFilesMenu = nullptr; // rightFiles
    QAction *runAction = nullptr; // default
    QAction *rightCopyAction = nullptr;
    QAction *rightMoveAction = nullptr;
    QAction *rightRenameAction = nullptr;
    QAction *rightDeleteAction = nullptr;
    QAction *rightGetFolderAction = nullptr;
    QAction *rightSetFilterAction = nullptr;
    QMenu *rightFoldersMenu = nullptr; // rightFolders
    QAction *rightMakeFolderAction = nullptr;
    QAction *rightFoldersGetFolderAction = nullptr;

    // Every part with its object name: the form's component name, which
    // tests, stored window settings and styles find it by. setupUi gives
    // the names; `visit` is called as visit(part, name).
    template <typename Visit>
    void forEachPart(Visit visit) const
    {
        // setupUi calls this as its last step. Its visitor takes QObject * and calls
        // setObjectName, so every field listed here must be a QObject type and non-null by then. A
        // new field needs its own visit line, or it keeps whatever name setup gave it.
        visit(topBevel, "KeloBevel3");
        visit(toolbar, "Panel1");
        visit(playButton, "RxSpeedButton1");
        visit(pauseButton, "RxSpeedButton2");
        visit(stopButton, "RxSpeedButton3");
        visit(goToButton, "RxSpeedButton4");
        visit(addFavoriteButton, "RxSpeedButton5");
        visit(copyButton, "RxSpeedButton8");
        visit(moveButton, "RxSpeedButton9");
        visit(makeFolderButton, "RxSpeedButton10");
        visit(deleteButton, "RxSpeedButton11");
        visit(volumeButton, "RxSpeedButton6");
        visit(findButton, "RxSpeedButton16");
        visit(optionsButton, "RxSpeedButton7");
        visit(modeSeparator, "KeloBevel1");
        visit(continuousButton, "RxSpeedButton12");
        visit(repeatOneButton, "AutoRepeat");
        visit(introButton, "RxSpeedButton13");
        visit(shuffleButton, "RxSpeedButton14");
        visit(reverseButton, "RxSpeedButton15");
        visit(favoritesBar, "Panel2");
        visit(goLabel, "ExLabel2");
        visit(favoritesBox, "FavoritesBox");
        visit(filterBox, "FilterComboBox1");
        visit(deviceTypeBox, "ComboBox1");
        visit(selectedFileField, "Edit1");
        visit(clientArea, "Panel4");
        visit(pageSplitter, "Splitter3");
        visit(leftPages, "Page1");
        visit(leftPage, "TabSheet2");
        visit(leftSplitter, "Splitter2");
        visit(leftFolders, "DirectoryListBox1");
        visit(leftFiles, "FileListBox1");
        visit(leftDrives, "Drives1");
        visit(historyPage, "TabSheet5");
        visit(historyList, "HistoryList");
        visit(consolePage, "TabSheet6");
        visit(consoleOutput, "Memo1");
        visit(consolePanel, "Panel10");
        visit(consoleCommandLine, "Edit2");
        visit(rightPages, "Page2");
        visit(rightPage, "TabSheet1");
        visit(rightSplitter, "Splitter1");
        visit(rightFolders, "DirectoryListBox2");
        visit(rightFiles, "FileListBox2");
        visit(rightDrives, "Drives2");
        visit(fileListPage, "TabSheet8");
        visit(fileList, "ListBox2");
        visit(videoPage, "TabSheet3");
        visit(viewPanel, "Panel7");
        visit(pictureImage, "Image1");
        visit(gifAnimator, "RxGIFAnimator1");
        visit(cdPage, "TabSheet4");
        visit(discList, "ListBox3");
        visit(positionPanel, "Panel3");
        visit(positionBar, "ScrollBar1");
        visit(timeBevel, "KeloBevel2");
        visit(timeDisplay, "Label3");
        visit(statusPanel, "Panel5");
        visit(statusLine, "StatusBar3");
        visit(positionTimer, "Timer1");
        visit(openDelayTimer, "Timer2");
        visit(introTimer, "Timer3");
        visit(skipBadTimer, "Timer4");
        visit(slideTimer, "Timer5");
        visit(autoStartTimer, "Timer6");
        visit(mainMenu, "MainMenu1");
        visit(fileMenu, "File2");
        visit(playAction, "Playfile2");
        visit(pauseAction, "Pausefile2");
        visit(stopAction, "Stopfile2");
        visit(copyAction, "Copyfile3");
        visit(moveAction, "Movefile3");
        visit(renameAction, "Renamefile4");
        visit(makeFolderAction, "Makenewfolder2");
        visit(deleteAction, "Deletefile3");
        visit(findAction, "Findfiles2");
        visit(historyAction, "History2");
        visit(refreshDrivesAction, "Refreshdrives2");
        visit(exitAction, "Exit1");
        visit(viewMenu, "View2");
        visit(toolbarAction, "Toolbar1");
        visit(favoritesBarAction, "Favourites1");
        visit(rightPaneAction, "PageTwo1");
        visit(positionBarAction, "mScrollbar1");
        visit(detailsAction, "Details1");
        visit(minimizeAction, "MinimizeSX1");
        visit(statusBarAction, "Statusbar1");
        visit(allFilesAction, "allfilter2");
        visit(nextFilterAction, "nextfilter2");
        visit(previousDriveAction, "chdrive3");
        visit(nextDriveAction, "chdrive21");
        visit(viewPanelAction, "viewpanel2");
        visit(escapeAction, "stopgraphics2");
        visit(leftFilesAction, "leftpanel1");
        visit(rightFilesAction, "rightpanel1");
        visit(optionsMenu, "Options4");
        visit(continuousAction, "Continuous1");
        visit(repeatOneAction, "Repeatoneitem1");
        visit(introAction, "Introduction1");
        visit(shuffleAction, "Shuffle1");
        visit(reverseAction, "Reverseorder1");
        // An action group, renamed like the widgets and actions.
        visit(timeModeGroup, "TimeMode");
        visit(timeElapsedAction, "Timeelapsed1");
        visit(timeRemainingAction, "Timeestimated1");
        visit(timeSwitchAction, "timswitch1");
        visit(toolsMenu, "Tools2");
        visit(consoleAction, "MultimediaConsole1");
        visit(volumeAction, "Volumecontrol2");
        visit(descriptionsAction, "Descriptions2");
        visit(configureFavoritesAction, "Configurefavorites4");
        visit(optionsAction, "Options5");
        visit(helpMenu, "Help2");
        visit(helpContentsAction, "Context1");
        visit(aboutAction, "About4");
        visit(leftFilesMenu, "PopupMenu1");
        visit(leftCopyAction, "Copyfile1");
        visit(leftMoveAction, "Movefile1");
        visit(leftRenameAction, "Renamefile1");
        visit(leftDeleteAction, "Deletefile1");
        visit(leftPlayAction, "Play1");
        visit(leftPauseAction, "Pause1");
        visit(leftStopAction, "Stop1");
        visit(ejectAction, "EjectCDdisk1");
        visit(leftSetFilterAction, "Setfilter1");
        visit(leftFoldersMenu, "PopupMenu2");
        visit(helpAction, "Help1");
        visit(leftOptionsAction, "Options2");
        visit(leftConfigureFavoritesAction, "Configurefavorites1");
        visit(leftExitAction, "Exit2");
        visit(barsMenu, "PopupMenu4");
        visit(barsToolbarAction, "Toolbar2");
        visit(barsFavoritesAction, "Favourites2");
        visit(barsPositionBarAction, "Scrollbar2");
        visit(rightFilesMenu, "PopupMenu5");
        visit(runAction, "Run1");
        visit(rightCopyAction, "Copy1");
        visit(rightMoveAction, "Move1");
        visit(rightRenameAction, "Renamefile3");
        visit(rightDeleteAction, "Delete1");
        visit(rightGetFolderAction, "Getthisdirectory1");
        visit(rightSetFilterAction, "Setfilter2");
        visit(rightFoldersMenu, "PopupMenu6");
        visit(rightMakeFolderAction, "Createdirectory1");
        visit(rightFoldersGetFolderAction, "Getthisdirectory2");
    }

    // Builds everything on `form` at the design size.
    void setupUi(QMainWindow *form);

    // Every tool button and play-mode button, left to right.
    QList<QToolButton *> toolButtons() const;
    // The pop-up menus, in number order.
    QList<QMenu *> popupMenus() const;
    // leftDrives, leftFolders, leftFiles; rightDrives, rightFolders, rightFiles.
    Pane leftPane() const;
    Pane rightPane() const;

private:
    // Called after setupStatusLine; setupUi then inserts its frame at column index 1.
    void setupToolbar(QWidget *parent);
    void setupFavouritesBar(QWidget *parent);
    // Must run before setupKeyboardOrder, which chains and dereferences the panes and page
    // controls.
    void setupClientArea(QWidget *parent);
    void setupLeftPages();
    void setupRightPages();
    void setupPositionBar(QWidget *parent);
    void setupStatusLine(QWidget *parent);
    // Parents all six timers to the form and sets only autoStartTimer's interval.
    void setupTimers(QMainWindow *form);
    void setupMainMenu(QMainWindow *form);
    void setupPopupMenus(QMainWindow *form);
    // Needs leftPages and rightPages to be non-null, since it reads their tab bars.
    void setupKeyboardOrder(QMainWindow *form);
};

} // namespace sonavex
