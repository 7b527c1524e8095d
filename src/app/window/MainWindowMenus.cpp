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
QAction *item(QMenu *menu, const char *name, const QString &caption, const QString &hint,
              const QKeySequence &key, const char *handler)
{
    auto *action = new QAction(caption, menu);
    action->setObjectName(QLatin1String(name));
    action->setStatusTip(hint);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setShortcutVisibleInContextMenu(true);
    setHandlerName(action, QLatin1String(handler));
    menu->addAction(action);
    return action;
}

// Not shown in the menu; its key still works.
QAction *hiddenItem(QMenu *menu, const char *name, const QString &caption, const QKeySequence &key,
                    const char *handler)
{
    QAction *action = item(menu, name, caption, QString(), key, handler);
    action->setVisible(false);
    return action;
}

QAction *checkItem(QMenu *menu, const char *name, const QString &caption, const QString &hint,
                   const QKeySequence &key, const char *handler)
{
    QAction *action = item(menu, name, caption, hint, key, handler);
    action->setCheckable(true);
    return action;
}

QMenu *menu(QMenuBar *bar, const char *name, const QString &caption, const QString &hint, const char *handler)
{
    auto *m = new QMenu(caption, bar);
    m->setObjectName(QLatin1String(name));
    m->menuAction()->setStatusTip(hint);
    setHandlerName(m, QLatin1String(handler));
    bar->addMenu(m);
    return m;
}

QMenu *popupMenu(QWidget *form, const char *name)
{
    auto *m = new QMenu(form);
    m->setObjectName(QLatin1String(name));
    return m;
}

QKeySequence key(Qt::Key k)
{
    return QKeySequence(QKeyCombination(k));
}

QKeySequence key(Qt::KeyboardModifier modifier, Qt::Key k)
{
    return QKeySequence(QKeyCombination(modifier, k));
}

constexpr auto Ctrl = Qt::ControlModifier;
constexpr auto Alt = Qt::AltModifier;
constexpr auto Shift = Qt::ShiftModifier;

} // namespace

