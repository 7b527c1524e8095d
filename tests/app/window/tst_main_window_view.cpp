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
#include "controls/KeloBevel.h"
#include "core/settings/Settings.h"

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

Settings allBarsShown()
{
    Settings settings;
    settings.Panel1 = settings.Panel2 = settings.Panel3 = settings.SecondPanel = true;
    return settings;
}

// The window with the real view commands; every other handler records.
struct ViewRig : WindowRig {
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
        QCOMPARE(timer->isSingleShot(), i != 1);
    }
    QCOMPARE(rig.ui.Timer6->interval(), 1000);
    QCOMPARE(rig.ui.Label3->text(), QStringLiteral("00:00"));
    QCOMPARE(rig.ui.StatusBar3->simpleText(), QStringLiteral("Welcome to Sonavex! Press F9 to configure SX."));
    QCOMPARE(rig.ui.ComboBox1->count(), 13);
    QCOMPARE(rig.ui.Page1->tabText(2), QStringLiteral("MMConsole"));
    QCOMPARE(rig.ui.Page2->tabText(3), QStringLiteral("CD Audio"));
    QVERIFY(rig.ui.Edit1->isHidden());
    QVERIFY(rig.ui.allfilter2->isVisible() == false);
    QCOMPARE(rig.ui.PopupMenu5->defaultAction(), rig.ui.Run1);
    QCOMPARE(rig.ui.RxSpeedButton1->size(), QSize(37, 34));
    QCOMPARE(rig.ui.RxSpeedButton1->text(), QStringLiteral("play"));
    QVERIFY(rig.ui.RxSpeedButton1->toolTip().isEmpty());
    QCOMPARE(rig.ui.RxSpeedButton1->statusTip(), QStringLiteral("Play [Enter]"));
    QVERIFY(rig.ui.Timeelapsed1->isChecked());

    // The window opens with a control focused, not a tool button; the
    // buttons are still reached with Tab.
    rig.start();
    QVERIFY(QApplication::focusWidget());
    QVERIFY(!qobject_cast<QToolButton *>(QApplication::focusWidget()));
    QCOMPARE(rig.ui.RxSpeedButton5->focusPolicy(), Qt::TabFocus);
}

// Hide the toolbar, hide the favourites bar, show the favourites bar, show
// the toolbar: the toolbar ends above the favourites bar.
void TestMainWindowView::toolbarEndsAboveFavourites()
{
    ViewRig rig;
    for (Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_2, Qt::Key_1})
        rig.press(rig.ui.FileListBox1, key, Qt::ControlModifier);
    QVERIFY(rig.ui.Panel1->isVisible());
    QVERIFY(rig.ui.Panel2->isVisible());
    QTRY_VERIFY(rig.ui.Panel1->geometry().bottom() < rig.ui.Panel2->geometry().top());
    QVERIFY(rig.ui.KeloBevel3->geometry().bottom() < rig.ui.Panel1->geometry().top());
    QVERIFY(rig.ui.Toolbar1->isChecked());
    QVERIFY(rig.ui.Favourites1->isChecked());
    QVERIFY(rig.ui.Toolbar2->isChecked());
}

void TestMainWindowView::marksFollowTheBars()
{
    ViewRig rig;
    rig.press(rig.ui.FileListBox1, Qt::Key_1, Qt::ControlModifier);
    QVERIFY(rig.ui.Panel1->isHidden());
    QVERIFY(!rig.ui.Toolbar1->isChecked());
    QVERIFY(!rig.ui.Toolbar2->isChecked());

    rig.press(rig.ui.FileListBox1, Qt::Key_2, Qt::ControlModifier);
    QVERIFY(rig.ui.Panel2->isHidden());
    QVERIFY(!rig.ui.Favourites1->isChecked());

    // A bar changed behind the menu's back: opening the menu corrects the marks.
    rig.ui.Panel1->show();
    rig.view.View1Click();
    QVERIFY(rig.ui.Toolbar1->isChecked());
    QVERIFY(!rig.ui.Favourites1->isChecked());
    QVERIFY(rig.ui.PageTwo1->isChecked());
    QVERIFY(rig.ui.mScrollbar1->isChecked());
    rig.ui.Panel3->hide();
    rig.view.PopupMenu4Popup();
    QVERIFY(rig.ui.Toolbar2->isChecked());
    QVERIFY(!rig.ui.Favourites2->isChecked());
    QVERIFY(!rig.ui.Scrollbar2->isChecked());
}

