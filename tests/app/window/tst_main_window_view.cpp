/*
 * Checks the main window's body without the full form. WindowRig builds the design on a bare
 * QMainWindow and binds every handler name still unbound to a recorder, so a command that runs
 * leaves its name in `ran`. ViewRig first binds the real view commands and applies bar visibility
 * from settings, so keys such as Ctrl+1 reach real code. Other tests call the start steps, such as
 * the time display size, page tabs, bars, pane widths and hints, directly on a rig and check what
 * they leave.
 */
#include "WindowRig.h"

#include "app/view/HelpWindow.h"
#include "app/view/HintController.h"
#include "app/view/StartupView.h"
#include "app/view/ViewController.h"
#include "app/window/StatusLine.h"
#include "browse/DirectoryListBox.h"
#include "browse/FileListBox.h"
#include "browse/FilterComboBox.h"
#include "controls/ComboBox98.h"
#include "controls/FlashLabel.h"
#include "controls/FocusHighlight.h"
#include "controls/KeloBevel.h"
#include "core/settings/Settings.h"
#include "player/TimeText.h"

#include <QAction>
#include <QFrame>
#include <QHelpEvent>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTextBrowser>
#include <QStyle>
#include <QToolButton>
#include <QToolTip>

using namespace sonavex;

namespace {

// Default settings with every bar and the right pane switched on.
Settings allBarsShown()
{
    Settings settings;
    settings.Panel1 = settings.Panel2 = settings.Panel3 = settings.SecondPanel = true;
    return settings;
}

// The window with the real view commands; every other handler records.
struct ViewRig : WindowRig {
    // Built from `ui` before the constructor body runs, which binds the view's commands before
    // start(), so the recorder takes only the names left over.
    ViewController view{ui};
    explicit ViewRig(const Settings &settings = allBarsShown())
    {
        view.bind(commands);
        applyPanelVisibility(ui, settings);
        start();
    }
};

} // namespace

class TestMainWindowView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void designLayout();
    void tabWalksThePanes_data();
    void tabWalksThePanes();
    void focusedListStandsOut();
    void toolbarEndsAboveFavourites();
    void marksFollowTheBars();
    void secondPanelFalseStart();
    void scrollbarFromTheBarsPopup();
    void paneSwitching();
    void consoleLineFollowsItsPanel();
    void startupSteps();
    void paneWidths();
    void playModeButtonsExcludeEachOther();
    void statusLineHints();
    void popupHintPlacement();
    void helpOpensAtContents();
};

