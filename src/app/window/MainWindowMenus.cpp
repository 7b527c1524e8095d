// The main menu and the pop-up menus of the main window.
#include "app/window/MainWindowUi.h"

#include "app/commands/CommandNames.h"
#include "browse/DirectoryListBox.h"
#include "browse/FileListBox.h"

#include <QActionGroup>
#include <QFrame>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace sonavex {
namespace {

// Shortcuts are dispatched by ShortcutDispatcher, never by Qt's own
// shortcut map: the key is set for the menus to show it (and for screen
// readers), in a context that never fires by itself.
QAction *item(QMenu *menu, const QString &caption, const QString &hint, const QKeySequence &key,
              const char *handler)
{
    // The action is a child of its menu, so the menu owns and deletes it.
    auto *action = new QAction(caption, menu);
    // The status tip is the hint that shows in the status line while the item is highlighted.
    action->setStatusTip(hint);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetShortcut);
    // Keeps the key text beside the caption in context menus as well as in the menu bar.
    action->setShortcutVisibleInContextMenu(true);
    // The handler name is how the command binder later finds which command this item runs.
    setHandlerName(action, QLatin1String(handler));
    menu->addAction(action);
    return action;
}

// Not shown in the menu; its key still works.
QAction *hiddenItem(QMenu *menu, const QString &caption, const QKeySequence &key, const char *handler)
{
    // A hidden item has no hint; only its key and handler matter.
    QAction *action = item(menu, caption, QString(), key, handler);
    action->setVisible(false);
    return action;
}

QAction *checkItem(QMenu *menu, const QString &caption, const QString &hint, const QKeySequence &key,
                   const char *handler)
{
    QAction *action = item(menu, caption, hint, key, handler);
    // Only the check box is turned on here; the handlers set the check state.
    action->setCheckable(true);
    return action;
}

QMenu *menu(QMenuBar *bar, const QString &caption, const QString &hint, const char *handler)
{
    // The menu is a child of the bar, which owns it.
    auto *m = new QMenu(caption, bar);
    // The hint goes on the menu's own action, so highlighting the title in the bar shows it in the
    // status line.
    m->menuAction()->setStatusTip(hint);
    // This handler runs for the menu as a whole, such as View1Click, which refreshes the View
    // menu's check marks.
    setHandlerName(m, QLatin1String(handler));
    bar->addMenu(m);
    return m;
}


// Builds a one-key sequence with no modifier, such as F5.
QKeySequence key(Qt::Key k)
{
    return QKeySequence(QKeyCombination(k));
}

// Builds a sequence of one modifier and one key, such as Ctrl+P.
QKeySequence key(Qt::KeyboardModifier modifier, Qt::Key k)
{
    return QKeySequence(QKeyCombination(modifier, k));
}

// Short names for the modifiers in the item tables below.
constexpr auto Ctrl = Qt::ControlModifier;
constexpr auto Alt = Qt::AltModifier;
constexpr auto Shift = Qt::ShiftModifier;

} // namespace