void TestMainWindowView::secondPanelFalseStart()
{
    Settings settings = allBarsShown();
    settings.SecondPanel = false;
    ViewRig rig(settings);
    QVERIFY(rig.ui.Page2->isHidden());
    rig.view.View1Click();
    QVERIFY(!rig.ui.PageTwo1->isChecked());

    rig.press(rig.ui.FileListBox1, Qt::Key_3, Qt::ControlModifier);
    QVERIFY(rig.ui.Page2->isVisible());
    QVERIFY(rig.ui.Splitter1->isVisible());
    QVERIFY(rig.ui.PageTwo1->isChecked());

    rig.press(rig.ui.FileListBox1, Qt::Key_3, Qt::ControlModifier);
    QVERIFY(rig.ui.Page2->isHidden());
    QVERIFY(rig.ui.Splitter1->isHidden());
    QVERIFY(!rig.ui.PageTwo1->isChecked());
    QVERIFY(rig.ui.Splitter3->isVisible());
}

void TestMainWindowView::scrollbarFromTheBarsPopup()
{
    ViewRig rig;
    rig.press(rig.ui.FavoritesBox, Qt::Key_4, Qt::ControlModifier);
    QVERIFY(rig.ui.Panel3->isHidden());
    QVERIFY(!rig.ui.mScrollbar1->isChecked());
    QVERIFY(!rig.ui.Scrollbar2->isChecked());
    QCOMPARE(rig.ran, QStringList());
}

void TestMainWindowView::paneSwitching()
{
    ViewRig rig;
    rig.ui.Page1->setCurrentWidget(rig.ui.TabSheet5);
    rig.ui.Page2->setCurrentWidget(rig.ui.TabSheet8);
    rig.press(rig.ui.HistoryList, Qt::Key_F2, Qt::ControlModifier);
    QCOMPARE(rig.ui.Page2->currentWidget(), rig.ui.TabSheet1);
    QCOMPARE(QApplication::focusWidget(), rig.ui.FileListBox2);

    rig.press(rig.ui.FileListBox2, Qt::Key_F1, Qt::ControlModifier);
    QCOMPARE(rig.ui.Page1->currentWidget(), rig.ui.TabSheet2);
    QCOMPARE(QApplication::focusWidget(), rig.ui.FileListBox1);

    // The right pane hidden: the focus stays.
    rig.view.Pagetwo1Click();
    rig.press(rig.ui.FileListBox1, Qt::Key_F2, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), rig.ui.FileListBox1);
}

void TestMainWindowView::consoleLineFollowsItsPanel()
{
    ViewRig rig;
    rig.ui.Page1->setCurrentWidget(rig.ui.TabSheet6);
    QTRY_COMPARE(rig.ui.Edit2->width(), rig.ui.Panel10->width() - 2);
    rig.form.resize(800, 450);
    QTRY_COMPARE(rig.ui.Panel10->width() > 300, true);
    QCOMPARE(rig.ui.Edit2->width(), rig.ui.Panel10->width() - 2);
}

void TestMainWindowView::startupSteps()
{
    WindowRig rig;
    Settings settings;
    settings.TimeEstimated = true;
    settings.ShowMMConsole = false;
    settings.Panel2 = true;

    applyTimeDisplaySize(rig.ui);
    QCOMPARE(rig.ui.Label3->width(), 141);

    applyPageTabs(rig.ui, settings);
    QVERIFY(rig.ui.Page1->isTabVisible(rig.ui.Page1->indexOf(rig.ui.TabSheet5)));
    QVERIFY(!rig.ui.Page1->isTabVisible(rig.ui.Page1->indexOf(rig.ui.TabSheet6)));
    settings.ShowMMConsole = true;
    applyPageTabs(rig.ui, settings);
    QVERIFY(rig.ui.Page1->isTabVisible(rig.ui.Page1->indexOf(rig.ui.TabSheet6)));

    applyPanelVisibility(rig.ui, settings);
    QVERIFY(rig.ui.Panel1->isHidden());
    QVERIFY(!rig.ui.Panel2->isHidden());
    QVERIFY(rig.ui.Panel3->isHidden());
    QVERIFY(rig.ui.Page2->isHidden());
}