// Checks the design before start: size, title, named widgets, six timers all stopped, initial
// texts, sizes and marks; start() then shows where the focus lands.
void TestMainWindowView::designLayout()
{
    WindowRig rig;
    QCOMPARE(rig.form.size(), QSize(598, 450));
    QCOMPARE(rig.form.windowTitle(), QStringLiteral("Sonavex 1.5"));
    const QStringList names = {"KeloBevel3", "Panel1", "Panel2", "Panel4", "Page1", "Page2", "Splitter3",
                               "DirectoryListBox1", "FileListBox1", "Drives1", "HistoryList", "Memo1",
                               "Panel10", "Edit2", "DirectoryListBox2", "FileListBox2", "Drives2", "ListBox2",
                               "Panel7", "Image1", "ListBox3", "Panel3", "ScrollBar1", "KeloBevel2", "Label3",
                               "Panel5", "StatusBar3", "FavoritesBox", "FilterComboBox1", "ComboBox1", "Edit1"};
    for (const QString &name : names)
        QVERIFY2(rig.form.findChild<QWidget *>(name), qPrintable(name));
    for (int i = 1; i <= 6; ++i) {
        auto *timer = rig.form.findChild<QTimer *>(QStringLiteral("Timer%1").arg(i));
        QVERIFY(timer);
        QVERIFY(!timer->isActive());
        // Timer1 repeats; Timer2 to Timer6 fire once.
        QCOMPARE(timer->isSingleShot(), i != 1);
    }
    QCOMPARE(rig.ui.autoStartTimer->interval(), 1000);
    QCOMPARE(rig.ui.timeDisplay->text(), QStringLiteral("00:00"));
    QCOMPARE(rig.ui.statusLine->simpleText(), QStringLiteral("Welcome to Sonavex! Press F9 to configure SX."));
    QCOMPARE(rig.ui.deviceTypeBox->count(), 13);
    QCOMPARE(rig.ui.leftPages->tabText(2), QStringLiteral("MMConsole"));
    QCOMPARE(rig.ui.rightPages->tabText(3), QStringLiteral("CD Audio"));
    QVERIFY(rig.ui.selectedFileField->isHidden());
    QVERIFY(rig.ui.allFilesAction->isVisible() == false);
    QCOMPARE(rig.ui.rightFilesMenu->defaultAction(), rig.ui.runAction);
    QCOMPARE(rig.ui.playButton->size(), QSize(37, 34));
    QCOMPARE(rig.ui.playButton->text(), QStringLiteral("play"));
    QVERIFY(rig.ui.playButton->toolTip().isEmpty());
    QCOMPARE(rig.ui.playButton->statusTip(), QStringLiteral("Play [Enter]"));
    QVERIFY(rig.ui.timeElapsedAction->isChecked());

    // The window opens with a control focused, not a tool button; the
    // buttons are reached by mouse and keys, never with Tab.
    rig.start();
    QVERIFY(QApplication::focusWidget());
    QVERIFY(!qobject_cast<QToolButton *>(QApplication::focusWidget()));
    for (QToolButton *button : rig.ui.toolButtons())
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
}

// Tab and Shift+Tab walk the panes as they read, then the favourites bar,
// and round again; a hidden bar is passed over.
void TestMainWindowView::tabWalksThePanes_data()
{
    QTest::addColumn<bool>("favoritesShown");
    QTest::newRow("favourites bar shown") << true;
    QTest::newRow("favourites bar hidden") << false;
}
// Starts on the left folders and presses Tab one time fewer than there are expected stops, so the
// last press must wrap round to the left folders. With the bar shown that is 8 stops and 7
// presses; with it hidden, 5 stops and 4 presses.
void TestMainWindowView::tabWalksThePanes()
{
    QFETCH(bool, favoritesShown);
    Settings settings = allBarsShown();
    settings.Panel2 = favoritesShown;
    ViewRig rig(settings);
    QList<QWidget *> expected{rig.ui.leftFolders, rig.ui.leftFiles, rig.ui.rightFolders, rig.ui.rightFiles};
    if (favoritesShown)
        expected << rig.ui.favoritesBox << rig.ui.filterBox << rig.ui.deviceTypeBox;
    expected << rig.ui.leftFolders;
    rig.ui.leftFolders->setFocus(Qt::TabFocusReason);
    QList<QWidget *> walked{rig.ui.leftFolders};
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        // The favourites box gives the focus to a child; a stop there is recorded as the box
        // itself.
        walked << (focus && focus->parentWidget() == rig.ui.favoritesBox ? rig.ui.favoritesBox : focus);
    }
    QCOMPARE(walked, expected);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    // Backtab from the wrapped focus returns to the stop before the wrap: the device type box with
    // the bar shown, the right files with it hidden.
    QCOMPARE(QApplication::focusWidget(), expected.at(expected.size() - 2));
}