void MainWindowUi::setupMainMenu(QMainWindow *form)
{
    // The menu bar is a child of the form, and setMenuBar places it at the top of the main window.
    mainMenu = new QMenuBar(form);
    form->setMenuBar(mainMenu);
    // An empty key sequence: items given `none` have no shortcut.
    const QKeySequence none;

    // The "&" marks the mnemonic letter of each caption.
    fileMenu = menu(mainMenu, "&File", "File operations", "");
    // Play has no key here; it is also the default item of the left file pop-up menu.
    playAction = item(fileMenu, "&Play file", "Play selected file", none, "PlayBtnClick");
    pauseAction = item(fileMenu, "Pa&use file", "Pause", key(Ctrl, Qt::Key_P), "PauseBtnClick");
    stopAction = item(fileMenu, "&Stop file", "Stop playing and close the file", key(Ctrl, Qt::Key_S),
                     "StopBtnClick");
    fileMenu->addSeparator();
    copyAction = item(fileMenu, "&Copy file...", "Copy selected file to another location",
                     key(Qt::Key_F5), "CopyBtnClick");
    moveAction = item(fileMenu, "&Move file...", "Move selected file to another location",
                     key(Qt::Key_F6), "MoveBtnClick");
    renameAction = item(fileMenu, "&Rename file...", "Rename the file", key(Shift, Qt::Key_F6),
                       "Renamefile1Click");
    makeFolderAction = item(fileMenu, "Make &new folder...", "Create a new folder", key(Qt::Key_F7),
                          "NewBtnClick");
    deleteAction = item(fileMenu, "&Delete file...", "Delete selected file (to recycle bin)",
                       key(Qt::Key_F8), "DelBtnClick");
    fileMenu->addSeparator();
    findAction = item(fileMenu, "Find files...", "Find files dialog", key(Alt, Qt::Key_F7),
                      "Findfiles1Click");
    historyAction = item(fileMenu, "History...", "Show history list", key(Alt, Qt::Key_F8), "History1Click");
    refreshDrivesAction = item(fileMenu, "Refresh drives", "Refresh drive tabs", key(Ctrl, Qt::Key_F5),
                          "Refreshdrives1Click");
    fileMenu->addSeparator();
    exitAction = item(fileMenu, "E&xit", "Exit Sonavex", key(Alt, Qt::Key_X), "Exit3Click");

    // View1Click runs as this menu opens, so the check marks below show the bars' real state.
    viewMenu = menu(mainMenu, "&View", "View options", "View1Click");
    // Ctrl+1, Ctrl+2 and Ctrl+4 are also set on the bars pop-up menu's items, which run the same
    // handlers.
    toolbarAction = checkItem(viewMenu, "&Toolbar", "Toolbar visible", key(Ctrl, Qt::Key_1), "Toolbar1Click");
    favoritesBarAction = checkItem(viewMenu, "&Favorites", "Favorites bar visible", key(Ctrl, Qt::Key_2),
                            "Favourites1Click");
    rightPaneAction = checkItem(viewMenu, "Second &Panel", "Right panel visible", key(Ctrl, Qt::Key_3),
                         "Pagetwo1Click");
    positionBarAction = checkItem(viewMenu, "Scroll&bar", "Scroll bar visible", key(Ctrl, Qt::Key_4),
                            "mScrollbar1Click");
    // Details has no key; it is reached only through the menu.
    detailsAction = checkItem(viewMenu, "&Details", "Titles, artists, albums and lengths in the left file list",
                              QKeySequence(), "Details1Click");
    // Hidden, with an empty handler name, so only its key is kept.
    statusBarAction = hiddenItem(viewMenu, "&Statusbar", key(Ctrl, Qt::Key_5), "");
    viewMenu->addSeparator();
    minimizeAction = item(viewMenu, "&Minimize SX", "Minimize window to task bar", key(Alt, Qt::Key_M),
                       "Minimizewindow1Click");
    // The hidden items from here on exist only for their keys; they are never shown in the menu.
    allFilesAction = hiddenItem(viewMenu, "all filter", key(Qt::Key_F11), "allfilter1Click");
    nextFilterAction = hiddenItem(viewMenu, "next filter", key(Qt::Key_F4), "nextfilter1Click");
    previousDriveAction = hiddenItem(viewMenu, "chdrive", key(Ctrl, Qt::Key_Left), "chdrive1Click");
    nextDriveAction = hiddenItem(viewMenu, "chdrive2", key(Ctrl, Qt::Key_Right), "chdrive2Click");
    viewPanelAction = hiddenItem(viewMenu, "viewpanel", key(Ctrl, Qt::Key_Q), "viewpanel1Click");
    // Escape runs the same handler as Stop file.
    escapeAction = hiddenItem(viewMenu, "stopgraphics", key(Qt::Key_Escape), "StopBtnClick");
    leftFilesAction = hiddenItem(viewMenu, "leftpanel", key(Ctrl, Qt::Key_F1), "leftpanel1Click");
    rightFilesAction = hiddenItem(viewMenu, "rightpanel", key(Ctrl, Qt::Key_F2), "rightpanel1Click");

    // Mode1Click runs for the Options menu as a whole.
    optionsMenu = menu(mainMenu, "&Options", "Sonavex mode", "Mode1Click");
    continuousAction = checkItem(optionsMenu, "&Continuous play",
                            "Continuous playing files - after last play first", key(Ctrl, Qt::Key_C),
                            "Continuous1Click");
    repeatOneAction = checkItem(optionsMenu, "Repeat one item", "Repeat one item from list",
                               key(Ctrl, Qt::Key_L), "Repeatoneitem1Click");
    optionsMenu->addSeparator();
    introAction = checkItem(optionsMenu, "&Introduction play", "Introducing every file",
                              key(Ctrl, Qt::Key_I), "Introduction1Click");
    shuffleAction = checkItem(optionsMenu, "&Shuffle", "Shuffle mode", key(Ctrl, Qt::Key_F), "Shuffle1Click");
    reverseAction = checkItem(optionsMenu, "&Reverse order", "Play files in reverse order",
                              key(Ctrl, Qt::Key_E), "Reverseorder1Click");
    optionsMenu->addSeparator();
    // ExclusiveOptional keeps at most one of the two time modes checked but also lets both be
    // unchecked.
    timeModeGroup = new QActionGroup(optionsMenu);
    timeModeGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    timeElapsedAction = checkItem(optionsMenu, "Time elapsed", "Show elapsed time", none,
                             "Timeelapsed1Click");
    timeRemainingAction = checkItem(optionsMenu, "Time remaining", "Show remaining time", none,
                               "Timeestimated1Click");
    timeModeGroup->addAction(timeElapsedAction);
    timeModeGroup->addAction(timeRemainingAction);
    // Elapsed time is checked at start-up.
    timeElapsedAction->setChecked(true);
    // Ctrl+T reuses the handler named Label3DblClick.
    timeSwitchAction = hiddenItem(optionsMenu, "timswitch", key(Ctrl, Qt::Key_T), "Label3DblClick");

    toolsMenu = menu(mainMenu, "&Tools", "Tools menu", "");
    consoleAction = item(toolsMenu, "Multimedia &Console", "Show multimedia console",
                              key(Qt::Key_F12), "console1Click");
    volumeAction = item(toolsMenu, "&Volume control", "Show volume control panel",
                          key(Ctrl, Qt::Key_V), "VolumeBtnClick");
    toolsMenu->addSeparator();
    // Descriptions has a key but an empty handler name.
    descriptionsAction = item(toolsMenu, "Descriptions...", "Edit the files descriptions",
                         key(Shift, Qt::Key_F9), "");
    configureFavoritesAction = item(toolsMenu, "Configure favorites...", "Edit favorites",
                               key(Alt, Qt::Key_F9), "Configurefavorites1Click");
    optionsAction = item(toolsMenu, "&Options...", "Preferences", key(Qt::Key_F9), "Options1Click");

    helpMenu = menu(mainMenu, "&Help", "Help menu", "");
    // F1 runs Context1Click here and also in the left folders pop-up menu.
    helpContentsAction = item(helpMenu, "Context", "Show help", key(Qt::Key_F1), "Context1Click");
    aboutAction = item(helpMenu, "&About...", "About Sonavex", key(Alt, Qt::Key_F1), "About1Click");
}

