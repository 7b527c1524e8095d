/*
 * Tests that PositionBar repaints only what a value change needs. A small subclass logs the rect
 * of every paint event and exposes thumbRect(). repaints() shows the bar in a window, clears the
 * log after the first paint, sets a new value and checks the log: nothing when the thumb stays,
 * one rect covering the old and new thumb when it moves, and the whole bar after a range change.
 * screenMatchesAWholePaint() steps the value across the range, then compares a screen grab of the
 * bar with a fresh whole-widget grab.
 */
#include "controls/PositionBar.h"

#include <QApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QStyleFactory>
#include <QTest>
#include <QVBoxLayout>

using namespace sonavex;

namespace {

// Records where each paint went.
class RecordingBar : public PositionBar {
public:
    using PositionBar::PositionBar;
    using PositionBar::thumbRect;
    // The rect of every paint event in arrival order; tests clear it just before the change they
    // check.
    QList<QRect> painted;

protected:
    // Logs the rect, then paints as the base class does, so the drawing itself is unchanged.
    void paintEvent(QPaintEvent *event) override
    {
        painted.append(event->rect());
        PositionBar::paintEvent(event);
    }
};

} // namespace

class TestPositionBar : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // One fixed style for all cases, so thumb geometry does not depend on the platform's default
    // style.
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

    void repaints_data()
    {
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("expected");
        // An hour's item moves the thumb a pixel in about 14 s.
        QTest::newRow("the thumb stays") << 3'600'000 << 61'000 << 62'000 << "nothing";
        // With a range of 38 017 over the same width, one second moves the thumb several pixels,
        // yet the repaint must stay under half the bar's width.
        QTest::newRow("the thumb moves") << 38'017 << 3'000 << 4'000 << "around the thumb";
        // Jumping from 0 to the maximum puts the old and new thumb at opposite ends, so the single
        // rect must span both and the half-width check is skipped.
        QTest::newRow("a jump to the end") << 38'017 << 0 << 38'017 << "old and new thumb";
    }
    void repaints()
    {
        QFETCH(int, maximum);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, expected);
        QWidget window;
        auto *bar = new RecordingBar(&window);
        bar->setGeometry(4, 4, 285, 17);
        bar->setRange(0, maximum);
        bar->setPageStep(1);
        bar->setValue(from);
        window.resize(300, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Waits for the first paint, then drains pending events so no late exposure paint lands in
        // the log after it is cleared.
        QTRY_VERIFY(!bar->painted.isEmpty());
        QCoreApplication::processEvents();
        // The thumb rect before the change; the repaint must cover it to erase the old thumb.
        const QRect before = bar->thumbRect();
        bar->painted.clear();

        bar->setValue(to);
        QCoreApplication::processEvents();
        if (expected == QLatin1String("nothing")) {
            QCOMPARE(bar->thumbRect(), before);
            QVERIFY2(bar->painted.isEmpty(), qPrintable(QDebug::toString(bar->painted)));
            return;
        }
        // The change must reach paintEvent exactly once, with one rect holding both the old and
        // the new thumb.
        QCOMPARE(bar->painted.size(), 1);
        const QRect painted = bar->painted.first();
        QVERIFY(painted.contains(before));
        QVERIFY(painted.contains(bar->thumbRect()));
        if (expected == QLatin1String("around the thumb"))
            QVERIFY(painted.width() < bar->width() / 2);

        // Anything else about the bar repaints it whole.
        bar->painted.clear();
        // Doubling the maximum changes the scale, so the log must hold only the bar's whole rect.
        bar->setMaximum(maximum * 2);
        QCoreApplication::processEvents();
        QCOMPARE(bar->painted, QList<QRect>{bar->rect()});
    }

    // What the partial repaints leave on screen is what a whole paint draws.
    void screenMatchesAWholePaint()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *bar = new PositionBar;
        bar->setFixedWidth(285);
        bar->setRange(0, 38'017);
        bar->setPageStep(1);
        layout->addWidget(bar);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        // Steps 1 000 at a time across the range and then back to 12 345, so what is on screen is
        // built from many partial repaints.
        for (int position = 0; position <= 38'017; position += 1'000) {
            bar->setValue(position);
            QCoreApplication::processEvents();
        }
        bar->setValue(12'345); // and back
        QCoreApplication::processEvents();

        const QPoint origin = bar->mapTo(&window, QPoint());
        // grabWindow reads back the pixels shown at the bar's place in the window, while grab()
        // renders the bar afresh in one whole paint. Both are converted to RGB32 so that only
        // pixels are compared.
        const QImage onScreen =
            window.screen()->grabWindow(window.winId(), origin.x(), origin.y(), bar->width(), bar->height()).toImage();
        const QImage whole = bar->grab().toImage();
        QCOMPARE(onScreen.convertToFormat(QImage::Format_RGB32), whole.convertToFormat(QImage::Format_RGB32));
    }
};

QTEST_MAIN(TestPositionBar)
#include "tst_positionbar.moc"
