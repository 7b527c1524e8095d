#include "browse/PaneFixture.h"
#include "core/CommandTable.h"
#include "search/ConfFavoritesDialog.h"
#include "search/FavoritesController.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace sonavex;
using namespace sonavex::testing;

namespace {

struct FavoritesRig {
    PaneFixture pane;
    TConfFavorites dialog{&pane.window};
    FavoritesController controller{{.favoritesBox = pane.w.favoritesBox,
                                    .left = pane.w.left,
                                    .Browse = pane.controller.get(),
                                    .Window = &pane.window}};
    FavoritesRig() { controller.setDialog(&dialog); }

    QComboBox *box() const { return pane.w.favoritesBox; }
    QString left() const { return pane.w.left.folders->directory(); }
};

QStringList rows(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Runs `check` on the dialog once it is shown, then answers it.
void whenShown(TConfFavorites &dialog, std::function<void()> check, bool ok)
{
    QTimer::singleShot(0, &dialog, [&dialog, check, ok] {
        check();
        ok ? dialog.accept() : dialog.reject();
    });
}

} // namespace

class TestFavorites : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void addMovesToTopRespectingCase();
    void pickOpensOnlyAfterDropDown();
    void enterRunsGoAndEscClearsMarker();
    void configureEditsWorkingCopy();
    void configureKeysAndEmptySelection();
    void editFollowsKeysInList();
    void nothingToConfigureShowsNoDialog();
};

void TestFavorites::addMovesToTopRespectingCase()
{
    FavoritesRig rig;
    rig.controller.setEntries({"/one", "/two"});
    rig.box()->setEditText("/two");
    rig.controller.AddBtnClick();
    rig.controller.AddBtnClick();
    QCOMPARE(rig.controller.entries(), (QStringList{"/two", "/one"}));
    rig.box()->setEditText("/TWO");
    rig.controller.AddBtnClick();
    QCOMPARE(rig.controller.entries(), (QStringList{"/TWO", "/two", "/one"}));
    // The box keeps showing what was added.
    QCOMPARE(rig.box()->currentText(), "/TWO");
}

void TestFavorites::pickOpensOnlyAfterDropDown()
{
    FavoritesRig rig;
    const QString disc = rig.pane.d + "/disc";
    rig.controller.setEntries({disc, rig.pane.c + "/gone"});

    // Typing before any drop-down does nothing.
    rig.box()->setEditText(disc);
    QCOMPARE(rig.left(), rig.pane.c + "/music");

    // A vanished folder picked: nothing happens, the text stays, the marker goes.
    rig.controller.FavoritesBoxDropDown();
    rig.box()->setCurrentIndex(1);
    QVERIFY(!rig.controller.dropDownMarker());
    QCOMPARE(rig.box()->currentText(), rig.pane.c + "/gone");
    QCOMPARE(rig.left(), rig.pane.c + "/music");
    QVERIFY(rig.pane.prompts.isEmpty());

    // A pick opens the folder, and the tab follows it to the other drive.
    rig.controller.FavoritesBoxDropDown();
    rig.box()->setCurrentIndex(0);
    QCOMPARE(rig.left(), disc);
    QCOMPARE(rig.pane.w.left.drives->GetCurDisk(), "D:");

    // Closed without a choice: the first typed change counts as the pick.
    rig.controller.FavoritesBoxDropDown();
    rig.box()->setEditText(rig.pane.c + "/music");
    QCOMPARE(rig.left(), rig.pane.c + "/music");
    QVERIFY(!rig.controller.dropDownMarker());
}

void TestFavorites::enterRunsGoAndEscClearsMarker()
{
    FavoritesRig rig;
    rig.box()->setEditText(rig.pane.c + "/gone");
    QTest::keyClick(rig.box(), Qt::Key_Return);
    QCOMPARE(rig.pane.prompts, QStringList{"Information: Specified directory does not exists!"});

    rig.box()->setEditText(rig.pane.c + "/pictures");
    QTest::keyClick(rig.box(), Qt::Key_Enter);
    QCOMPARE(rig.left(), rig.pane.c + "/pictures");

    rig.controller.FavoritesBoxDropDown();
    QTest::keyClick(rig.box(), Qt::Key_Escape);
    QVERIFY(!rig.controller.dropDownMarker());
}

