/*
 * Tests how key presses on named controls of the main window reach menu command handlers. Each
 * case builds a fresh WindowRig, starts it, presses a key on a control found by object name, and
 * compares rig.ran with the handler names expected in that order. The data rows show a focused
 * list's pop-up menu taking precedence over the main menu, enclosing menus' handlers running
 * outermost first before the item's own, hidden items still answering, and some keys falling
 * through to the control. Further tests disable items or menus, check that an unbound key still
 * moves a list's selection, that Alt+G moves focus into the favourites box, and how a mouse-chosen
 * checkable item's mark looks to its command.
 */
#include "WindowRig.h"

#include "browse/FileListBox.h"
#include "controls/ComboBox98.h"

#include <QAction>
#include <QListWidget>

class TestShortcutDispatch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keys_data();
    void keys();
    void disabledItemRunsNothing_data();
    void disabledItemRunsNothing();
    void unknownKeyReachesTheControl();
    void altGFocusesFavourites();
    void menuClickKeepsMarksForTheCommand();
};

void TestShortcutDispatch::keys_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("handlers");

    // Modifiers are kept as int because the column is int; keys() turns them back into
    // Qt::KeyboardModifiers before pressing.
    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    const int alt = Qt::AltModifier;
    const int shift = Qt::ShiftModifier;
    using L = QStringList;

    // The right file list's pop-up menu comes before the main menu.
    QTest::newRow("F5 right list") << "FileListBox2" << int(Qt::Key_F5) << none << L{"Copy1Click"};
    QTest::newRow("F6 right list") << "FileListBox2" << int(Qt::Key_F6) << none << L{"Move1Click"};
    QTest::newRow("Shift+F6 right list") << "FileListBox2" << int(Qt::Key_F6) << shift << L{"Renamefile3Click"};
    QTest::newRow("F8 right list") << "FileListBox2" << int(Qt::Key_F8) << none << L{"Delete1Click"};
    QTest::newRow("Enter right list") << "FileListBox2" << int(Qt::Key_Return) << none << L{"Run1Click"};
    // Keypad Enter arrives as Key_Enter with KeypadModifier and must reach the same handler as
    // Return on the same list.
    QTest::newRow("keypad Enter right list")
        << "FileListBox2" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << L{"Run1Click"};
    QTest::newRow("Alt+F6 right list") << "FileListBox2" << int(Qt::Key_F6) << alt << L{"Setfilter2Click"};
    // The left file list's pop-up runs the main commands, without enclosing items.
    QTest::newRow("F5 left list") << "FileListBox1" << int(Qt::Key_F5) << none << L{"CopyBtnClick"};
    QTest::newRow("Ctrl+J left list") << "FileListBox1" << int(Qt::Key_J) << ctrl << L{"EjectCDdisk1Click"};
    // An empty list means no handler ran: the key is left to the control itself.
    QTest::newRow("Enter left list is the list's own key") << "FileListBox1" << int(Qt::Key_Return) << none << L{};
    QTest::newRow("F5 history") << "HistoryList" << int(Qt::Key_F5) << none << L{"CopyBtnClick"};
    QTest::newRow("Shift+F6 history") << "HistoryList" << int(Qt::Key_F6) << shift << L{"Renamefile1Click"};
    // Ctrl+J reaches EjectCDdisk1Click from the left list's pop-up, but the history list has no
    // such pop-up and the main menu has no Ctrl+J item.
    QTest::newRow("Ctrl+J history: not in the main menu") << "HistoryList" << int(Qt::Key_J) << ctrl << L{};
    // Folder lists.
    QTest::newRow("F7 right folders") << "DirectoryListBox2" << int(Qt::Key_F7) << none << L{"NewBtnClick"};
    QTest::newRow("Alt+F2 right folders")
        << "DirectoryListBox2" << int(Qt::Key_F2) << alt << L{"Getthisdirectory1Click"};
    QTest::newRow("Alt+F2 left folders: nowhere") << "DirectoryListBox1" << int(Qt::Key_F2) << alt << L{};
    QTest::newRow("F1 left folders") << "DirectoryListBox1" << int(Qt::Key_F1) << none << L{"Context1Click"};
    QTest::newRow("Alt+X left folders") << "DirectoryListBox1" << int(Qt::Key_X) << alt << L{"Exit3Click"};
    // Enclosing menu items run first, outermost down; hidden items take part.
    QTest::newRow("F4 hidden View item") << "FileListBox1" << int(Qt::Key_F4) << none
                                         << L{"View1Click", "nextfilter1Click"};
    QTest::newRow("Ctrl+C in an edit") << "FavoritesBox" << int(Qt::Key_C) << ctrl
                                       << L{"Mode1Click", "Continuous1Click"};
    QTest::newRow("Esc hidden") << "FileListBox2" << int(Qt::Key_Escape) << none << L{"View1Click", "StopBtnClick"};
    QTest::newRow("Ctrl+F2 hidden") << "HistoryList" << int(Qt::Key_F2) << ctrl
                                    << L{"View1Click", "rightpanel1Click"};
    QTest::newRow("Ctrl+T hidden Options item") << "FileListBox1" << int(Qt::Key_T) << ctrl
                                                << L{"Mode1Click", "Label3DblClick"};
    QTest::newRow("Ctrl+Left hidden") << "DirectoryListBox1" << int(Qt::Key_Left) << ctrl
                                      << L{"View1Click", "chdrive1Click"};
    // Only the enclosing View handler runs: the matched item has no command bound.
    QTest::newRow("Ctrl+5 hidden, no command") << "FileListBox1" << int(Qt::Key_5) << ctrl << L{"View1Click"};
    QTest::newRow("Shift+F9 no command") << "FileListBox1" << int(Qt::Key_F9) << shift << L{};
    QTest::newRow("F9 Tools menu") << "FileListBox1" << int(Qt::Key_F9) << none << L{"Options1Click"};
    QTest::newRow("Alt+F1 Help menu") << "Memo1" << int(Qt::Key_F1) << alt << L{"About1Click"};
    // The console's command line gets no menu key: Ctrl+V and Ctrl+C are no clipboard keys there.
    QTest::newRow("Ctrl+V command line") << "Edit2" << int(Qt::Key_V) << ctrl << L{"VolumeBtnClick"};
    QTest::newRow("Ctrl+C command line") << "Edit2" << int(Qt::Key_C) << ctrl << L{"Mode1Click", "Continuous1Click"};
    QTest::newRow("Esc command line") << "Edit2" << int(Qt::Key_Escape) << none << L{"View1Click", "StopBtnClick"};
    QTest::newRow("F12 command line") << "Edit2" << int(Qt::Key_F12) << none << L{"console1Click"};
    QTest::newRow("Enter command line is the line's own key") << "Edit2" << int(Qt::Key_Return) << none << L{};
    // The bars' pop-up menu is reached from a control on the favourites bar.
    QTest::newRow("Ctrl+1 favourites box") << "FavoritesBox" << int(Qt::Key_1) << ctrl << L{"Toolbar1Click"};
    QTest::newRow("Ctrl+1 file list") << "FileListBox1" << int(Qt::Key_1) << ctrl
                                      << L{"View1Click", "Toolbar1Click"};
    QTest::newRow("Ctrl+3 favourites box") << "FilterComboBox1" << int(Qt::Key_3) << ctrl
                                           << L{"View1Click", "Pagetwo1Click"};
}

