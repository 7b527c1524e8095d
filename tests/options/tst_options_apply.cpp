// What the main window applies after the Options dialog closes with OK.

#include "browse/DirectoryListBox.h"
#include "core/CommandTable.h"
#include "core/settings/Settings.h"
#include "options/OptForm.h"
#include "options/OptionsController.h"
#include "platform/Prompt.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace sonavex;

namespace {

// The controller works on a real TOptForm, two folder lists and a tab widget; its main-window
// callbacks log a word into applied in the order they are called.
struct ApplyRig {
    Settings settings;
    // Members are built in declaration order, so settings exists before form and controller take
    // references to it.
    TOptForm form{settings};
    DirectoryListBox left, right;
    QTabWidget page1;
    // Becomes page1's tab in the constructor, and page1 then owns it; it is made here so the
    // controller can be given its pointer.
    QWidget *console = new QWidget;
    QStringList applied;
    QString volumeProgram;
    // What showVolumeControl reports; false makes the controller show its own popup instead.
    bool programFound = true;
    int popups = 0;
    // Declared after everything it points to, so all of them exist when it is built.
    OptionsController controller{{.settings = settings,
                                  .OptForm = &form,
                                  .leftFolders = &left,
                                  .rightFolders = &right,
                                  .leftPages = &page1,
                                  .consolePage = console,
                                  .applyTimerIntervals = [this] { applied << "timers"; },
                                  .applyPictureOptions = [this] { applied << "picture"; },
                                  .setLeftDragMode =
                                      [this](bool automatic) { applied << (automatic ? "drag auto" : "drag manual"); },
                                  .setLeftDragOut = [this](bool out) { applied << (out ? "drag out" : "no drag out"); },
                                  .showVolumeControl =
                                      [this](const QString &program) {
                                          volumeProgram = program;
                                          return programFound;
                                      },
                                  .showVolumePopup = [this] { ++popups; }}};
    CommandTable commands;

    ApplyRig()
    {
        // Starts with the console tab shown, so unticking ShowMMConsole has something to hide.
        settings.ShowMMConsole = true;
        settings.PlayDelay = 1000;
        page1.addTab(new QWidget, "Left");
        // The console is tab 1, the index the tests check with isTabVisible.
        page1.addTab(console, "MMConsole");
        // Registers the controller's commands, Options1Click and VolumeBtnClick among them, in the
        // table the tests run.
        controller.bind(commands);
    }

    // Runs F9; `inDialog` acts in the dialog once it shows and closes it.
    void options(const std::function<void()> &inDialog)
    {
        // run() does not come back until the dialog closes, so the actions are queued as a
        // zero-delay timer that fires from the event loop running while the dialog is open.
        QTimer::singleShot(0, &form, [this, inDialog] {
            QVERIFY(form.isVisible());
            inDialog();
        });
        commands.run("Options1Click");
    }
};

} // namespace

