/*
 * Tests the completion of TComboBox98 on a shown box. In the table-driven cases a script of typed
 * keys, arrow keys, list clicks and text set by the program is played through play(). The test
 * then checks the edit text, the selected completed tail and that the cursor sits at the end. A
 * second table records every editTextChanged emission, to check that the typed text comes before
 * the completed one. Other tests cover switching completion off, re-creating the line edit, the
 * setOnComplete callback, and the free function completionTail called directly with no widget.
 */
#include "controls/ComboBox98.h"
#include "controls/TextCompletion.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>

using namespace sonavex;

class TestComboBox98 : public QObject {
    Q_OBJECT

private:
    // Plays one step of a script on the box: "<BS>", "<DEL>", "<CUT>" (select
    // all, then Ctrl+X), "<ENTER>", "<DOWN>", "<PICK n>" (click item n in the drop-down
    // list), "=text" (text set by the program), anything else is typed.
    static void play(TComboBox98 &box, const QString &step)
    {
        if (step == u"<BS>") {
            QTest::keyClick(&box, Qt::Key_Backspace);
        } else if (step == u"<DEL>") {
            QTest::keyClick(&box, Qt::Key_Delete);
        } else if (step == u"<CUT>") {
            box.lineEdit()->selectAll();
            QTest::keyClick(&box, Qt::Key_X, Qt::ControlModifier);
        } else if (step == u"<ENTER>") {
            QTest::keyClick(&box, Qt::Key_Return);
            // Handles the events the key has posted, so their effects are in place before the next
            // step runs or the result is checked.
            QCoreApplication::processEvents();
        } else if (step == u"<DOWN>") {
            QTest::keyClick(&box, Qt::Key_Down);
            QCoreApplication::processEvents();
        } else if (step.startsWith(u"<PICK ")) {
            // "<PICK 1>": mid(6) leaves "1>", chopped(1) leaves "1", so row is 1.
            const int row = step.mid(6).chopped(1).toInt();
            // The list must be shown on screen before visualRect gives a usable position and
            // before the click can reach its viewport.
            box.showPopup();
            QAbstractItemView *view = box.view();
            QVERIFY(QTest::qWaitForWindowExposed(view->window()));
            const QRect itemRect = view->visualRect(view->model()->index(row, 0));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, itemRect.center());
            QCoreApplication::processEvents();
        } else if (step.startsWith(u'=')) {
            box.setEditText(step.mid(1));
        } else {
            // keyClicks takes Latin-1 only; a key event carries any character.
            for (const QChar c : step)
                QTest::sendKeyEvent(QTest::Click, &box, Qt::Key(c.toUpper().unicode()), QString(c), {});
        }
    }

