/*
 * Table test of adjustHintText: each row gives a hint, whether shortcuts are shown, and the text
 * expected back. The rows pin its rules: with shortcuts hidden, everything from the first "[" is
 * cut; trailing blanks always go, leading blanks stay, and empty or blank input gives "".
 */
#include "app/view/HintText.h"

#include <QTest>

using sonavex::adjustHintText;

class TestHintText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cutting_data();
    void cutting();
};

void TestHintText::cutting_data()
{
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("showShortCut");
    QTest::addColumn<QString>("shown");

    QTest::newRow("shortcut cut") << "filter for select files [F4]" << false << "filter for select files";
    QTest::newRow("shortcut kept") << "filter for select files [F4]" << true << "filter for select files [F4]";
    QTest::newRow("no bracket, blanks trimmed") << "your favorite folders   " << false << "your favorite folders";
    QTest::newRow("kept shortcut, blanks trimmed") << "Play [Enter]  " << true << "Play [Enter]";
    // Only the first bracket matters: "a [b] [c]" loses both bracketed parts and the blank before
    // them.
    QTest::newRow("cut at the first bracket") << "a [b] [c]" << false << "a";
    QTest::newRow("bracket first leaves nothing") << "[F4] next" << false << "";
    QTest::newRow("leading blanks stay") << "  go to" << false << "  go to";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("blanks only") << "   " << true << "";
}

void TestHintText::cutting()
{
    QFETCH(QString, hint);
    QFETCH(bool, showShortCut);
    QFETCH(QString, shown);
    QCOMPARE(adjustHintText(hint, showShortCut), shown);
}

QTEST_APPLESS_MAIN(TestHintText)
#include "tst_hint_text.moc"