class TestOptionsApply : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void okAppliesTheLiveSettings()
    {
        ApplyRig r;
        r.options([&r] {
            // control() hands back a plain widget, cast to the concrete control so it can be
            // changed as a user would.
            qobject_cast<QAbstractButton *>(r.form.control("ShowMMConsole"))->setChecked(false);
            qobject_cast<QAbstractButton *>(r.form.control("EnableDrag"))->setChecked(true);
            qobject_cast<QLineEdit *>(r.form.control("ColumnsDir2"))->setText("3");
            r.form.OkBtn->click();
        });
        QVERIFY(!r.page1.isTabVisible(1)); // removed at once
        // ColumnsDir1 was not edited and stays 0 on the left list; the 3 typed into ColumnsDir2
        // reaches the right list.
        QCOMPARE(r.left.columns(), 0);
        QCOMPARE(r.right.columns(), 3);
        // Timers and picture come first, then the drag pair: EnableDrag ticked gives drag auto,
        // and EnableDrop, left unticked, gives no drag out.
        QCOMPARE(r.applied, (QStringList{"timers", "picture", "drag auto", "no drag out"}));
    }

    // Each drag mode follows its own setting, at start as after OK: an OK
    // that changes nothing keeps dragging to other programs as it was.
    void dragModesFollowTheirOwnSettings_data()
    {
        QTest::addColumn<bool>("enableDrag");
        QTest::addColumn<bool>("enableDrop");
        QTest::addColumn<QStringList>("applied");
        // Each row sets EnableDrag and EnableDrop and gives the two drag calls expected, the same
        // at start as after OK.
        QTest::newRow("neither") << false << false << QStringList{"drag manual", "no drag out"};
        QTest::newRow("within only") << true << false << QStringList{"drag auto", "no drag out"};
        QTest::newRow("out only") << false << true << QStringList{"drag manual", "drag out"};
        QTest::newRow("both") << true << true << QStringList{"drag auto", "drag out"};
    }

    void dragModesFollowTheirOwnSettings()
    {
        QFETCH(bool, enableDrag);
        QFETCH(bool, enableDrop);
        QFETCH(QStringList, applied);
        ApplyRig r;
        r.settings.EnableDrag = enableDrag;
        r.settings.EnableDrop = enableDrop;
        // Gives only the two drag entries, with no timers or picture.
        r.controller.applyDragModes(); // at start
        QCOMPARE(r.applied, applied);
        r.applied.clear();
        // OK with no edits stores back the values the dialog loaded.
        r.options([&r] { r.form.OkBtn->click(); });
        QCOMPARE(r.settings.EnableDrop, enableDrop);
        // mid(2) skips timers and picture, leaving the drag pair to compare with the start.
        QCOMPARE(r.applied.mid(2), applied);
    }

    void cancelAppliesNothing()
    {
        ApplyRig r;
        r.options([&r] {
            qobject_cast<QLineEdit *>(r.form.control("ColumnsDir1"))->setText("2");
            qobject_cast<QAbstractButton *>(r.form.control("ShowMMConsole"))->setChecked(false);
            r.form.CancelBtn->click();
        });
        QVERIFY(r.page1.isTabVisible(1));
        QCOMPARE(r.left.columns(), 0);
        QVERIFY(r.applied.isEmpty());
        // Cancel leaves Settings itself unchanged, not only the folder lists and the tab.
        QCOMPARE(r.settings.ColumnsDir1, 0);
    }

    void badNumberStillApplies()
    {
        ApplyRig r;
        QString report;
        // Captures the message text instead of showing it.
        setPromptHandler([&report](const QString &, const QString &text) {
            report = text;
            return true;
        });
        r.options([&r] {
            qobject_cast<QLineEdit *>(r.form.control("ColumnsDir1"))->setText("2");
            // 99999999999 is beyond the int range, so storing stops at ColumnsDir2. ColumnsDir1
            // already has 2, while ColumnsDir2 keeps its old 0.
            qobject_cast<QLineEdit *>(r.form.control("ColumnsDir2"))->setText("99999999999");
            r.form.OkBtn->click();
        });
        QCOMPARE(r.left.columns(), 2);
        QCOMPARE(r.right.columns(), 0);
        // All four apply callbacks still run after the error.
        QCOMPARE(r.applied.size(), 4);
        QCOMPARE(report, "'99999999999' is not a valid integer value");
        // The handler is process-wide, so it is cleared before later tests.
        setPromptHandler({});
    }

    void volumeButtonUsesTheStoredProgram()
    {
        ApplyRig r;
        // Set directly: the button reads the stored program without any dialog.
        r.settings.Volumer = "/usr/bin/pavucontrol-qt";
        r.commands.run("VolumeBtnClick");
        QCOMPARE(r.volumeProgram, "/usr/bin/pavucontrol-qt");
        QCOMPARE(r.popups, 0);
        // Without the program the player's own slider shows.
        r.programFound = false;
        // The program now counts as not found, so the controller falls back to showVolumePopup.
        r.commands.run("VolumeBtnClick");
        QCOMPARE(r.popups, 1);
    }
};

QTEST_MAIN(TestOptionsApply)
#include "tst_options_apply.moc"