private Q_SLOTS:
    void completion_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("minLength");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");

        const QStringList alpha{"Alpha", "alphabet"};
        // "a" matches "Alpha" without regard to case; the typed "a" stays as it is and the item's
        // remaining "lpha" is added and selected.
        QTest::newRow("first item, typed case kept") << alpha << 0 << QStringList{"a"} << "alpha" << "lpha";
        QTest::newRow("typing over the tail") << alpha << 0 << QStringList{"a", "l"} << "alpha" << "pha";
        // "b" replaces the selected "pha", giving "alb". Neither "Alpha" nor "alphabet" starts
        // with that, so nothing is added.
        QTest::newRow("first match ends the walk") << alpha << 0 << QStringList{"a", "l", "b"} << "alb" << "";
        QTest::newRow("typed upper case") << alpha << 0 << QStringList{"ALP"} << "ALPha" << "ha";
        // Backspace removes only the selected "ha" and does not complete again.
        QTest::newRow("backspace removes the tail") << alpha << 0 << QStringList{"alp", "<BS>"} << "alp" << "";
        QTest::newRow("backspace keeps shorter text") << alpha << 0 << QStringList{"alp", "<BS>", "<BS>"} << "al"
                                                      << "";
        // After two backspaces the text is "al"; typing "p" gives "alp", which completes once
        // more.
        QTest::newRow("typing after backspace completes") << alpha << 0 << QStringList{"alp", "<BS>", "<BS>", "p"}
                                                          << "alpha" << "ha";
        QTest::newRow("delete removes the tail") << alpha << 0 << QStringList{"alp", "<DEL>"} << "alp" << "";
        // "x" matches nothing; cutting the whole text leaves it empty, and empty text takes the
        // first item whole, all of it selected.
        QTest::newRow("whole text cut fills first item")
            << QStringList{"one", "two"} << 0 << QStringList{"x", "<CUT>"} << "one" << "one";
        QTest::newRow("empty item list") << QStringList{} << 0 << QStringList{"a"} << "a" << "";
        // With minLength 2, one character is too short to complete; the next row shows that two
        // characters are enough.
        QTest::newRow("below minimum length") << alpha << 2 << QStringList{"a"} << "a" << "";
        QTest::newRow("at minimum length") << alpha << 2 << QStringList{"a", "l"} << "alpha" << "pha";
        // The typed text equals an item apart from case, so there is no tail to add and the typed
        // case stays.
        QTest::newRow("equal apart from case") << alpha << 0 << QStringList{"ALPHA"} << "ALPHA" << "";
        // "ab" is shorter than "abc" and is passed over; "abcde" gives the tail "de".
        QTest::newRow("shorter item never matches")
            << QStringList{"ab", "abcde"} << 0 << QStringList{"a", "b", "c"} << "abcde" << "de";
        // "ä" matches "ähnlich" but not "Ärger": accented letters take part in no case folding.
        QTest::newRow("accented letters match exactly only")
            << QStringList{"\u00c4rger", "\u00e4hnlich"} << 0 << QStringList{"\u00e4"} << "\u00e4hnlich"
            << "hnlich";
        QTest::newRow("accented letters are not folded")
            << QStringList{"\u00c4rger"} << 0 << QStringList{"\u00e4"} << "\u00e4" << "";
        // Text set by the program is never completed.
        QTest::newRow("text set by the program") << alpha << 0 << QStringList{"=a"} << "a" << "";
        // No text is cleared, so the box starts on "abc". Down moves to "ab", which then completes
        // to "abc" with "c" selected.
        QTest::newRow("arrow key choice completes")
            << QStringList{"abc", "ab"} << 0 << QStringList{"<DOWN>"} << "abc" << "c";
        QTest::newRow("list choice completes")
            << QStringList{"abc", "ab"} << 0 << QStringList{"<PICK 1>"} << "abc" << "c";
        // Enter on text that equals an item's text leaves it as it is, with nothing selected.
        QTest::newRow("enter on an item's text")
            << QStringList{"abc", "ab"} << 0 << QStringList{"=ab", "<ENTER>"} << "ab" << "";
        // Unlike the plain list choice above, picking "ab" after a backspace leaves it without
        // completion.
        QTest::newRow("list choice after backspace")
            << QStringList{"abc", "ab"} << 0 << QStringList{"<BS>", "<PICK 1>"} << "ab" << "";
    }

    void completion()
    {
        QFETCH(QStringList, items);
        QFETCH(int, minLength);
        QFETCH(QStringList, steps);
        QFETCH(QString, text);
        QFETCH(QString, selected);

        TComboBox98 box;
        box.addItems(items);
        box.setMinLengthComplete(quint16(minLength));
        // A first step that is typed or set by the program starts from empty text. A first step in
        // angle brackets keeps the item text the box shows after addItems, such as "abc" for the
        // arrow-key row.
        if (items.isEmpty() || !steps.front().startsWith(u'<'))
            box.setEditText(QString());
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        for (const QString &step : steps)
            play(box, step);
        QCOMPARE(box.currentText(), text);
        QCOMPARE(box.lineEdit()->selectedText(), selected);
        // When a tail is selected, the cursor must sit at the end of the full text.
        if (!selected.isEmpty())
            QCOMPARE(box.lineEdit()->cursorPosition(), text.size());
    }

    // The owners (favourites box, Find dialog, console line) act on the text
    // they see last: it must be the completed one.
    void ownerSeesTypedThenCompleted_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("seen");

        const QStringList alpha{"Alpha", "alphabet"};
        // One key gives two emissions: the typed "a", then the completed "alpha".
        QTest::newRow("one key") << alpha << QStringList{"a"} << QStringList{"a", "alpha"};
        // The second key replaces the selected tail, so "al" is seen before it is completed again.
        QTest::newRow("typing over the tail") << alpha << QStringList{"a", "l"}
                                              << QStringList{"a", "alpha", "al", "alpha"};
        QTest::newRow("no match") << alpha << QStringList{"x"} << QStringList{"x"};
        // Backspace emits only the shortened text; no completed text follows it.
        QTest::newRow("backspace") << alpha << QStringList{"a", "<BS>"} << QStringList{"a", "alpha", "a"};
        QTest::newRow("arrow key choice") << QStringList{"abc", "ab"} << QStringList{"<DOWN>"}
                                          << QStringList{"ab", "abc"};
    }

    void ownerSeesTypedThenCompleted()
    {
        QFETCH(QStringList, items);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, seen);

        TComboBox98 box;
        box.addItems(items);
        if (!steps.front().startsWith(u'<'))
            box.setEditText(QString());
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QStringList texts;
        // Connected after the setup, so the clearing of the text is not recorded; only the
        // script's own changes are.
        connect(&box, &QComboBox::editTextChanged, &box, [&](const QString &text) { texts << text; });
        for (const QString &step : steps)
            play(box, step);
        QCOMPARE(texts, seen);
    }

    void completionSwitchedOff()
    {
        TComboBox98 box;
        box.addItems({"Alpha"});
        box.setEditText(QString());
        // With completion off, the typed "a" stays as it is.
        box.setComplete(false);
        QTest::keyClicks(&box, "a");
        QCOMPARE(box.currentText(), QStringLiteral("a"));
    }

    void completesAfterEditableAgain()
    {
        TComboBox98 box;
        box.addItems({"Alpha"});
        // Turning editing off and on again gives the box a new line edit; completion must still
        // work on that new edit.
        box.setEditable(false);
        box.setEditable(true);
        QCoreApplication::processEvents();
        box.setEditText(QString());
        QTest::keyClicks(&box, "a");
        QCOMPARE(box.currentText(), QStringLiteral("alpha"));
        QCOMPARE(box.lineEdit()->selectedText(), QStringLiteral("lpha"));
    }

    void onCompleteChangesOrVetoes()
    {
        TComboBox98 box;
        box.addItems({"abc", "abd"});
        box.setEditText(QString());
        QList<int> keys;
        QStringList offered;
        bool veto = true;
        // The callback gets the box, the key code, the offered tail by reference and a flag.
        // Clearing the flag cancels the completion; changing the string replaces the tail.
        box.setOnComplete([&](TComboBox98 *sender, int key, QString &completeWith, bool &doComplete) {
            QCOMPARE(sender, &box);
            keys.append(key);
            offered.append(completeWith);
            if (veto)
                doComplete = false;
            else
                completeWith = QStringLiteral("XY");
        });

        QTest::keyClicks(&box, "a");
        QCOMPARE(box.currentText(), QStringLiteral("a")); // the veto stops the walk; "abd" is not tried
        veto = false;
        QTest::keyClicks(&box, "b");
        // "ab" would be offered "c" from "abc"; the callback swaps in "XY", which is added and
        // selected.
        QCOMPARE(box.currentText(), QStringLiteral("abXY"));
        QCOMPARE(box.lineEdit()->selectedText(), QStringLiteral("XY"));
        // Once per typed key: setting the completed text does not complete again.
        QCOMPARE(keys, (QList<int>{Qt::Key_A, Qt::Key_B}));
        // "a" is offered "bc" from "abc", and "ab" is offered "c".
        QCOMPARE(offered, (QStringList{"bc", "c"}));
    }

    void completionTailRule_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("tail");
        QTest::addColumn<bool>("matched");

        QTest::newRow("empty text takes first item") << "" << QStringList{"x", "y"} << "x" << true;
        // "mU" matches "Music" without regard to case; the tail keeps the item's case.
        QTest::newRow("case of item kept") << "mU" << QStringList{"Music"} << "sic" << true;
        // Digits and signs must match exactly; only the letters "c" and "M" match across case.
        QTest::newRow("digits and signs exact") << "c:\\M" << QStringList{"C:\\media"} << "edia" << true;
        // In full Unicode case mapping "ß" upper-cases to "SS", but here that gives no match.
        QTest::newRow("sharp s not folded") << "\u00df" << QStringList{"SS"} << "" << false;
        QTest::newRow("no items") << "a" << QStringList{} << "" << false;
    }

    void completionTailRule()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, items);
        QFETCH(QString, tail);
        QFETCH(bool, matched);

        // An empty optional means no item matched. A match can still carry a tail, as the rows
        // above show.
        const std::optional<QString> result = completionTail(typed, items);
        QCOMPARE(result.has_value(), matched);
        if (matched)
            QCOMPARE(*result, tail);
    }
};

QTEST_MAIN(TestComboBox98)
#include "tst_combobox98.moc"