void TestShortcutDispatch::keys()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QStringList, handlers);

    WindowRig rig;
    rig.start();
    QWidget *target = rig.widget(focus);
    QVERIFY(target);
    // Controls on the console page are pressed only after leftPages shows that page, so the target
    // is on the current page when the key arrives.
    if (rig.ui.consolePage->isAncestorOf(target))
        rig.ui.leftPages->setCurrentWidget(rig.ui.consolePage);
    rig.press(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(rig.ran, handlers);
}

void TestShortcutDispatch::disabledItemRunsNothing_data()
{
    QTest::addColumn<QString>("disabled");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    QTest::newRow("disabled pop-up item") << "EjectCDdisk1" << "FileListBox1" << int(Qt::Key_J) << int(Qt::ControlModifier);
    QTest::newRow("disabled main item") << "Copyfile3" << "FileListBox1" << int(Qt::Key_F5) << 0;
    QTest::newRow("disabled menu") << "Options4" << "FileListBox1" << int(Qt::Key_C) << int(Qt::ControlModifier);
    QTest::newRow("disabled menu, hidden item") << "View2" << "FileListBox1" << int(Qt::Key_F4) << 0;
}

void TestShortcutDispatch::disabledItemRunsNothing()
{
    QFETCH(QString, disabled);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);

    WindowRig rig;
    rig.start();
    // A name that does not resolve to an action is taken to be a menu.
    if (auto *action = rig.form.findChild<QAction *>(disabled))
        action->setEnabled(false);
    else
        rig.form.findChild<QMenu *>(disabled)->setEnabled(false);
    // F5 in the left list would otherwise reach its pop-up; disable that too.
    if (disabled == QLatin1String("Copyfile3"))
        rig.ui.leftCopyAction->setEnabled(false);

    // Every row expects an empty result. For example, F4 on the left list normally runs View1Click
    // and then nextfilter1Click; with View2 disabled, neither handler runs.
    rig.press(rig.widget(focus), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(rig.ran, QStringList());
}

