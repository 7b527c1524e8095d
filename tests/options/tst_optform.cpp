// The Options dialog: loading on every showing, OK and Cancel, its pages.

#include "controls/NumEdit.h"
#include "core/settings/Settings.h"
#include "options/OptForm.h"
#include "platform/Prompt.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace sonavex;

namespace {

// control() looks the widget up by setting name; qobject_cast gives null when it is not a button.
QAbstractButton *box(TOptForm &form, const char *setting)
{
    return qobject_cast<QAbstractButton *>(form.control(setting));
}

QLineEdit *edit(TOptForm &form, const char *setting)
{
    return qobject_cast<QLineEdit *>(form.control(setting));
}

// The index-th radio button in the setting's group. value() gives null for an index past the end.
QRadioButton *item(TOptForm &form, const char *setting, int index)
{
    return form.control(setting)->findChildren<QRadioButton *>().value(index);
}

// The tests read these back: PlayDelay 1000 is what must survive Cancel, Escape and a bad number.
// Volumer is the path the Find button offers. The zeros must show as "0".
Settings someSettings()
{
    Settings s;
    s.AutoPlay = true;
    s.WinStartState = 2;
    s.PlayDelay = 1000;
    s.RepeatN = 0;
    s.Volumer = "/usr/bin/pavucontrol";
    s.ColumnsDir1 = 0;
    return s;
}

// Opens the dialog as Options1Click does, without blocking.
void showDialog(TOptForm &form)
{
    // open() returns at once, unlike exec(). A failing QVERIFY here only leaves this helper, and
    // the caller goes on.
    form.open();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
}

} // namespace

class TestOptForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Drops the prompt handler after each test, so a lambda capturing one test's locals is not
    // called later.
    void cleanup() { setPromptHandler({}); }

    void showsTheSettingsEachTimeItOpens()
    {
        Settings s = someSettings();
        TOptForm form(s);
        showDialog(form);
        QCOMPARE(form.windowTitle(), "Options");
        QVERIFY(box(form, "AutoPlay")->isChecked());
        QVERIFY(item(form, "WinStartState", 2)->isChecked());
        QCOMPARE(edit(form, "PlayDelay")->text(), "1000");
        QCOMPARE(edit(form, "RepeatN")->text(), "0");
        QCOMPARE(edit(form, "ColumnsDir1")->text(), "0");
        QCOMPARE(form.VolumeProgram->text(), "/usr/bin/pavucontrol");
        QVERIFY(!form.control("AutoDetect")->isEnabled());

        // Edits given up with Cancel are gone at the next opening, except in
        // the controls that show no setting.
        box(form, "AutoPlay")->setChecked(false);
        edit(form, "PlayDelay")->setText("5");
        form.CDPLAYINI->setText("discs.ini");
        auto *bold = form.findChild<QCheckBox *>("hasBold");
        bold->setChecked(true);
        form.CancelBtn->click();
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QVERIFY(s.AutoPlay);
        QCOMPARE(s.PlayDelay, 1000);

        // The form keeps a reference to s and reloads every control at each showing, so this
        // change shows as 5.
        s.RepeatN = 5; // changed elsewhere meanwhile
        showDialog(form);
        QVERIFY(box(form, "AutoPlay")->isChecked());
        QCOMPARE(edit(form, "PlayDelay")->text(), "1000");
        QCOMPARE(edit(form, "RepeatN")->text(), "5");
        QCOMPARE(form.CDPLAYINI->text(), "discs.ini");
        QVERIFY(bold->isChecked());
    }

    void okStoresTheControls()
    {
        Settings s = someSettings();
        TOptForm form(s);
        showDialog(form);
        box(form, "AutoPlay")->setChecked(false);
        // Drag-and-drop mode 2 is the choice that enables the three controls checked below.
        item(form, "DragDropMode", 2)->setChecked(true);
        // The controls for other programs' drags and drops take input.
        for (const char *name : {"AcceptDropped", "EnableDrop", "DropAction"})
            QVERIFY2(form.control(QLatin1String(name))->isEnabled(), name);
        box(form, "AcceptDropped")->setChecked(true);
        box(form, "EnableDrop")->setChecked(true);
        item(form, "DropAction", 3)->setChecked(true);
        edit(form, "PlayDelay")->setText("0");
        form.VolumeProgram->setText("/nowhere/volume");
        form.OkBtn->click();
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QVERIFY(!s.AutoPlay);
        QCOMPARE(s.DragDropMode, 2);
        QVERIFY(s.AcceptDropped);
        QVERIFY(s.EnableDrop);
        QCOMPARE(s.DropAction, 3);
        QCOMPARE(s.PlayDelay, 0);
        // The path is not checked for existence.
        QCOMPARE(s.Volumer, "/nowhere/volume"); // stored as typed
    }

    void badNumberIsReportedAndTheResultIsStillOk()
    {
        Settings s = someSettings();
        TOptForm form(s);
        QStringList shown;
        setPromptHandler([&](const QString &caption, const QString &text) {
            shown << caption << text;
            return true;
        });
        showDialog(form);
        box(form, "RepeatPlayNext")->setChecked(true);
        // An empty IntroLength cannot be read as a number. The prompt reports it, but the dialog
        // is still accepted. Fields stored before the bad one keep their new values, while
        // PlayDelay, stored after it, keeps 1000.
        edit(form, "IntroLength")->setText("");
        edit(form, "PlayDelay")->setText("250");
        form.OkBtn->click();
        // The caption is the program name and version, and the text names the rejected value in
        // quotes.
        QCOMPARE(shown, (QStringList{"Sonavex 1.5", "'' is not a valid integer value"}));
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QVERIFY(s.RepeatPlayNext);  // before the bad field
        QCOMPARE(s.PlayDelay, 1000); // after it
    }

    void escapeIsCancel()
    {
        Settings s = someSettings();
        TOptForm form(s);
        showDialog(form);
        edit(form, "PlayDelay")->setText("40");
        edit(form, "PlayDelay")->setFocus();
        // Escape in a number field closes the dialog as Cancel and stores nothing.
        QTest::keyClick(edit(form, "PlayDelay"), Qt::Key_Escape);
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QCOMPARE(s.PlayDelay, 1000);
    }

    void enterInANumberFieldIsOk()
    {
        Settings s = someSettings();
        TOptForm form(s);
        showDialog(form);
        edit(form, "PlayDelay")->setText("40");
        edit(form, "PlayDelay")->setFocus();
        // Return in a number field accepts the dialog as OK would, storing 40.
        QTest::keyClick(edit(form, "PlayDelay"), Qt::Key_Return);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(s.PlayDelay, 40);
    }

    void pages()
    {
        Settings s = someSettings();
        TOptForm form(s);
        QTabWidget *pages = form.PageControl1;
        QStringList captions;
        for (int i = 0; i < pages->count(); ++i)
            captions << pages->tabText(i);
        QCOMPARE(captions, (QStringList{"General", "Advanced", "Others", "Drag'n'drop", "Fonts", "Graphics"}));
        // The Fonts page (index 4) is hidden from the start.
        QVERIFY(!pages->isTabVisible(4));
        QCOMPARE(pages->currentIndex(), 0);
        // The page last shown is shown at the next opening.
        showDialog(form);
        pages->setCurrentIndex(2);
        form.CancelBtn->click();
        showDialog(form);
        QCOMPARE(pages->currentIndex(), 2);
        // The dialog has a fixed size of at least 341×335, since its minimum equals its maximum.
        QVERIFY(form.width() >= 341 && form.height() >= 335);
        QCOMPARE(form.minimumSize(), form.maximumSize());
    }

    // Keys that walk the pages pass over the hidden one.
    void hiddenPageUnreachableByKeys_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("to");
        const int ctrl = int(Qt::ControlModifier), ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
        // From page 3, Ctrl+Tab skips the hidden page 4 and lands on 5, and Ctrl+Shift+Tab from 5
        // lands back on 3.
        QTest::newRow("Ctrl+Tab") << 3 << int(Qt::Key_Tab) << ctrl << 5;
        QTest::newRow("Ctrl+Shift+Tab") << 5 << int(Qt::Key_Backtab) << ctrlShift << 3;
        // Qt 6.4 does not turn pages with these; later versions do. -1: any
        // page but the hidden one.
        QTest::newRow("Ctrl+PgDn") << 3 << int(Qt::Key_PageDown) << ctrl << -1;
        QTest::newRow("Ctrl+PgUp") << 5 << int(Qt::Key_PageUp) << ctrl << -1;
    }

    void hiddenPageUnreachableByKeys()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, to);
        Settings s = someSettings();
        TOptForm form(s);
        showDialog(form);
        QTabWidget *pages = form.PageControl1;
        pages->setCurrentIndex(from);
        // From a control on the page and from the focused tab bar.
        QWidget *inside = pages->currentWidget()->findChild<QAbstractButton *>();
        QVERIFY(inside);
        for (QWidget *target : {inside, static_cast<QWidget *>(pages->tabBar())}) {
            // The page is reset for each target, because the first pass moved it.
            pages->setCurrentIndex(from);
            target->setFocus();
            QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            if (to >= 0)
                QCOMPARE(pages->currentIndex(), to);
            // Round and round: never the hidden page.
            for (int i = 0; i < 2 * pages->count(); ++i) {
                QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
                QVERIFY(pages->currentIndex() != 4);
            }
        }
        // Its column counts still load and store.
        s.ColumnsDir1 = 2;
        // FormActivate reloads the controls from s without reopening the dialog. The field stays
        // enabled, even though its page is hidden.
        form.FormActivate();
        QCOMPARE(edit(form, "ColumnsDir1")->text(), "2");
        QVERIFY(edit(form, "ColumnsDir1")->isEnabled());
    }

    // A stored number that names no item of its group reads as the last
    // item, and OK stores that item: never -1.
    void radioValues_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        const QList<std::pair<const char *, int>> groups{
            {"WinStartState", 4}, {"DragDropMode", 3}, {"ConfirmDrag", 3}, {"DropAction", 4}};
        // Each group's rows store -1, 0, last, last+1 and INT_MAX. For example, WinStartState has
        // 4 items, so -1, 4 and 0x7fffffff all show and store 3.
        for (const auto &[setting, items] : groups) {
            const int last = items - 1;
            const auto row = [&](const char *what, int stored, int shown) {
                QTest::addRow("%s %s", setting, what) << QString(setting) << stored << shown;
            };
            row("-1", -1, last);
            row("0", 0, 0);
            row("last", last, last);
            row("last+1", last + 1, last);
            row("large", 0x7fffffff, last);
        }
    }

    void radioValues()
    {
        QFETCH(QString, setting);
        QFETCH(int, stored);
        QFETCH(int, shown);
        Settings s = someSettings();
        // Picks the int member named by the row; any other name falls through to DropAction.
        int Settings::*member = setting == "WinStartState" ? &Settings::WinStartState
                                : setting == "DragDropMode" ? &Settings::DragDropMode
                                : setting == "ConfirmDrag"  ? &Settings::ConfirmDrag
                                                            : &Settings::DropAction;
        s.*member = stored;
        TOptForm form(s);
        showDialog(form);
        const QList<QRadioButton *> items = form.control(setting)->findChildren<QRadioButton *>();
        // Exactly one button is checked: the one at index shown.
        for (int i = 0; i < items.size(); ++i)
            QCOMPARE(items.at(i)->isChecked(), i == shown);
        form.OkBtn->click();
        QCOMPARE(s.*member, shown);
    }

    void digitLimits_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("digits");
        QTest::newRow("milliseconds") << "SlidePause" << 5;
        QTest::newRow("repeat count") << "RepeatN" << 3;
    }

    void digitLimits()
    {
        QFETCH(QString, setting);
        QFETCH(int, digits);
        Settings s = someSettings();
        TOptForm form(s);
        showDialog(form);
        // The field must be a TNumEdit, which stops input at its digit limit.
        auto *field = qobject_cast<TNumEdit *>(form.control(setting));
        QVERIFY(field);
        field->clear();
        field->setFocus();
        QTest::keyClicks(field, "123456789");
        // Nine digits are typed, and only the first ones fit: SlidePause keeps "12345" and RepeatN
        // keeps "123".
        QCOMPARE(field->text(), QString("123456789").left(digits));
    }

    void findFillsTheProgramPath()
    {
        Settings s = someSettings();
        TOptForm form(s);
        QString offered;
        QString choice = "/opt/mixer/bin/mixer";
        // The chooser is given the field's current text and returns the chosen path; an empty
        // string stands for Cancel.
        form.setFileChooser([&](QWidget *, const QString &current) {
            offered = current;
            return choice;
        });
        showDialog(form);
        form.FindBtn->click();
        QCOMPARE(offered, "/usr/bin/pavucontrol");
        QCOMPARE(form.VolumeProgram->text(), "/opt/mixer/bin/mixer");
        // An empty choice leaves the field as it was.
        choice.clear(); // the chooser was cancelled
        form.FindBtn->click();
        QCOMPARE(form.VolumeProgram->text(), "/opt/mixer/bin/mixer");
        QCOMPARE(s.Volumer, "/usr/bin/pavucontrol"); // only OK stores it
    }
};

QTEST_MAIN(TestOptForm)
#include "tst_optform.moc"
