#include "browse/PaneFixture.h"
#include "controls/CheckBox95.h"
#include "controls/ComboBox98.h"
#include "controls/ExLabel.h"
#include "controls/NumEdit.h"
#include "search/FindController.h"
#include "search/FindForm.h"
#include "search/SearchAnimation.h"
#include "search/SearchTree.h"

#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace sonavex;
using namespace sonavex::testing;

namespace {

// A dialog opened on a tree: root with 25 .wav and one .mid, sub/ with 3 more .wav.
struct FindRig {
    QTemporaryDir tmp;
    QString root = tmp.path();
    TFindForm form;

    FindRig()
    {
        QStringList files{"song.mid", "sub/s1.wav", "sub/s2.wav", "sub/s3.wav"};
        for (int i = 0; i < 25; ++i)
            files << QStringLiteral("f%1.wav").arg(i, 2, 10, QChar(u'0'));
        makeTree(root, files);
        form.setStartValues("*.wav;*.mid", root);
        form.FormActivate();
    }

    void find()
    {
        form.Button1Click();
        waitIdle();
    }
    void waitIdle() { QTRY_VERIFY_WITH_TIMEOUT(!form.Searching(), 10000); }
    QString label() const { return form.ExLabel3->text(); }
};

} // namespace

class TestFindForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void findsAndCounts_data();
    void findsAndCounts();
    void stopEndsAfterCurrentFolder();
    void optionsTickedDuringSearchCountAtNextFolder();
    void updateInProcessShowsSameList();
    void closeDuringSearchRequestsStop();
    void leavingEndsWalk_data();
    void leavingEndsWalk();
    void historiesMoveToTopAndKeepCase();
    void reopeningKeepsResultsAndResetsFields();
    void goToAndPanelAnswer();
    void clearKeepsButtonsEnabled();
    void animationRunsOnlyWhileSearching();
    void controllerShowsResultInPanes();
};

void TestFindForm::findsAndCounts_data()
{
    QTest::addColumn<bool>("recurse");
    QTest::addColumn<bool>("useLimit");
    QTest::addColumn<QString>("limit");
    QTest::addColumn<int>("found");

    QTest::newRow("whole tree") << true << false << "100" << 29;
    QTest::newRow("one folder") << false << false << "100" << 26;
    // The limit is looked at only after a folder: 26 in the first, then stop.
    QTest::newRow("limit below first folder") << true << true << "10" << 26;
    QTest::newRow("limit unchecked") << true << false << "1" << 29;
    // Not a number: limit 0, so the search ends after its first folder.
    QTest::newRow("empty limit") << true << true << "" << 26;
}

void TestFindForm::findsAndCounts()
{
    QFETCH(bool, recurse);
    QFETCH(bool, useLimit);
    QFETCH(QString, limit);
    QFETCH(int, found);

    FindRig rig;
    rig.form.CheckBox1->setChecked(recurse);
    rig.form.UseLimit->setChecked(useLimit);
    rig.form.NumEdit1->setText(limit);
    rig.find();
    QCOMPARE(rig.form.foundEntries().size(), found);
    QCOMPARE(rig.label(), QStringLiteral("Found %1 files.").arg(found));
    QCOMPARE(rig.form.Button1->text(), "&Find");
    QVERIFY(rig.form.Button2->isEnabled());
    // Within a folder all .wav come before the .mid.
    QVERIFY(rig.form.foundEntries().at(24).endsWith("f24.wav"));
    QVERIFY(rig.form.foundEntries().at(25).endsWith("song.mid"));
}

void TestFindForm::stopEndsAfterCurrentFolder()
{
    FindRig rig;
    rig.form.Button1Click();
    QCOMPARE(rig.form.Button1->text(), "&Stop");
    QVERIFY(!rig.form.Button2->isEnabled());
    // Stop is pressed while the first folder is being listed.
    rig.form.Button1Click();
    QVERIFY(rig.form.StopRequested());
    rig.waitIdle();
    QCOMPARE(rig.form.foundEntries().size(), 26);
    QCOMPARE(rig.form.Button1->text(), "&Find");
    QVERIFY(!rig.form.StopRequested());
}

void TestFindForm::optionsTickedDuringSearchCountAtNextFolder()
{
    FindRig rig;
    rig.form.NumEdit1->setText("1");
    rig.form.Button1Click();
    // Read after every folder: ticking it now stops at the first boundary.
    rig.form.UseLimit->setChecked(true);
    // Read only at the start: a new limit changes nothing now.
    rig.form.NumEdit1->setText("1000");
    rig.waitIdle();
    QCOMPARE(rig.form.foundEntries().size(), 26);
}