void TestMainWindowView::paneWidths()
{
    WindowRig rig;
    Settings settings = allBarsShown();
    settings.Dir1Width = 0;
    settings.Dir2Width = 90;
    settings.Page2Width = 250;
    applyPaneWidths(rig.ui, settings);
    rig.start();
    QCOMPARE(rig.ui.DirectoryListBox1->width(), 133);
    QCOMPARE(rig.ui.DirectoryListBox2->width(), 90);
    QCOMPARE(rig.ui.Page2->width(), 250);

    // Page2Width counts only with the right pane shown.
    settings.Dir2Width = 0;
    settings.Page2Width = 200;
    settings.SecondPanel = false;
    applyPaneWidths(rig.ui, settings);
    QCoreApplication::processEvents();
    QCOMPARE(rig.ui.Page2->width(), 250);
}

void TestMainWindowView::playModeButtonsExcludeEachOther()
{
    WindowRig rig;
    rig.ui.RxSpeedButton12->setChecked(true);
    rig.ui.RxSpeedButton14->setChecked(true);
    rig.ui.AutoRepeat->setChecked(true);
    // Repeat one item releases continuous play.
    QVERIFY(rig.ui.AutoRepeat->isChecked());
    QVERIFY(!rig.ui.RxSpeedButton12->isChecked());
    QVERIFY(!rig.ui.RxSpeedButton13->isChecked());
    QVERIFY(rig.ui.RxSpeedButton14->isChecked());

    rig.start();
    QTest::mouseClick(rig.ui.RxSpeedButton12, Qt::LeftButton);
    QVERIFY(rig.ui.RxSpeedButton12->isChecked());
    QVERIFY(!rig.ui.AutoRepeat->isChecked());
    QCOMPARE(rig.ran, QStringList{"Continuous1Click"});
    // Each group may have no button down.
    QTest::mouseClick(rig.ui.RxSpeedButton12, Qt::LeftButton);
    QVERIFY(!rig.ui.RxSpeedButton12->isChecked());
}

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

    QStatusTipEvent enter(rig.ui.RxSpeedButton8->statusTip());
    QCoreApplication::sendEvent(rig.ui.RxSpeedButton8, &enter);
    QCOMPARE(rig.ui.StatusBar3->simpleText(), QStringLiteral("Copy file [F5]"));

    QStatusTipEvent leave{QString()};
    QCoreApplication::sendEvent(rig.ui.RxSpeedButton8, &leave);
    QCOMPARE(rig.ui.StatusBar3->simpleText(), idle);

    // A menu item's hint reaches the status line too.
    rig.ui.Copyfile3->showStatusText(rig.ui.MainMenu1);
    QCOMPARE(rig.ui.StatusBar3->simpleText(), QStringLiteral("Copy selected file to another location"));

    // With hints off the status line keeps what others wrote.
    settings.ShowHints = false;
    rig.ui.StatusBar3->setSimpleText(QStringLiteral("Stopped"));
    QCoreApplication::sendEvent(rig.ui.RxSpeedButton8, &enter);
    QCOMPARE(rig.ui.StatusBar3->simpleText(), QStringLiteral("Stopped"));
}

void TestMainWindowView::popupHintPlacement()
{
    WindowRig rig;
    Settings settings;
    const QString idle;
    HintController hints(settings, idle, rig.ui);
    QPoint position(100, 200);
    QCOMPARE(hints.AdjustHintText(rig.ui.FilterComboBox1->toolTip(), position),
             QStringLiteral("filter for select files"));
    QCOMPARE(position, QPoint(100, 195));
    settings.ShowShortCut = true;
    QCOMPARE(hints.AdjustHintText(rig.ui.FilterComboBox1->toolTip(), position),
             QStringLiteral("filter for select files [F4]"));

    // The hint window shows the adjusted text.
    settings.ShowShortCut = false;
    hints.install(&rig.form);
    rig.start();
    const QPoint inside = rig.ui.FilterComboBox1->rect().center();
    QHelpEvent ask(QEvent::ToolTip, inside, rig.ui.FilterComboBox1->mapToGlobal(inside));
    QCoreApplication::sendEvent(rig.ui.FilterComboBox1, &ask);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("filter for select files"));
}

void TestMainWindowView::helpOpensAtContents()
{
    ViewRig rig;
    rig.press(rig.ui.FileListBox1, Qt::Key_F1);
    auto *help = rig.form.findChild<HelpWindow *>();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    auto *browser = help->findChild<QTextBrowser *>();
    QCOMPARE(browser->source(), HelpWindow::contentsUrl());
    QVERIFY(browser->toPlainText().contains(QStringLiteral("Contents")));
    QVERIFY(browser->toPlainText().contains(QStringLiteral("Sonavex.ini")));
}

QTEST_MAIN(TestMainWindowView)
#include "tst_main_window_view.moc"