void TestFavorites::configureEditsWorkingCopy()
{
    FavoritesRig rig;
    rig.controller.setEntries({"/a", "/b", "/c"});

    // Cancel throws away every change made in the dialog.
    whenShown(rig.dialog, [&] {
        QCOMPARE(rig.dialog.Edit1->text(), "/a");
        QCOMPARE(rig.dialog.Edit1->selectedText(), "/a");
        rig.dialog.Edit1->setText("/A");
        rig.dialog.UpdateBtnClick();
        rig.dialog.DelBtnClick();
    }, false);
    rig.controller.Configurefavorites1Click();
    QCOMPARE(rig.controller.entries(), (QStringList{"/a", "/b", "/c"}));

    // OK takes them; duplicates and missing folders are not checked.
    whenShown(rig.dialog, [&] {
        rig.dialog.ListBox1->setCurrentRow(1);
        rig.dialog.Edit1->setText("/c");
        rig.dialog.UpdateBtnClick();
        rig.dialog.ListBox1->setCurrentRow(0);
        rig.dialog.DelBtnClick();
        QVERIFY(rig.dialog.ListBox1->selectedItems().isEmpty());
    }, true);
    rig.controller.Configurefavorites1Click();
    QCOMPARE(rig.controller.entries(), (QStringList{"/c", "/c"}));

    // Deleting everything leaves an empty list.
    whenShown(rig.dialog, [&] {
        rig.dialog.DelBtnClick();
        rig.dialog.ListBox1->setCurrentRow(0);
        rig.dialog.DelBtnClick();
    }, true);
    rig.controller.Configurefavorites1Click();
    QVERIFY(rig.controller.entries().isEmpty());
}

void TestFavorites::configureKeysAndEmptySelection()
{
    TConfFavorites dialog;
    dialog.setEntries({"/a", "/b", "/c"});
    dialog.FormActivate();
    const auto press = [&](Qt::Key key) { QTest::keyClick(dialog.Edit1, key); };

    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Down); // stays on the last
    QCOMPARE(dialog.ListBox1->currentRow(), 2);
    QCOMPARE(dialog.Edit1->text(), "/c");
    QCOMPARE(dialog.Edit1->selectedText(), "/c");
    press(Qt::Key_Up);
    QCOMPARE(dialog.Edit1->text(), "/b");

    // With nothing selected: Up stays, Update and the key release leave
    // everything as it is, and Down selects the first entry.
    dialog.DelBtnClick();
    dialog.Edit1->setText("typed");
    press(Qt::Key_Up);
    dialog.UpdateBtnClick();
    QCOMPARE(rows(dialog.ListBox1), (QStringList{"/a", "/c"}));
    QCOMPARE(dialog.Edit1->text(), "typed");
    press(Qt::Key_Down);
    QCOMPARE(dialog.ListBox1->currentRow(), 0);
    QCOMPARE(dialog.Edit1->text(), "/a");

    // In the edit, Enter means Update; elsewhere OK.
    dialog.Edit1Enter();
    QVERIFY(dialog.UpdateBtn->isDefault() && !dialog.OkBtn->isDefault());
    dialog.Edit1Exit();
    QVERIFY(!dialog.UpdateBtn->isDefault() && dialog.OkBtn->isDefault());
}

void TestFavorites::editFollowsKeysInList()
{
    TConfFavorites dialog;
    dialog.setEntries({"/a", "/b", "/c"});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.ListBox1->setFocus();

    // Arrow keys in the list itself move the entry the edit shows.
    QTest::keyClick(dialog.ListBox1, Qt::Key_Down);
    QTest::keyClick(dialog.ListBox1, Qt::Key_Down);
    QCOMPARE(dialog.ListBox1->currentRow(), 2);
    QCOMPARE(dialog.Edit1->text(), "/c");
    QTest::keyClick(dialog.ListBox1, Qt::Key_Home);
    QCOMPARE(dialog.Edit1->text(), "/a");
    QTest::keyClick(dialog.ListBox1, Qt::Key_End);
    QCOMPARE(dialog.Edit1->text(), "/c");

    // Update then rewrites that entry with its own text: no other entry's
    // folder lands on it.
    QTest::keyClick(dialog.ListBox1, Qt::Key_Up);
    dialog.Edit1->setText(dialog.Edit1->text() + "2");
    dialog.UpdateBtnClick();
    QCOMPARE(rows(dialog.ListBox1), (QStringList{"/a", "/b2", "/c"}));
    dialog.reject();
}

void TestFavorites::nothingToConfigureShowsNoDialog()
{
    FavoritesRig rig;
    CommandTable commands;
    rig.controller.bind(commands);
    bool shown = false;
    QTimer::singleShot(0, &rig.dialog, [&] {
        shown = rig.dialog.isVisible();
        rig.dialog.reject();
    });
    commands.run("Configurefavorites1Click");
    QVERIFY(!shown);
    QVERIFY(!rig.dialog.isVisible());
    QCoreApplication::processEvents();
}

QTEST_MAIN(TestFavorites)
#include "tst_favorites.moc"
