#pragma once

#include "browse/Pane.h"

#include <QList>
#include <QString>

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

// The main window's components, built by setupUi. Every member's name is
// also its objectName. Handler names of menu items, menus and buttons are
// set with setHandlerName (app/commands/CommandNames.h); nothing is
// connected to a command here.
struct MainWindowUi {
    // Top line and toolbar.
    TKeloBevel *KeloBevel3 = nullptr;
    QFrame *Panel1 = nullptr;
    QToolButton *RxSpeedButton1 = nullptr;  // play
    QToolButton *RxSpeedButton2 = nullptr;  // pause
    QToolButton *RxSpeedButton3 = nullptr;  // stop
    QToolButton *RxSpeedButton4 = nullptr;  // go to
    QToolButton *RxSpeedButton5 = nullptr;  // add
    QToolButton *RxSpeedButton8 = nullptr;  // copy
    QToolButton *RxSpeedButton9 = nullptr;  // move
    QToolButton *RxSpeedButton10 = nullptr; // mk dir
    QToolButton *RxSpeedButton11 = nullptr; // delete
    QToolButton *RxSpeedButton6 = nullptr;  // volume
    QToolButton *RxSpeedButton16 = nullptr; // find
    QToolButton *RxSpeedButton7 = nullptr;  // options
    TKeloBevel *KeloBevel1 = nullptr;
    // Play-mode toggles; RxSpeedButton12 and AutoRepeat exclude each other.
    QToolButton *RxSpeedButton12 = nullptr; // continuous
    QToolButton *AutoRepeat = nullptr;      // repeat one item
    QToolButton *RxSpeedButton13 = nullptr; // introduction
    QToolButton *RxSpeedButton14 = nullptr; // shuffle
    QToolButton *RxSpeedButton15 = nullptr; // reverse order

    // Favourites bar.
    QFrame *Panel2 = nullptr;
    TExLabel *ExLabel2 = nullptr;
    TComboBox98 *FavoritesBox = nullptr;
    FilterComboBox *FilterComboBox1 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QLineEdit *Edit1 = nullptr;

    // Client area: left page control.
    QFrame *Panel4 = nullptr;
    QSplitter *Splitter3 = nullptr; // between Page1 and Page2
    QTabWidget *Page1 = nullptr;
    QWidget *TabSheet2 = nullptr; // "Left"
    QSplitter *Splitter2 = nullptr;
    DirectoryListBox *DirectoryListBox1 = nullptr;
    FileListBox *FileListBox1 = nullptr;
    TDriveSet *Drives1 = nullptr;
    QWidget *TabSheet5 = nullptr; // "History"
    QListWidget *HistoryList = nullptr;
    QWidget *TabSheet6 = nullptr; // "MMConsole"
    QPlainTextEdit *Memo1 = nullptr;
    QFrame *Panel10 = nullptr;
    TComboBox98 *Edit2 = nullptr;

    // Client area: right page control.
    QTabWidget *Page2 = nullptr;
    QWidget *TabSheet1 = nullptr; // "Right"
    QSplitter *Splitter1 = nullptr;
    DirectoryListBox *DirectoryListBox2 = nullptr;
    FileListBox *FileListBox2 = nullptr;
    TDriveSet *Drives2 = nullptr;
    QWidget *TabSheet8 = nullptr; // "File list"
    QListWidget *ListBox2 = nullptr;
    QWidget *TabSheet3 = nullptr; // "Video frame"
    QLabel *Panel7 = nullptr;     // shows "- view -" while Image1 is empty
    TImage *Image1 = nullptr;
    TRxGIFAnimator *RxGIFAnimator1 = nullptr;
    QWidget *TabSheet4 = nullptr; // "CD Audio"
    QListWidget *ListBox3 = nullptr;

    // Position bar and status line.
    QFrame *Panel3 = nullptr;
    QScrollBar *ScrollBar1 = nullptr;
    TKeloBevel *KeloBevel2 = nullptr;
    TFlashLabel *Label3 = nullptr;
    QFrame *Panel5 = nullptr;
    StatusLine *StatusBar3 = nullptr;

    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
    QTimer *Timer3 = nullptr;
    QTimer *Timer4 = nullptr;
    QTimer *Timer5 = nullptr;
    QTimer *Timer6 = nullptr;