// Only the list with the focus shows its selection in the active highlight,
// with a frame around it.
void TestMainWindowView::focusedListStandsOut()
{
    // For each of the four lists focused in turn, the FocusHighlight frames it and only it has the
    // active highlight colour; the other three show the unfocused one.
    ViewRig rig;
    const QColor active = rig.form.palette().color(QPalette::Active, QPalette::Highlight);
    const QColor unfocused = FocusHighlight::unfocused(rig.form.palette()).color(QPalette::Active, QPalette::Highlight);
    // The two colours must differ, or the checks below would pass whatever the palettes were.
    QVERIFY(active != unfocused);
    auto *highlight = rig.form.findChild<FocusHighlight *>();
    QVERIFY(highlight);
    const QList<QWidget *> lists{rig.ui.leftFolders, rig.ui.leftFiles, rig.ui.rightFolders, rig.ui.rightFiles};
    for (QWidget *focused : lists) {
        focused->setFocus(Qt::TabFocusReason);
        QCOMPARE(highlight->framed(), focused);
        for (QWidget *list : lists)
            QCOMPARE(list->palette().color(QPalette::Active, QPalette::Highlight), list == focused ? active : unfocused);
    }
    // A context menu over the list leaves it marked.
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    // A focus-out for a popup keeps the active colour on the right files, the last list focused in
    // the loop.
    QCoreApplication::sendEvent(rig.ui.rightFiles, &popup);
    QCOMPARE(rig.ui.rightFiles->palette().color(QPalette::Active, QPalette::Highlight), active);
}

// Hide the toolbar, hide the favourites bar, show the favourites bar, show
// the toolbar: the toolbar ends above the favourites bar.
void TestMainWindowView::toolbarEndsAboveFavourites()
{
    // Ctrl+1 toggles the toolbar and Ctrl+2 the favourites bar, so the four presses leave both
    // shown, with the toolbar shown again last.
    ViewRig rig;
    for (Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_2, Qt::Key_1})
        rig.press(rig.ui.leftFiles, key, Qt::ControlModifier);
    QVERIFY(rig.ui.toolbar->isVisible());
    QVERIFY(rig.ui.favoritesBar->isVisible());
    // Polled, since the layout settles only after events are processed.
    QTRY_VERIFY(rig.ui.toolbar->geometry().bottom() < rig.ui.favoritesBar->geometry().top());
    QVERIFY(rig.ui.topBevel->geometry().bottom() < rig.ui.toolbar->geometry().top());
    QVERIFY(rig.ui.toolbarAction->isChecked());
    QVERIFY(rig.ui.favoritesBarAction->isChecked());
    QVERIFY(rig.ui.barsToolbarAction->isChecked());
}

void TestMainWindowView::marksFollowTheBars()
{
    // Each key hides a bar and clears its marks in the View menu and in the bars popup.
    ViewRig rig;
    rig.press(rig.ui.leftFiles, Qt::Key_1, Qt::ControlModifier);
    QVERIFY(rig.ui.toolbar->isHidden());
    QVERIFY(!rig.ui.toolbarAction->isChecked());
    QVERIFY(!rig.ui.barsToolbarAction->isChecked());

    rig.press(rig.ui.leftFiles, Qt::Key_2, Qt::ControlModifier);
    QVERIFY(rig.ui.favoritesBar->isHidden());
    QVERIFY(!rig.ui.favoritesBarAction->isChecked());

    // A bar changed behind the menu's back: opening the menu corrects the marks.
    rig.ui.toolbar->show();
    // Stands in for opening the View menu; it reads each bar's visibility back into the marks.
    rig.view.View1Click();
    QVERIFY(rig.ui.toolbarAction->isChecked());
    QVERIFY(!rig.ui.favoritesBarAction->isChecked());
    QVERIFY(rig.ui.rightPaneAction->isChecked());
    QVERIFY(rig.ui.positionBarAction->isChecked());
    rig.ui.positionPanel->hide();
    // The same for the bars popup, after the position panel was hidden directly; the favourites
    // mark stays off from the Ctrl+2 above.
    rig.view.PopupMenu4Popup();
    QVERIFY(rig.ui.barsToolbarAction->isChecked());
    QVERIFY(!rig.ui.barsFavoritesAction->isChecked());
    QVERIFY(!rig.ui.barsPositionBarAction->isChecked());
}

