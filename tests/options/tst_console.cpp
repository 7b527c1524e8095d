// The multimedia console: what it prints for a command, its history, its page.

#include "player/FakeMediaDevice.h"

#include "controls/ComboBox98.h"
#include "core/CommandTable.h"
#include "core/settings/Settings.h"
#include "options/ConsoleController.h"
#include "options/ConsoleOutput.h"
#include "platform/media/MediaError.h"
#include "platform/media/MediaLayer.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

using namespace sonavex;

namespace {

// The console page on a page control of three pages, talking to a layer
// whose devices are scripted (every file opens, 10 s long).
struct ConsoleRig {
    Settings settings;
    // Each device the layer opens is a new FakeMediaDevice from this factory.
    media::MediaLayer layer{[] { return std::make_unique<test::FakeMediaDevice>(); }};
    QTabWidget page1;
    // The raw widgets get parents when they go into console or are added as tabs of page1, and are
    // deleted with them.
    QWidget *left = new QWidget;
    QWidget *history = new QWidget;
    QWidget *console = new QWidget;
    QPlainTextEdit *memo = new QPlainTextEdit(console);
    TComboBox98 *edit = new TComboBox98(console);
    // Declared after every member it refers to, since members are built in declaration order and
    // it takes settings, layer and the widgets as it is constructed.
    ConsoleController controller{{.settings = settings,
                                  .layer = layer,
                                  .leftPages = &page1,
                                  .leftPage = left,
                                  .consolePage = console,
                                  .consoleOutput = memo,
                                  .consoleCommandLine = edit}};

    ConsoleRig()
    {
        auto *column = new QVBoxLayout(console);
        column->addWidget(memo);
        column->addWidget(edit);
        page1.addTab(left, "Left");
        page1.addTab(history, "History");
        // The console is tab index 2; toggleReachesAHiddenTab hides exactly this index.
        page1.addTab(console, "MMConsole");
    }

    void enter(const QString &command)
    {
        edit->setEditText(command);
        // Return in the combo box makes the controller send the edit text to the layer and print
        // the outcome.
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // Splitting on '\n' keeps the blank lines between commands as empty strings.
    QStringList lines() const { return memo->toPlainText().split('\n'); }
    QStringList historyItems() const
    {
        QStringList items;
        for (int i = 0; i < edit->count(); ++i)
            items << edit->itemText(i);
        return items;
    }
};

} // namespace

class TestConsole : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A HEX line follows only when the whole answer reads as a nonzero 32-bit integer, decimal or
    // $-hex, with leading blanks allowed. So "0", "42 ", "2147483648" and "-" get none, while
    // "-12" shows as the two's complement FFFFFFF4.
    void outputLines_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("lines");