    // Main menu.
    QMenuBar *MainMenu1 = nullptr;
    QMenu *File2 = nullptr;
    QAction *Playfile2 = nullptr;
    QAction *Pausefile2 = nullptr;
    QAction *Stopfile2 = nullptr;
    QAction *Copyfile3 = nullptr;
    QAction *Movefile3 = nullptr;
    QAction *Renamefile4 = nullptr;
    QAction *Makenewfolder2 = nullptr;
    QAction *Deletefile3 = nullptr;
    QAction *Findfiles2 = nullptr;
    QAction *History2 = nullptr;
    QAction *Refreshdrives2 = nullptr;
    QAction *Exit1 = nullptr;
    QMenu *View2 = nullptr;
    QAction *Toolbar1 = nullptr;
    QAction *Favourites1 = nullptr;
    QAction *PageTwo1 = nullptr;
    QAction *mScrollbar1 = nullptr;
    QAction *MinimizeSX1 = nullptr;
    QAction *Statusbar1 = nullptr; // hidden, no command
    QAction *allfilter2 = nullptr; // hidden from here down
    QAction *nextfilter2 = nullptr;
    QAction *chdrive3 = nullptr;
    QAction *chdrive21 = nullptr;
    QAction *viewpanel2 = nullptr;
    QAction *stopgraphics2 = nullptr;
    QAction *leftpanel1 = nullptr;
    QAction *rightpanel1 = nullptr;
    QMenu *Options4 = nullptr;
    QAction *Continuous1 = nullptr;
    QAction *Repeatoneitem1 = nullptr;
    QAction *Introduction1 = nullptr;
    QAction *Shuffle1 = nullptr;
    QAction *Reverseorder1 = nullptr;
    QActionGroup *TimeMode = nullptr; // the radio pair below
    QAction *Timeelapsed1 = nullptr;
    QAction *Timeestimated1 = nullptr;
    QAction *timswitch1 = nullptr; // hidden
    QMenu *Tools2 = nullptr;
    QAction *MultimediaConsole1 = nullptr;
    QAction *Volumecontrol2 = nullptr;
    QAction *Descriptions2 = nullptr;
    QAction *Configurefavorites4 = nullptr;
    QAction *Options5 = nullptr;
    QMenu *Help2 = nullptr;
    QAction *Context1 = nullptr;
    QAction *About4 = nullptr;

    // Pop-up menus.
    QMenu *PopupMenu1 = nullptr; // FileListBox1
    QAction *Copyfile1 = nullptr;
    QAction *Movefile1 = nullptr;
    QAction *Renamefile1 = nullptr;
    QAction *Deletefile1 = nullptr;
    QAction *Play1 = nullptr; // default
    QAction *Pause1 = nullptr;
    QAction *Stop1 = nullptr;
    QAction *EjectCDdisk1 = nullptr;
    QAction *Setfilter1 = nullptr;
    QMenu *PopupMenu2 = nullptr; // DirectoryListBox1
    QAction *Help1 = nullptr;
    QAction *Options2 = nullptr;
    QAction *Configurefavorites1 = nullptr;
    QAction *Exit2 = nullptr;
    QMenu *PopupMenu4 = nullptr; // Panel1, Panel2, Panel3
    QAction *Toolbar2 = nullptr;
    QAction *Favourites2 = nullptr;
    QAction *Scrollbar2 = nullptr;
    QMenu *PopupMenu5 = nullptr; // FileListBox2
    QAction *Run1 = nullptr; // default
    QAction *Copy1 = nullptr;
    QAction *Move1 = nullptr;
    QAction *Renamefile3 = nullptr;
    QAction *Delete1 = nullptr;
    QAction *Getthisdirectory1 = nullptr;
    QAction *Setfilter2 = nullptr;
    QMenu *PopupMenu6 = nullptr; // DirectoryListBox2
    QAction *Createdirectory1 = nullptr;
    QAction *Getthisdirectory2 = nullptr;

    // Builds everything on `form` at the design size.
    void setupUi(QMainWindow *form);

    // Every tool button and play-mode button, left to right.
    QList<QToolButton *> toolButtons() const;
    // The pop-up menus, in number order.
    QList<QMenu *> popupMenus() const;
    // Drives1, DirectoryListBox1, FileListBox1; Drives2, DirectoryListBox2, FileListBox2.
    Pane leftPane() const;
    Pane rightPane() const;

private:
    void setupToolbar(QWidget *parent);
    void setupFavouritesBar(QWidget *parent);
    void setupClientArea(QWidget *parent);
    void setupLeftPages();
    void setupRightPages();
    void setupPositionBar(QWidget *parent);
    void setupStatusLine(QWidget *parent);
    void setupTimers(QMainWindow *form);
    void setupMainMenu(QMainWindow *form);
    void setupPopupMenus(QMainWindow *form);
};

} // namespace sonavex