// With SecondPanel off the right pages start hidden. Ctrl+3 shows them together with their
// splitter, and a second Ctrl+3 hides both while the page splitter stays.
void TestMainWindowView::secondPanelFalseStart()
{
    Settings settings = allBarsShown();
    settings.SecondPanel = false;
    ViewRig rig(settings);
    QVERIFY(rig.ui.rightPages->isHidden());
    rig.view.View1Click();
    QVERIFY(!rig.ui.rightPaneAction->isChecked());

    rig.press(rig.ui.leftFiles, Qt::Key_3, Qt::ControlModifier);
    QVERIFY(rig.ui.rightPages->isVisible());
    QVERIFY(rig.ui.rightSplitter->isVisible());
    QVERIFY(rig.ui.rightPaneAction->isChecked());

    rig.press(rig.ui.leftFiles, Qt::Key_3, Qt::ControlModifier);
    QVERIFY(rig.ui.rightPages->isHidden());
    QVERIFY(rig.ui.rightSplitter->isHidden());
    QVERIFY(!rig.ui.rightPaneAction->isChecked());
    QVERIFY(rig.ui.pageSplitter->isVisible());
}

// Ctrl+4 in the favourites box hides the position panel through the real view command; the empty
// `ran` shows that no recorded command took the key instead.
void TestMainWindowView::scrollbarFromTheBarsPopup()
{
    ViewRig rig;
    rig.press(rig.ui.favoritesBox, Qt::Key_4, Qt::ControlModifier);
    QVERIFY(rig.ui.positionPanel->isHidden());
    QVERIFY(!rig.ui.positionBarAction->isChecked());
    QVERIFY(!rig.ui.barsPositionBarAction->isChecked());
    QCOMPARE(rig.ran, QStringList());
}

// Ctrl+F2 brings the right pane to rightPage and focuses its file list, even from the history
// page; Ctrl+F1 does the same on the left.
void TestMainWindowView::paneSwitching()
{
    ViewRig rig;
    rig.ui.leftPages->setCurrentWidget(rig.ui.historyPage);
    rig.ui.rightPages->setCurrentWidget(rig.ui.fileListPage);
    rig.press(rig.ui.historyList, Qt::Key_F2, Qt::ControlModifier);
    QCOMPARE(rig.ui.rightPages->currentWidget(), rig.ui.rightPage);
    QCOMPARE(QApplication::focusWidget(), rig.ui.rightFiles);

    rig.press(rig.ui.rightFiles, Qt::Key_F1, Qt::ControlModifier);
    QCOMPARE(rig.ui.leftPages->currentWidget(), rig.ui.leftPage);
    QCOMPARE(QApplication::focusWidget(), rig.ui.leftFiles);

    // The right pane hidden: the focus stays.
    rig.view.Pagetwo1Click();
    // With nowhere to go, the focus stays in the left files.
    rig.press(rig.ui.leftFiles, Qt::Key_F2, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), rig.ui.leftFiles);
}

void TestMainWindowView::consoleLineFollowsItsPanel()
{
    ViewRig rig;
    rig.ui.leftPages->setCurrentWidget(rig.ui.consolePage);
    // The command line stays 2 pixels narrower than its panel, at design size and again once
    // widening the window to 800 has grown the panel past 300.
    QTRY_COMPARE(rig.ui.consoleCommandLine->width(), rig.ui.consolePanel->width() - 2);
    rig.form.resize(800, 450);
    QTRY_COMPARE(rig.ui.consolePanel->width() > 300, true);
    QCOMPARE(rig.ui.consoleCommandLine->width(), rig.ui.consolePanel->width() - 2);
}

