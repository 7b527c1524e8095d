/*
 * Tests TNumEdit's input rules with QTest. A data table pairs a starting text and one key press
 * with the text expected afterwards. Separate cases check three things: Return and Escape are left
 * unaccepted, paste() and Shift+Insert insert clipboard text as it is while Ctrl+V leaves the text
 * unchanged, and an input-method commit keeps only its digits. Each case builds its own edit, so
 * no state carries from one to the next.
 */
#include "controls/NumEdit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

using namespace sonavex;

class TestNumEdit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row clicks one key, with modifiers stored as plain int so they fit a column, on an edit
    // holding start. For example, "12" plus Key_7 gives "127", while minus, plus, full stop, space
    // and a letter all leave "12".
    void typing_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");

        const int none = Qt::NoModifier;
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("digit") << "12" << int(Qt::Key_7) << none << "127";
        QTest::newRow("minus") << "12" << int(Qt::Key_Minus) << none << "12";
        QTest::newRow("plus") << "12" << int(Qt::Key_Plus) << none << "12";
        QTest::newRow("full stop") << "12" << int(Qt::Key_Period) << none << "12";
        QTest::newRow("space") << "12" << int(Qt::Key_Space) << none << "12";
        QTest::newRow("letter") << "12" << int(Qt::Key_A) << none << "12";
        QTest::newRow("backspace") << "12" << int(Qt::Key_Backspace) << none << "1";
        // Backspace on a lone digit must empty the text rather than be refused.
        QTest::newRow("backspace to empty") << "1" << int(Qt::Key_Backspace) << none << "";
        QTest::newRow("delete key") << "12" << int(Qt::Key_Delete) << none << "12";
        QTest::newRow("arrow key") << "12" << int(Qt::Key_Left) << none << "12";
        // These rows rely on typing() selecting all first, so an accepted cut would have emptied
        // the text; the expected "12" shows the shortcut changed nothing.
        QTest::newRow("ctrl+x") << "12" << int(Qt::Key_X) << ctrl << "12";
        QTest::newRow("ctrl+z") << "12" << int(Qt::Key_Z) << ctrl << "12";
    }

    void typing()
    {
        QFETCH(QString, start);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);

        TNumEdit edit;
        edit.setText(start);
        if (modifiers & Qt::ControlModifier)
            edit.selectAll(); // something to cut

        // The int columns are cast back to Qt::Key and Qt::KeyboardModifiers for the click.
        QTest::keyClick(&edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(edit.text(), text);
    }

    void enterAndEscapeGoToTheParent()
    {
        TNumEdit edit;
        // Each key is sent as a raw QKeyEvent with its control-character text, so the test can
        // read isAccepted() on that same event afterwards. An unaccepted press is what Qt hands on
        // to the parent widget.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Return ? "\r" : "\x1b");
            QCoreApplication::sendEvent(&edit, &press);
            QVERIFY(!press.isAccepted());
        }
    }

    // The clipboard text "2a" holds a letter, yet paste() appends it whole to "1", giving "12a".
    // Shift+Insert then appends "x" for "12ax". Ctrl+V, with "x" still on the clipboard, leaves
    // "12ax" unchanged.
    void pasteAndProgramTextUnfiltered()
    {
        TNumEdit edit;
        edit.setText(QStringLiteral("1"));
        QGuiApplication::clipboard()->setText(QStringLiteral("2a"));
        edit.paste(); // what the context menu's Paste does
        QCOMPARE(edit.text(), QStringLiteral("12a"));
        QGuiApplication::clipboard()->setText(QStringLiteral("x"));
        QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(edit.text(), QStringLiteral("12ax"));
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit.text(), QStringLiteral("12ax"));
    }

    void inputMethodCommitsDigitsOnly()
    {
        TNumEdit edit;
        QInputMethodEvent event;
        // The commit string puts a character outside 0-9 between 4 and 5; only the two digits must
        // reach the text.
        event.setCommitString(QStringLiteral("4\u00bd5"));
        QCoreApplication::sendEvent(&edit, &event);
        QCOMPARE(edit.text(), QStringLiteral("45"));
    }
};

QTEST_MAIN(TestNumEdit)
#include "tst_numedit.moc"