void TestFindForm::updateInProcessShowsSameList()
{
    FindRig rig;
    rig.form.UpdateProcess->setChecked(true);
    QList<qsizetype> shown;
    rig.form.FindFile1->OnProcess = [&](const QStringList &found, bool &canceled) {
        rig.form.FindFile1Process(found, canceled);
        shown << rig.form.foundEntries().size();
        QCOMPARE(rig.form.foundEntries(), rig.form.FindFile1->Files());
    };
    rig.find();
    QCOMPARE(shown, (QList<qsizetype>{26, 29}));

    // Ticked in the middle: the list catches up with what was found so far.
    rig.form.UpdateProcess->setChecked(false);
    shown.clear();
    rig.form.FindFile1->OnProcess = [&](const QStringList &found, bool &canceled) {
        rig.form.FindFile1Process(found, canceled);
        rig.form.UpdateProcess->setChecked(true);
        shown << rig.form.foundEntries().size();
    };
    rig.find();
    QCOMPARE(shown, (QList<qsizetype>{0, 29}));
}

void TestFindForm::closeDuringSearchRequestsStop()
{
    FindRig rig;
    rig.form.show();
    rig.form.Button1Click();
    QTest::keyClick(&rig.form, Qt::Key_Escape);
    QVERIFY(rig.form.isVisible());
    QVERIFY(rig.form.StopRequested());
    rig.waitIdle();
    QVERIFY(rig.form.isVisible());
    QCOMPARE(rig.form.foundEntries().size(), 26);

    // The title bar's close stops the search and closes at once.
    rig.form.Button1Click();
    rig.form.close();
    QVERIFY(!rig.form.isVisible());
    QVERIFY(!rig.form.Searching());
    QVERIFY(!rig.form.FindFile1->running());
    QCOMPARE(rig.form.result(), int(QDialog::Rejected));
}

void TestFindForm::leavingEndsWalk_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("double click: go to") << "goto";
    QTest::newRow("Esc") << "esc";
    QTest::newRow("title bar close") << "close";
}

// A search left by Go to, Esc or closing must not run on: reopened, the
// dialog is idle, and the next Find lists only what it found itself.
void TestFindForm::leavingEndsWalk()
{
    QFETCH(QString, action);
    QTemporaryDir tmp;
    const QString big = tmp.path() + "/big", small = tmp.path() + "/small";
    QStringList files{"a0.wav"};
    for (int i = 0; i < 200; ++i)
        files << QStringLiteral("d%1/x.wav").arg(i, 3, 10, QChar(u'0'));
    makeTree(big, files);
    makeTree(small, {"b1.wav", "sub/b2.wav"});

    TFindForm form;
    form.setStartValues("*.wav", big);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.UpdateProcess->setChecked(true);
    // The user acts while the walk is between its first and second folder,
    // where the dialog takes clicks and keys.
    int folders = 0;
    form.FindFile1->OnProcess = [&](const QStringList &found, bool &canceled) {
        form.FindFile1Process(found, canceled);
        if (++folders != 1)
            return;
        QVERIFY(form.FindFile1->running());
        if (action == "goto") {
            const QModelIndex first = form.ListBox1->model()->index(0, 0);
            form.ListBox1->setCurrentIndex(first);
            Q_EMIT form.ListBox1->doubleClicked(first);
        } else if (action == "esc") {
            QTest::keyClick(&form, Qt::Key_Escape);
        } else {
            form.close();
        }
    };
    form.Button1Click();
    QTRY_VERIFY_WITH_TIMEOUT(!form.Searching(), 10000);
    QVERIFY(!form.FindFile1->running());
    QVERIFY(form.foundEntries().size() < files.size());
    if (action == "goto") {
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(form.FoundFileName, big + "/a0.wav");
    } else if (action == "esc") {
        // Stopped after the folder that followed; the dialog stays.
        QVERIFY(form.isVisible());
        QCOMPARE(form.foundEntries().size(), 2);
    } else {
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Rejected));
    }

    form.FindFile1->OnProcess = [&](const QStringList &found, bool &canceled) {
        form.FindFile1Process(found, canceled);
    };
    form.setStartValues("*.wav", small);
    if (form.isVisible())
        form.FormActivate();
    else
        form.show();
    QCOMPARE(form.Button1->text(), "&Find");
    form.Button1Click();
    QTRY_VERIFY_WITH_TIMEOUT(!form.Searching(), 10000);
    QTest::qWait(50); // anything still on its way from the old walk
    QStringList own = relative(small, form.foundEntries());
    own.sort();
    QCOMPARE(own, (QStringList{"b1.wav", "sub/b2.wav"}));
    QCOMPARE(form.ExLabel3->text(), "Found 2 files.");
}

void TestFindForm::historiesMoveToTopAndKeepCase()
{
    FindRig rig;
    rig.form.setHistories({"*.mid", "*.WAV;*.MID", "*.wav;*.mid"}, {"/x"});
    rig.form.FormActivate();
    rig.find();
    QCOMPARE(rig.form.maskHistory(), (QStringList{"*.wav;*.mid", "*.mid", "*.WAV;*.MID"}));
    QCOMPARE(rig.form.pathHistory(), (QStringList{rig.root, "/x"}));
    QCOMPARE(rig.form.Edit1->currentText(), "*.wav;*.mid");

    // An empty mask finds nothing and is remembered like any other.
    rig.form.Edit1->setEditText(QString());
    rig.find();
    QCOMPARE(rig.form.maskHistory().first(), QString());
    QCOMPARE(rig.form.maskHistory().size(), 4);
    QVERIFY(rig.form.foundEntries().isEmpty());
    QVERIFY(!rig.form.Button4->isEnabled());
}