        // The expected line for code 257 is the error text itself.
        const QString unknown = media::errorText(media::UnknownCommand);
        QTest::newRow("number") << "12" << 0 << "" << "Result: <12>|HEX: 0000000C";
        QTest::newRow("zero") << "0" << 0 << "" << "Result: <0>";
        // An empty answer with code 0 is shown as <OK>.
        QTest::newRow("nothing answered") << "" << 0 << "" << "Result: <OK>";
        QTest::newRow("failed") << "" << 257 << unknown
                                << "Result: <>|Error code: 257|The command is not recognised";
        QTest::newRow("negative") << "-12" << 0 << "" << "Result: <-12>|HEX: FFFFFFF4";
        QTest::newRow("lowest") << "-2147483648" << 0 << "" << "Result: <-2147483648>|HEX: 80000000";
        QTest::newRow("hex digits") << "$fF" << 0 << "" << "Result: <$fF>|HEX: 000000FF";
        QTest::newRow("negative hex") << "-$1" << 0 << "" << "Result: <-$1>|HEX: FFFFFFFF";
        QTest::newRow("leading blanks") << "  42" << 0 << "" << "Result: <  42>|HEX: 0000002A";
        QTest::newRow("trailing blank") << "42 " << 0 << "" << "Result: <42 >";
        QTest::newRow("beyond 32 bits") << "2147483648" << 0 << "" << "Result: <2147483648>";
        QTest::newRow("sign alone") << "-" << 0 << "" << "Result: <->";
        QTest::newRow("tmsf position") << "01:02:03:04" << 0 << "" << "Result: <01:02:03:04>";
        QTest::newRow("word") << "stopped" << 0 << "" << "Result: <stopped>";
        // The "MediaLayer: " prefix and the final period are dropped, so "MediaLayer: Bad." prints
        // as "Bad".
        QTest::newRow("failed with a number") << "7" << 262 << "MediaLayer: Bad." << "Result: <7>|HEX: 00000007|Error code: 262|Bad";
        // "MediaLayer: ." is exactly that prefix plus a period, so nothing is left and an empty
        // line is printed, the same as with no description.
        QTest::newRow("description of 13 characters") << "" << 300 << "MediaLayer: ." << "Result: <>|Error code: 300|";
        QTest::newRow("no description") << "" << 300 << "" << "Result: <>|Error code: 300|";
    }

    void outputLines()
    {
        QFETCH(QString, answer);
        QFETCH(int, code);
        QFETCH(QString, description);
        QFETCH(QString, lines);
        QCOMPARE(consoleLines(answer, code, description).join('|'), lines);
    }

    void commandsRunThroughTheLayer()
    {
        ConsoleRig r;
        r.enter("open /music/a.wav alias a");
        r.enter("status a length");
        r.enter("close all");
        r.enter("bogus a");
        const QString code = QString::number(media::UnknownCommand);
        // Blocks are separated by an empty line. Open answers 1, and status length answers 10000
        // for the 10-second fake. Close all answers nothing, so it shows <OK>. The unknown command
        // prints no HEX line.
        QCOMPARE(r.lines(), (QStringList{"Result: <1>", "HEX: 00000001", "",
                                         "Result: <10000>", "HEX: 00002710", "",
                                         "Result: <OK>", "",
                                         "Result: <>", "Error code: " + code, "The command is not recognised"}));
    }

    void clearConsoleShowsOnlyTheLastCommand()
    {
        ConsoleRig r;
        // Set after construction and still honoured, so the setting is read at each command. The
        // memo is emptied before each output, and only the three lines for "bogus" remain.
        r.settings.ClearConsole = true;
        r.enter("close all");
        r.enter("bogus");
        QCOMPARE(r.lines().first(), "Result: <>");
        QCOMPARE(r.lines().size(), 3);
    }

    void historyKeepsEachCommandOnce()
    {
        ConsoleRig r;
        // History matching is case-sensitive: "close all" and "Close all" are both kept, later
        // repeats are dropped, and the empty command is not added. Items keep the order of their
        // first entry.
        for (const char *command : {"close all", "Close all", "close all", "", "play a", "Close all"})
            r.enter(command);
        QCOMPARE(r.historyItems(), (QStringList{"close all", "Close all", "play a"}));
        // The empty command was sent all the same.
        QVERIFY(r.memo->toPlainText().contains("Error code: " + QString::number(media::EmptyCommand)));
    }

    void enterSelectsTheCommand()
    {
        ConsoleRig r;
        r.enter("status cdaudio mode ");
        QLineEdit *line = r.edit->lineEdit();
        QCOMPARE(line->text(), "status cdaudio mode "); // as typed, blanks kept
        QCOMPARE(line->selectedText(), line->text());
        // After Return the command stays in the line and is selected, so a second Return sends it
        // again.
        QTest::keyClick(r.edit, Qt::Key_Return); // repeats it
        QCOMPARE(r.memo->toPlainText().count("Result:"), 2);
    }

    void historyCompletesTyping()
    {
        ConsoleRig r;
        // The console must be shown and current so the edit can take focus and receive typed keys.
        r.page1.show();
        r.page1.setCurrentWidget(r.console);
        r.enter("close all");
        r.edit->setEditText(QString());
        r.edit->setFocus();
        // Typing "cl" completes from history to "close all" and selects the added "ose all", so
        // further typing replaces the completion.
        QTest::keyClicks(r.edit, "cl");
        QCOMPARE(r.edit->currentText(), "close all");
        QCOMPARE(r.edit->lineEdit()->selectedText(), "ose all");
    }

    void toggleReachesAHiddenTab()
    {
        ConsoleRig r;
        // The console tab is hidden, yet console1Click must still bring it up.
        r.page1.setTabVisible(2, false);
        r.page1.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r.page1));
        CommandTable commands;
        // bind registers the controller's commands in the table, so run() can invoke them by name.
        r.controller.bind(commands);
        commands.run("console1Click");
        QCOMPARE(r.page1.currentWidget(), r.console);
        QVERIFY(r.edit->isVisible());
        QVERIFY(r.edit->hasFocus());
        // A second toggle returns to the page given as leftPage, and a third goes back to the
        // console.
        commands.run("console1Click");
        QCOMPARE(r.page1.currentWidget(), r.left);
        commands.run("console1Click");
        QCOMPARE(r.page1.currentWidget(), r.console);
    }
};

QTEST_MAIN(TestConsole)
#include "tst_console.moc"