void MainWindowUi::setupMainMenu(QMainWindow *form)
{
    MainMenu1 = new QMenuBar(form);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    form->setMenuBar(MainMenu1);
    const QKeySequence none;

    File2 = menu(MainMenu1, "File2", "&File", "File operations", "");
    Playfile2 = item(File2, "Playfile2", "&Play file", "Play selected file", none, "PlayBtnClick");
    Pausefile2 = item(File2, "Pausefile2", "Pa&use file", "Pause", key(Ctrl, Qt::Key_P), "PauseBtnClick");
    Stopfile2 = item(File2, "Stopfile2", "&Stop file", "Stop playing and close the file", key(Ctrl, Qt::Key_S),
                     "StopBtnClick");
    File2->addSeparator();
    Copyfile3 = item(File2, "Copyfile3", "&Copy file...", "Copy selected file to another location",
                     key(Qt::Key_F5), "CopyBtnClick");
    Movefile3 = item(File2, "Movefile3", "&Move file...", "Move selected file to another location",
                     key(Qt::Key_F6), "MoveBtnClick");
    Renamefile4 = item(File2, "Renamefile4", "&Rename file...", "Rename the file", key(Shift, Qt::Key_F6),
                       "Renamefile1Click");
    Makenewfolder2 = item(File2, "Makenewfolder2", "Make &new folder...", "Create a new folder", key(Qt::Key_F7),
                          "NewBtnClick");
    Deletefile3 = item(File2, "Deletefile3", "&Delete file...", "Delete selected file (to recycle bin)",
                       key(Qt::Key_F8), "DelBtnClick");
    File2->addSeparator();
    Findfiles2 = item(File2, "Findfiles2", "Find files...", "Find files dialog", key(Alt, Qt::Key_F7),
                      "Findfiles1Click");
    History2 = item(File2, "History2", "History...", "Show history list", key(Alt, Qt::Key_F8), "History1Click");
    Refreshdrives2 = item(File2, "Refreshdrives2", "Refresh drives", "Refresh drive tabs", key(Ctrl, Qt::Key_F5),
                          "Refreshdrives1Click");
    File2->addSeparator();
    Exit1 = item(File2, "Exit1", "E&xit", "Exit Sonavex", key(Alt, Qt::Key_X), "Exit3Click");

    View2 = menu(MainMenu1, "View2", "&View", "View options", "View1Click");
    Toolbar1 = checkItem(View2, "Toolbar1", "&Toolbar", "Toolbar visible", key(Ctrl, Qt::Key_1), "Toolbar1Click");
    Favourites1 = checkItem(View2, "Favourites1", "&Favorites", "Favorites bar visible", key(Ctrl, Qt::Key_2),
                            "Favourites1Click");
    PageTwo1 = checkItem(View2, "PageTwo1", "Second &Panel", "Right panel visible", key(Ctrl, Qt::Key_3),
                         "Pagetwo1Click");
    mScrollbar1 = checkItem(View2, "mScrollbar1", "Scroll&bar", "Scroll bar visible", key(Ctrl, Qt::Key_4),
                            "mScrollbar1Click");
    Statusbar1 = hiddenItem(View2, "Statusbar1", "&Statusbar", key(Ctrl, Qt::Key_5), "");
    View2->addSeparator();
    MinimizeSX1 = item(View2, "MinimizeSX1", "&Minimize SX", "Minimize window to task bar", key(Alt, Qt::Key_M),
                       "Minimizewindow1Click");
    allfilter2 = hiddenItem(View2, "allfilter2", "all filter", key(Qt::Key_F11), "allfilter1Click");
    nextfilter2 = hiddenItem(View2, "nextfilter2", "next filter", key(Qt::Key_F4), "nextfilter1Click");
    chdrive3 = hiddenItem(View2, "chdrive3", "chdrive", key(Ctrl, Qt::Key_Left), "chdrive1Click");
    chdrive21 = hiddenItem(View2, "chdrive21", "chdrive2", key(Ctrl, Qt::Key_Right), "chdrive2Click");
    viewpanel2 = hiddenItem(View2, "viewpanel2", "viewpanel", key(Ctrl, Qt::Key_Q), "viewpanel1Click");
    stopgraphics2 = hiddenItem(View2, "stopgraphics2", "stopgraphics", key(Qt::Key_Escape), "StopBtnClick");
    leftpanel1 = hiddenItem(View2, "leftpanel1", "leftpanel", key(Ctrl, Qt::Key_F1), "leftpanel1Click");
    rightpanel1 = hiddenItem(View2, "rightpanel1", "rightpanel", key(Ctrl, Qt::Key_F2), "rightpanel1Click");

    Options4 = menu(MainMenu1, "Options4", "&Options", "Sonavex mode", "Mode1Click");
    Continuous1 = checkItem(Options4, "Continuous1", "&Continuous play",
                            "Continuous playing files - after last play first", key(Ctrl, Qt::Key_C),
                            "Continuous1Click");
    Repeatoneitem1 = checkItem(Options4, "Repeatoneitem1", "Repeat one item", "Repeat one item from list",
                               key(Ctrl, Qt::Key_L), "Repeatoneitem1Click");
    Options4->addSeparator();
    Introduction1 = checkItem(Options4, "Introduction1", "&Introduction play", "Introducing every file",
                              key(Ctrl, Qt::Key_I), "Introduction1Click");
    Shuffle1 = checkItem(Options4, "Shuffle1", "&Shuffle", "Shuffle mode", key(Ctrl, Qt::Key_F), "Shuffle1Click");
    Reverseorder1 = checkItem(Options4, "Reverseorder1", "&Reverse order", "Play files in reverse order",
                              key(Ctrl, Qt::Key_E), "Reverseorder1Click");
    Options4->addSeparator();
    TimeMode = new QActionGroup(Options4);
    TimeMode->setObjectName(QStringLiteral("TimeMode"));
    TimeMode->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    Timeelapsed1 = checkItem(Options4, "Timeelapsed1", "Time elapsed", "Show elapsed time", none,
                             "Timeelapsed1Click");
    Timeestimated1 = checkItem(Options4, "Timeestimated1", "Time remaining", "Show remaining time", none,
                               "Timeestimated1Click");
    TimeMode->addAction(Timeelapsed1);
    TimeMode->addAction(Timeestimated1);
    Timeelapsed1->setChecked(true);
    timswitch1 = hiddenItem(Options4, "timswitch1", "timswitch", key(Ctrl, Qt::Key_T), "Label3DblClick");

    Tools2 = menu(MainMenu1, "Tools2", "&Tools", "Tools menu", "");
    MultimediaConsole1 = item(Tools2, "MultimediaConsole1", "Multimedia &Console", "Show multimedia console",
                              key(Qt::Key_F12), "console1Click");
    Volumecontrol2 = item(Tools2, "Volumecontrol2", "&Volume control", "Show volume control panel",
                          key(Ctrl, Qt::Key_V), "VolumeBtnClick");
    Tools2->addSeparator();
    Descriptions2 = item(Tools2, "Descriptions2", "Descriptions...", "Edit the files descriptions",
                         key(Shift, Qt::Key_F9), "");
    Configurefavorites4 = item(Tools2, "Configurefavorites4", "Configure favorites...", "Edit favorites",
                               key(Alt, Qt::Key_F9), "Configurefavorites1Click");
    Options5 = item(Tools2, "Options5", "&Options...", "Preferences", key(Qt::Key_F9), "Options1Click");

    Help2 = menu(MainMenu1, "Help2", "&Help", "Help menu", "");
    Context1 = item(Help2, "Context1", "Context", "Show help", key(Qt::Key_F1), "Context1Click");
    About4 = item(Help2, "About4", "&About...", "About Sonavex", key(Alt, Qt::Key_F1), "About1Click");
}