void TestShortcutDispatch::unknownKeyReachesTheControl()
{
    WindowRig rig;
    rig.start();
    // Three rows with row 0 current give Down a row to move to.
    rig.ui.historyList->addItems({"a", "b", "c"});
    rig.ui.historyList->setCurrentRow(0);
    rig.press(rig.ui.historyList, Qt::Key_Down);
    // Down moves the current row from 0 to 1 while rig.ran stays empty, so a key bound to no item
    // still reaches the list.
    QCOMPARE(rig.ui.historyList->currentRow(), 1);
    QCOMPARE(rig.ran, QStringList());
}

void TestShortcutDispatch::altGFocusesFavourites()
{
    WindowRig rig;
    rig.start();
    rig.press(rig.ui.leftFiles, Qt::Key_G, Qt::AltModifier);
    QWidget *focus = QApplication::focusWidget();
    // Focus may land on the favourites box or on a widget inside it; either counts.
    QVERIFY(focus == rig.ui.favoritesBox || rig.ui.favoritesBox->isAncestorOf(focus));
}

// Choosing a checkable item with the mouse leaves its mark to the command.
void TestShortcutDispatch::menuClickKeepsMarksForTheCommand()
{
    WindowRig rig;
    // The flag starts true, so it ends false only if the bound command ran and read the action as
    // unchecked.
    bool markSeenByCommand = true;
    rig.commands.bind("Introduction1Click", [&] { markSeenByCommand = rig.ui.introAction->isChecked(); });
    rig.start();
    QVERIFY(!rig.ui.introAction->isChecked());

    // The Options menu pops up at the form's top-left corner in global coordinates.
    rig.ui.optionsMenu->popup(rig.form.mapToGlobal(QPoint(0, 0)));
    // Waiting for exposure makes sure the menu is on screen before it is clicked.
    QVERIFY(QTest::qWaitForWindowExposed(rig.ui.optionsMenu));
    // Opening the menu alone already runs its own handler, Mode1Click, before any item is chosen.
    QCOMPARE(rig.ran, QStringList{"Mode1Click"});
    QTest::mouseClick(rig.ui.optionsMenu, Qt::LeftButton, {},
                      rig.ui.optionsMenu->actionGeometry(rig.ui.introAction).center());
    // The click closes the menu asynchronously, so the check retries until it is hidden.
    QTRY_VERIFY(!rig.ui.optionsMenu->isVisible());
    // The command saw the item still unchecked, and the check after it shows the mark stayed
    // unchanged after the click.
    QVERIFY(!markSeenByCommand);
    QVERIFY(!rig.ui.introAction->isChecked());
}

QTEST_MAIN(TestShortcutDispatch)
#include "tst_shortcut_dispatch.moc"