// Calls the start steps one by one on a rig that is never started, so isHidden, which ignores
// whether the window is shown, is what the checks use.
void TestMainWindowView::startupSteps()
{
    WindowRig rig;
    Settings settings;
    settings.TimeEstimated = true;
    settings.ShowMMConsole = false;
    settings.Panel2 = true;

    applyTimeDisplaySize(rig.ui);
    // The time display must be at least 141 pixels wide.
    QVERIFY(rig.ui.timeDisplay->width() >= 141);
    // The longest reading fits, inside the frame.
    QVERIFY(rig.ui.timeDisplay->fontMetrics().horizontalAdvance(LongestTimeReading) < rig.ui.timeDisplay->width());
    QVERIFY(rig.ui.timeDisplay->geometry().right() < rig.ui.timeBevel->width());

    // ShowMMConsole off hides only the console tab; applying the step again with it on brings the
    // tab back.
    applyPageTabs(rig.ui, settings);
    QVERIFY(rig.ui.leftPages->isTabVisible(rig.ui.leftPages->indexOf(rig.ui.historyPage)));
    QVERIFY(!rig.ui.leftPages->isTabVisible(rig.ui.leftPages->indexOf(rig.ui.consolePage)));
    settings.ShowMMConsole = true;
    applyPageTabs(rig.ui, settings);
    QVERIFY(rig.ui.leftPages->isTabVisible(rig.ui.leftPages->indexOf(rig.ui.consolePage)));

    // Only Panel2 is on, so the favourites bar stays while the toolbar, position panel and right
    // pages are hidden.
    applyPanelVisibility(rig.ui, settings);
    QVERIFY(rig.ui.toolbar->isHidden());
    QVERIFY(!rig.ui.favoritesBar->isHidden());
    QVERIFY(rig.ui.positionPanel->isHidden());
    QVERIFY(rig.ui.rightPages->isHidden());
}

// A Dir1Width of 0 leaves the left folders at 133, while Dir2Width 90 and Page2Width 250 are
// applied and show once the window starts.
void TestMainWindowView::paneWidths()
{
    WindowRig rig;
    Settings settings = allBarsShown();
    settings.Dir1Width = 0;
    settings.Dir2Width = 90;
    settings.Page2Width = 250;
    applyPaneWidths(rig.ui, settings);
    rig.start();
    QCOMPARE(rig.ui.leftFolders->width(), 133);
    QCOMPARE(rig.ui.rightFolders->width(), 90);
    QCOMPARE(rig.ui.rightPages->width(), 250);

    // Page2Width counts only with the right pane shown.
    settings.Dir2Width = 0;
    settings.Page2Width = 200;
    settings.SecondPanel = false;
    applyPaneWidths(rig.ui, settings);
    QCoreApplication::processEvents();
    // With SecondPanel off the new Page2Width of 200 is ignored, and the right pages keep 250.
    QCOMPARE(rig.ui.rightPages->width(), 250);
}

// Before start, checking repeat-one releases continuous and leaves intro off, while shuffle stays
// down.
void TestMainWindowView::playModeButtonsExcludeEachOther()
{
    WindowRig rig;
    rig.ui.continuousButton->setChecked(true);
    rig.ui.shuffleButton->setChecked(true);
    rig.ui.repeatOneButton->setChecked(true);
    // Repeat one item releases continuous play.
    QVERIFY(rig.ui.repeatOneButton->isChecked());
    QVERIFY(!rig.ui.continuousButton->isChecked());
    QVERIFY(!rig.ui.introButton->isChecked());
    QVERIFY(rig.ui.shuffleButton->isChecked());

    rig.start();
    QTest::mouseClick(rig.ui.continuousButton, Qt::LeftButton);
    QVERIFY(rig.ui.continuousButton->isChecked());
    QVERIFY(!rig.ui.repeatOneButton->isChecked());
    // The click runs the recorder's Continuous1Click, checks continuous and releases repeat-one.
    QCOMPARE(rig.ran, QStringList{"Continuous1Click"});
    // Each group may have no button down.
    QTest::mouseClick(rig.ui.continuousButton, Qt::LeftButton);
    QVERIFY(!rig.ui.continuousButton->isChecked());
}

