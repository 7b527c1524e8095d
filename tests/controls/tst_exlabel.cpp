/*
 * Tests that a TExLabel passes focus to its focus control when pressed with any mouse button or
 * through the Alt accelerator in its text. With no focus control set, focus stays where it was. A
 * left click emits clicked and a double-click emits doubleClicked.
 */
#include "controls/ExLabel.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace sonavex;

class TestExLabel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pressFocusesFocusControl_data()
    {
        QTest::addColumn<bool>("withFocusControl");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("focused");

        QTest::newRow("left") << true << Qt::LeftButton << true;
        QTest::newRow("right") << true << Qt::RightButton << true;
        QTest::newRow("middle") << true << Qt::MiddleButton << true;
        // With no focus control, the press leaves focus on the other edit.
        QTest::newRow("no focus control") << false << Qt::LeftButton << false;
    }

    void pressFocusesFocusControl()
    {
        QFETCH(bool, withFocusControl);
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, focused);

        QWidget window;
        auto *label = new TExLabel(&window);
        label->setText(QStringLiteral("&Go:"));
        auto *edit = new QLineEdit(&window);
        auto *other = new QLineEdit(&window);
        if (withFocusControl)
            label->setFocusControl(edit);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Focus starts on the other edit, so that any move to the focus control can be seen.
        other->setFocus();
        QTest::mousePress(label, button);
        QCOMPARE(edit->hasFocus(), focused);
        QCOMPARE(other->hasFocus(), !focused);
    }

    void acceleratorFocusesFocusControl()
    {
        QWidget window;
        auto *label = new TExLabel(&window);
        label->setText(QStringLiteral("&Go:"));
        auto *other = new QLineEdit(&window);
        auto *edit = new QLineEdit(&window);
        label->setFocusControl(edit);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        // Alt+G fires the "&Go:" mnemonic.
        QTest::keyClick(&window, Qt::Key_G, Qt::AltModifier);
        QVERIFY(edit->hasFocus());
    }

    void clickAndDoubleClickSignals()
    {
        TExLabel label;
        label.setText(QStringLiteral("&Go:"));
        label.resize(40, 20);
        QSignalSpy clicks(&label, &TExLabel::clicked);
        QSignalSpy doubleClicks(&label, &TExLabel::doubleClicked);
        QTest::mouseClick(&label, Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
        QTest::mouseDClick(&label, Qt::LeftButton);
        QCOMPARE(doubleClicks.count(), 1);
        QTest::mouseClick(&label, Qt::RightButton);
        // Neither the double-click nor the right click adds to the count of clicks.
        QCOMPARE(clicks.count(), 1);
    }
};

QTEST_MAIN(TestExLabel)
#include "tst_exlabel.moc"