void MainWindowUi::setupPopupMenus(QMainWindow *form)
{
    const QKeySequence none;

    // Pop-up menus are children of the form, which owns them.
    leftFilesMenu = new QMenu(form);
    // PopupMenu1Popup runs each time this menu pops up.
    setPopupHandlerName(leftFilesMenu, QStringLiteral("PopupMenu1Popup"));
    leftCopyAction = item(leftFilesMenu, "&Copy file...", "", key(Qt::Key_F5), "CopyBtnClick");
    leftMoveAction = item(leftFilesMenu, "&Move file...", "", key(Qt::Key_F6), "MoveBtnClick");
    leftRenameAction = item(leftFilesMenu, "&Rename file...", "", key(Shift, Qt::Key_F6),
                       "Renamefile1Click");
    leftDeleteAction = item(leftFilesMenu, "&Delete file...", "", key(Qt::Key_F8), "DelBtnClick");
    leftFilesMenu->addSeparator();
    leftPlayAction = item(leftFilesMenu, "&Play", "", none, "PlayBtnClick");
    // The default action is drawn in bold.
    leftFilesMenu->setDefaultAction(leftPlayAction);
    leftPauseAction = item(leftFilesMenu, "Pa&use", "", key(Ctrl, Qt::Key_P), "PauseBtnClick");
    leftStopAction = item(leftFilesMenu, "&Stop", "", key(Ctrl, Qt::Key_S), "StopBtnClick");
    ejectAction = item(leftFilesMenu, "&Eject CD disk", "", key(Ctrl, Qt::Key_J),
                        "EjectCDdisk1Click");
    leftFilesMenu->addSeparator();
    leftSetFilterAction = item(leftFilesMenu, "Set &filter...", "", key(Alt, Qt::Key_F5), "Setfilter1Click");
    // Ties this menu to the left file list as its context menu.
    attachPopupMenu(leftFiles, leftFilesMenu);

    // This menu has no pop-up handler name; its items do not change state.
    leftFoldersMenu = new QMenu(form);
    helpAction = item(leftFoldersMenu, "&Help", "", key(Qt::Key_F1), "Context1Click");
    leftOptionsAction = item(leftFoldersMenu, "&Options...", "", key(Qt::Key_F9), "Options1Click");
    leftConfigureFavoritesAction = item(leftFoldersMenu, "Configure favorites...", "",
                               key(Alt, Qt::Key_F9), "Configurefavorites1Click");
    leftFoldersMenu->addSeparator();
    leftExitAction = item(leftFoldersMenu, "E&xit", "", key(Alt, Qt::Key_X), "Exit3Click");
    attachPopupMenu(leftFolders, leftFoldersMenu);

    // One bars menu serves all three bars; PopupMenu4Popup refreshes its check marks before it
    // shows.
    barsMenu = new QMenu(form);
    setPopupHandlerName(barsMenu, QStringLiteral("PopupMenu4Popup"));
    barsToolbarAction = checkItem(barsMenu, "&Toolbar", "", key(Ctrl, Qt::Key_1), "Toolbar1Click");
    barsFavoritesAction = checkItem(barsMenu, "Favorites", "", key(Ctrl, Qt::Key_2), "Favourites1Click");
    barsPositionBarAction = checkItem(barsMenu, "&Scrollbar", "", key(Ctrl, Qt::Key_4), "mScrollbar1Click");
    // The same menu object is attached to each of the three bars.
    for (QWidget *owner : {static_cast<QWidget *>(toolbar), static_cast<QWidget *>(favoritesBar),
                           static_cast<QWidget *>(positionPanel)})
        attachPopupMenu(owner, barsMenu);

    rightFilesMenu = new QMenu(form);
    // Return runs Run1Click and is the menu's default action. The right list's items use handlers
    // of their own (Copy1Click, Move1Click and so on), not the left list's button handlers.
    runAction = item(rightFilesMenu, "&Start this", "", key(Qt::Key_Return), "Run1Click");
    rightFilesMenu->setDefaultAction(runAction);
    rightFilesMenu->addSeparator();
    rightCopyAction = item(rightFilesMenu, "&Copy file...", "", key(Qt::Key_F5), "Copy1Click");
    rightMoveAction = item(rightFilesMenu, "&Move file...", "", key(Qt::Key_F6), "Move1Click");
    rightRenameAction = item(rightFilesMenu, "&Rename file...", "", key(Shift, Qt::Key_F6),
                       "Renamefile3Click");
    rightDeleteAction = item(rightFilesMenu, "&Delete file...", "", key(Qt::Key_F8), "Delete1Click");
    rightFilesMenu->addSeparator();
    rightGetFolderAction = item(rightFilesMenu, "&Get this directory", "", key(Alt, Qt::Key_F2),
                             "Getthisdirectory1Click");
    // Alt+F6 here, while the left list's filter item is Alt+F5.
    rightSetFilterAction = item(rightFilesMenu, "Set &filter...", "", key(Alt, Qt::Key_F6), "Setfilter2Click");
    attachPopupMenu(rightFiles, rightFilesMenu);

    rightFoldersMenu = new QMenu(form);
    // F7 runs NewBtnClick, the same handler as the File menu's new folder item.
    rightMakeFolderAction = item(rightFoldersMenu, "Create directory", "", key(Qt::Key_F7), "NewBtnClick");
    rightFoldersGetFolderAction = item(rightFoldersMenu, "&Get this directory", "", key(Alt, Qt::Key_F2),
                             "Getthisdirectory1Click");
    attachPopupMenu(rightFolders, rightFoldersMenu);
}

} // namespace sonavex
