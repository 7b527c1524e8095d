// A combo box as a screen reader meets it: named by what it is, its text as value.

#include "controls/ComboBoxAccessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace sonavex;

class ComboBoxAccessibleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before any test function, so every interface queried below is created after this
    // call.
    void initTestCase() { installComboBoxAccessible(); }

    void namedByWhatItIs_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::addColumn<QString>("accessibleName");
        QTest::addColumn<QString>("buddyText");
        QTest::addColumn<QString>("name");
        QTest::newRow("chosen item") << false << "Device type" << "" << "Device type";
        QTest::newRow("typed text") << true << "Favorite folders" << "" << "Favorite folders";
        // The name comes from the buddy label's text, with the mnemonic ampersand removed.
        QTest::newRow("named by its label") << true << "" << "&Start from:" << "Start from:";
        // With no accessible name and no buddy label, the name stays empty.
        QTest::newRow("no name is no name") << false << "" << "" << "";
    }
    void namedByWhatItIs()
    {
        QFETCH(bool, editable);
        QFETCH(QString, accessibleName);
        QFETCH(QString, buddyText);
        QFETCH(QString, name);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *label = new QLabel(buddyText, &window);
        auto *box = new QComboBox(&window);
        layout->addWidget(label);
        layout->addWidget(box);
        // The buddy is set only when there is label text, so the other rows are named without a
        // label.
        if (!buddyText.isEmpty())
            label->setBuddy(box);
        box->setEditable(editable);
        box->addItems({QStringLiteral("CD"), QStringLiteral("Files")});
        box->setCurrentIndex(1);
        box->setAccessibleName(accessibleName);
        if (editable)
            box->lineEdit()->setText(QStringLiteral("/music/jazz"));
        // An editable box reports its edit text; a fixed box reports its current item, "Files" at
        // index 1.
        const QString value = editable ? QStringLiteral("/music/jazz") : QStringLiteral("Files");

        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(box);
        QVERIFY(node);
        QCOMPARE(node->role(), QAccessible::ComboBox);
        QCOMPARE(node->text(QAccessible::Name), name);
        QCOMPARE(node->text(QAccessible::Value), value);
        QAccessibleTextInterface *text = node->textInterface();
        QVERIFY(text);
        // Reading every character through the text interface must give the same value.
        QCOMPARE(text->text(0, text->characterCount()), value);
        QCOMPARE(bool(node->state().editable), editable);
    }

    // The list and the edit stay reachable, and the list opens as Qt's own box does.
    void childrenAndActions()
    {
        QWidget window;
        auto *box = new QComboBox(&window);
        box->setEditable(true);
        box->addItems({QStringLiteral("a"), QStringLiteral("b")});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(box);
        QCOMPARE(node->childCount(), 2);
        // The list view is child 0 and the line edit is child 1.
        QCOMPARE(node->child(0)->object(), box->view());
        QCOMPARE(node->child(1)->object(), box->lineEdit());
        QCOMPARE(node->indexOfChild(node->child(1)), 1);
        QCOMPARE(node->child(1)->parent(), node);

        QAccessibleActionInterface *actions = node->actionInterface();
        QVERIFY(actions && actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
        // Press toggles the list: the first press opens it and the second closes it. QTRY_VERIFY
        // polls, because the list opens through the event loop.
        actions->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(box->view()->isVisible());
        QVERIFY(node->state().expanded);
        actions->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!box->view()->isVisible());

        box->setEditable(false);
        // A box that cannot be edited has no line edit, so only the list remains as a child.
        QCOMPARE(node->childCount(), 1);
    }
};

QTEST_MAIN(ComboBoxAccessibleTest)
#include "tst_comboboxaccessible.moc"