void MainWindowUi::setupPopupMenus(QMainWindow *form)
{
    const QKeySequence none;

    PopupMenu1 = popupMenu(form, "PopupMenu1");
    setPopupHandlerName(PopupMenu1, QStringLiteral("PopupMenu1Popup"));
    Copyfile1 = item(PopupMenu1, "Copyfile1", "&Copy file...", "", key(Qt::Key_F5), "CopyBtnClick");
    Movefile1 = item(PopupMenu1, "Movefile1", "&Move file...", "", key(Qt::Key_F6), "MoveBtnClick");
    Renamefile1 = item(PopupMenu1, "Renamefile1", "&Rename file...", "", key(Shift, Qt::Key_F6),
                       "Renamefile1Click");
    Deletefile1 = item(PopupMenu1, "Deletefile1", "&Delete file...", "", key(Qt::Key_F8), "DelBtnClick");
    PopupMenu1->addSeparator();
    Play1 = item(PopupMenu1, "Play1", "&Play", "", none, "PlayBtnClick");
    PopupMenu1->setDefaultAction(Play1);
    Pause1 = item(PopupMenu1, "Pause1", "Pa&use", "", key(Ctrl, Qt::Key_P), "PauseBtnClick");
    Stop1 = item(PopupMenu1, "Stop1", "&Stop", "", key(Ctrl, Qt::Key_S), "StopBtnClick");
    EjectCDdisk1 = item(PopupMenu1, "EjectCDdisk1", "&Eject CD disk", "", key(Ctrl, Qt::Key_J),
                        "EjectCDdisk1Click");
    PopupMenu1->addSeparator();
    Setfilter1 = item(PopupMenu1, "Setfilter1", "Set &filter...", "", key(Alt, Qt::Key_F5), "Setfilter1Click");
    attachPopupMenu(FileListBox1, PopupMenu1);

    PopupMenu2 = popupMenu(form, "PopupMenu2");
    Help1 = item(PopupMenu2, "Help1", "&Help", "", key(Qt::Key_F1), "Context1Click");
    Options2 = item(PopupMenu2, "Options2", "&Options...", "", key(Qt::Key_F9), "Options1Click");
    Configurefavorites1 = item(PopupMenu2, "Configurefavorites1", "Configure favorites...", "",
                               key(Alt, Qt::Key_F9), "Configurefavorites1Click");
    PopupMenu2->addSeparator();
    Exit2 = item(PopupMenu2, "Exit2", "E&xit", "", key(Alt, Qt::Key_X), "Exit3Click");
    attachPopupMenu(DirectoryListBox1, PopupMenu2);

    PopupMenu4 = popupMenu(form, "PopupMenu4");
    setPopupHandlerName(PopupMenu4, QStringLiteral("PopupMenu4Popup"));
    Toolbar2 = checkItem(PopupMenu4, "Toolbar2", "&Toolbar", "", key(Ctrl, Qt::Key_1), "Toolbar1Click");
    Favourites2 = checkItem(PopupMenu4, "Favourites2", "Favorites", "", key(Ctrl, Qt::Key_2), "Favourites1Click");
    Scrollbar2 = checkItem(PopupMenu4, "Scrollbar2", "&Scrollbar", "", key(Ctrl, Qt::Key_4), "mScrollbar1Click");
    for (QWidget *owner : {static_cast<QWidget *>(Panel1), static_cast<QWidget *>(Panel2),
                           static_cast<QWidget *>(Panel3)})
        attachPopupMenu(owner, PopupMenu4);

    PopupMenu5 = popupMenu(form, "PopupMenu5");
    Run1 = item(PopupMenu5, "Run1", "&Start this", "", key(Qt::Key_Return), "Run1Click");
    PopupMenu5->setDefaultAction(Run1);
    PopupMenu5->addSeparator();
    Copy1 = item(PopupMenu5, "Copy1", "&Copy file...", "", key(Qt::Key_F5), "Copy1Click");
    Move1 = item(PopupMenu5, "Move1", "&Move file...", "", key(Qt::Key_F6), "Move1Click");
    Renamefile3 = item(PopupMenu5, "Renamefile3", "&Rename file...", "", key(Shift, Qt::Key_F6),
                       "Renamefile3Click");
    Delete1 = item(PopupMenu5, "Delete1", "&Delete file...", "", key(Qt::Key_F8), "Delete1Click");
    PopupMenu5->addSeparator();
    Getthisdirectory1 = item(PopupMenu5, "Getthisdirectory1", "&Get this directory", "", key(Alt, Qt::Key_F2),
                             "Getthisdirectory1Click");
    Setfilter2 = item(PopupMenu5, "Setfilter2", "Set &filter...", "", key(Alt, Qt::Key_F6), "Setfilter2Click");
    attachPopupMenu(FileListBox2, PopupMenu5);

    PopupMenu6 = popupMenu(form, "PopupMenu6");
    Createdirectory1 = item(PopupMenu6, "Createdirectory1", "Create directory", "", key(Qt::Key_F7), "NewBtnClick");
    Getthisdirectory2 = item(PopupMenu6, "Getthisdirectory2", "&Get this directory", "", key(Alt, Qt::Key_F2),
                             "Getthisdirectory1Click");
    attachPopupMenu(DirectoryListBox2, PopupMenu6);
}

} // namespace sonavex