void TestFindForm::reopeningKeepsResultsAndResetsFields()
{
    FindRig rig;
    rig.find();
    rig.form.UseLimit->setChecked(true);
    rig.form.setStartValues("*.mp3", "/somewhere");
    rig.form.FormActivate();
    QCOMPARE(rig.form.Edit1->currentText(), "*.mp3");
    QCOMPARE(rig.form.Edit2->currentText(), "/somewhere");
    QCOMPARE(rig.form.foundEntries().size(), 29);
    QVERIFY(rig.form.Button2->isEnabled() && rig.form.Button4->isEnabled() && rig.form.Button5->isEnabled());
    QVERIFY(rig.form.UseLimit->isChecked());
    QVERIFY(rig.form.Button1->isDefault());
}

void TestFindForm::goToAndPanelAnswer()
{
    FindRig rig;
    rig.find();
    // No focused entry: Go to does nothing; Panel takes the first.
    rig.form.ListBox1->setCurrentIndex({});
    rig.form.Button2Click();
    QCOMPARE(rig.form.result(), 0);
    rig.form.Button4Click();
    QCOMPARE(rig.form.result(), TFindForm::FindPanelResult);
    QCOMPARE(rig.form.FoundFileName, rig.form.foundEntries().first());

    rig.form.ListBox1->setCurrentIndex(rig.form.ListBox1->model()->index(27, 0));
    rig.form.Button2Click();
    QCOMPARE(rig.form.result(), int(QDialog::Accepted));
    QCOMPARE(rig.form.FoundFileName, rig.root + "/sub/s2.wav");
}

void TestFindForm::clearKeepsButtonsEnabled()
{
    FindRig rig;
    rig.find();
    rig.form.Button5Click();
    QVERIFY(rig.form.foundEntries().isEmpty());
    QVERIFY(rig.form.Button2->isEnabled() && rig.form.Button4->isEnabled());
    rig.form.Button4Click();
    rig.form.Button2Click();
    QCOMPARE(rig.form.result(), 0);
}

void TestFindForm::animationRunsOnlyWhileSearching()
{
    FindRig rig;
    rig.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.form));
    QVERIFY(rig.form.Animate1->isHidden());
    const QSize idle = rig.form.size();
    // The fixed-size dialog keeps its size while the animation shows.
    QSize searching;
    rig.form.FindFile1->OnProcess = [&](const QStringList &found, bool &canceled) {
        rig.form.FindFile1Process(found, canceled);
        searching = rig.form.size();
    };
    rig.form.Button1Click();
    QVERIFY(rig.form.Animate1->isVisible());
    QVERIFY(rig.form.Animate1->running());
    const int before = rig.form.Animate1->frame();
    rig.form.Animate1->tick();
    QCOMPARE(rig.form.Animate1->frame(), before + 1);
    rig.waitIdle();
    QVERIFY(rig.form.Animate1->isHidden());
    QVERIFY(!rig.form.Animate1->running());
    QCOMPARE(searching, idle);
    QCoreApplication::processEvents();
    QCOMPARE(rig.form.size(), idle);
}

void TestFindForm::controllerShowsResultInPanes()
{
    PaneFixture pane;
    FindController controller({.filterBox = pane.w.filterBox,
                               .left = pane.w.left,
                               .right = pane.w.right});

    // Go to: the right pane moves to the file's folder and drive.
    controller.showInRightPane(pane.c + "/music/A.WAV");
    QCOMPARE(pane.w.right.folders->directory(), pane.c + "/music");
    QCOMPARE(pane.w.right.drives->GetCurDisk(), "C:");
    QCOMPARE(pane.w.right.files->itemText(pane.w.right.files->itemIndex()), "a.wav");

    // Panel: full paths in the left list; each entry yields its own path.
    const QStringList found{pane.c + "/music/b.mid", pane.c + "/music/sub", pane.c + "/music/a.wav"};
    controller.showInLeftList(found, pane.c + "/music/A.wav");
    QCOMPARE(PaneFixture::items(pane.w.left.files), found);
    QCOMPARE(pane.w.left.files->fileName(), pane.c + "/music/a.wav");
    QCOMPARE(pane.w.left.folders->directory(), pane.c + "/music");

    // A re-read ends the found view.
    pane.w.left.files->reread();
    QVERIFY(!PaneFixture::items(pane.w.left.files).contains(found.first()));
}

QTEST_MAIN(TestFindForm)
#include "tst_findform.moc"