// The HintController writes a widget's status tip to the status line and puts `idle` back on an
// empty tip. The test relies on it seeing later changes made to `settings`.
void TestMainWindowView::statusLineHints()
{
    WindowRig rig;
    Settings settings;
    settings.ShowHints = true;
    QString idle = QStringLiteral("Playing file: a.wav (Size: 10)");
    HintController hints(settings, idle, rig.ui);
    hints.install(&rig.form);
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 300);
    QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase), QColor(249, 254, 180));

    // The event carries the copy button's own status tip, as the mouse entering it would.
    QStatusTipEvent enter(rig.ui.copyButton->statusTip());
    QCoreApplication::sendEvent(rig.ui.copyButton, &enter);
    QCOMPARE(rig.ui.statusLine->simpleText(), QStringLiteral("Copy file [F5]"));

    QStatusTipEvent leave{QString()};
    QCoreApplication::sendEvent(rig.ui.copyButton, &leave);
    QCOMPARE(rig.ui.statusLine->simpleText(), idle);

    // A menu item's hint reaches the status line too.
    rig.ui.copyAction->showStatusText(rig.ui.mainMenu);
    QCOMPARE(rig.ui.statusLine->simpleText(), QStringLiteral("Copy selected file to another location"));

    // With hints off the status line keeps what others wrote.
    settings.ShowHints = false;
    rig.ui.statusLine->setSimpleText(QStringLiteral("Stopped"));
    QCoreApplication::sendEvent(rig.ui.copyButton, &enter);
    QCOMPARE(rig.ui.statusLine->simpleText(), QStringLiteral("Stopped"));
}

// AdjustHintText cuts the shortcut unless ShowShortCut is on and moves the point 5 pixels up, from
// (100, 200) to (100, 195); the second call starts from the moved point.
void TestMainWindowView::popupHintPlacement()
{
    WindowRig rig;
    Settings settings;
    const QString idle;
    HintController hints(settings, idle, rig.ui);
    QPoint position(100, 200);
    QCOMPARE(hints.AdjustHintText(rig.ui.filterBox->toolTip(), position),
             QStringLiteral("filter for select files"));
    QCOMPARE(position, QPoint(100, 195));
    settings.ShowShortCut = true;
    QCOMPARE(hints.AdjustHintText(rig.ui.filterBox->toolTip(), position),
             QStringLiteral("filter for select files [F4]"));

    // The hint window shows the adjusted text.
    settings.ShowShortCut = false;
    hints.install(&rig.form);
    rig.start();
    // A tooltip event at the box's centre shows the adjusted text in the tooltip window, shortcut
    // cut.
    const QPoint inside = rig.ui.filterBox->rect().center();
    QHelpEvent ask(QEvent::ToolTip, inside, rig.ui.filterBox->mapToGlobal(inside));
    QCoreApplication::sendEvent(rig.ui.filterBox, &ask);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("filter for select files"));
}

// F1 in a list opens a HelpWindow, a child of the form, at its contents page, whose text names the
// settings file.
void TestMainWindowView::helpOpensAtContents()
{
    ViewRig rig;
    rig.press(rig.ui.leftFiles, Qt::Key_F1);
    auto *help = rig.form.findChild<HelpWindow *>();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    auto *browser = help->findChild<QTextBrowser *>();
    QCOMPARE(browser->source(), HelpWindow::contentsUrl());
    QVERIFY(browser->toPlainText().contains(QStringLiteral("Contents")));
    QVERIFY(browser->toPlainText().contains(QStringLiteral("Sonavex.ini")));
}

// QTEST_MAIN makes the QApplication the widgets need.
QTEST_MAIN(TestMainWindowView)
#include "tst_main_window_view.moc"
