// The player's own volume: the stored level, the wheel over the time display
// and the slider beside the tool button.

#include "FakeMediaDevice.h"

#include "core/settings/Settings.h"
#include "player/volume/PlayerVolume.h"
#include "player/volume/VolumePopup.h"

#include <QLabel>
#include <QSlider>
#include <QtTest>

using namespace sonavex;
using namespace sonavex::test;

namespace {

// The PlayerVolume is built from the settings and device above it, and members are initialised in
// declaration order, so volume has to stay the last member.
struct VolumeRig {
    Settings settings;
    FakeMediaDevice device;
    PlayerVolume volume{settings, device};
};

void turnWheel(QWidget &widget, int eighthsOfDegree)
{
    // The angle delta is vertical and counted in eighths of a degree, so 120 is one ordinary notch
    // of 15 degrees; the event lands at local point (2, 2).
    QWheelEvent wheel(QPointF(2, 2), widget.mapToGlobal(QPointF(2, 2)), QPoint(), QPoint(0, eighthsOfDegree),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &wheel);
}

} // namespace

class TestVolume : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void storedLevelReachesTheDevice_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<double>("device");
        QTest::newRow("default") << 100 << 1.0;
        QTest::newRow("half") << 50 << 0.5;
        QTest::newRow("silent") << 0 << 0.0;
        // Stored values outside 0 to 100 are clamped before they reach the device: 250 gives 1.0
        // and -3 gives 0.0.
        QTest::newRow("edited above the range") << 250 << 1.0;
        QTest::newRow("edited below the range") << -3 << 0.0;
    }
    void storedLevelReachesTheDevice()
    {
        QFETCH(int, stored);
        QFETCH(double, device);
        VolumeRig r;
        r.settings.Volume = stored;
        // restore reads Settings::Volume and hands the device a fraction: a stored 50 becomes 0.5.
        r.volume.restore();
        QCOMPARE(r.device.volume(), device);
    }

    // The desktop's media controls set the device; saving keeps what they set.
    void savingKeepsTheLevelInForce()
    {
        VolumeRig r;
        r.settings.Volume = 100;
        r.device.setVolume(0.3);
        // store takes the level from the device, so 0.3 overwrites the stored 100 with 30.
        r.volume.store();
        QCOMPARE(r.settings.Volume, 30);
    }

    void wheelOverTheTimeDisplayStepsAndStopsAtTheEnds()
    {
        VolumeRig r;
        r.device.setVolume(0.5);
        QLabel timeDisplay("00:00");
        r.volume.watchWheel(&timeDisplay);
        // One notch moves five steps, 50 to 55; two notches down give 45; thirty notches up would
        // reach 195 but stop at 100.
        turnWheel(timeDisplay, 120);
        QCOMPARE(r.volume.level(), 55);
        turnWheel(timeDisplay, -240);
        QCOMPARE(r.volume.level(), 45);
        turnWheel(timeDisplay, 120 * 30);
        QCOMPARE(r.volume.level(), 100);
        turnWheel(timeDisplay, -120 * 30);
        QCOMPARE(r.volume.level(), 0);
    }

    void popupSliderMovesTheLevelAndEscCloses()
    {
        VolumeRig r;
        r.device.setVolume(0.4);
        QWidget window;
        QWidget button(&window);
        window.show();
        VolumePopup popup(r.volume, &window);
        popup.popUpBeside(&button);
        QVERIFY(popup.isVisible());
        QCOMPARE(popup.slider()->value(), 40); // shows the level in force

        // Up moves the slider one step, 40 to 41, which is 0.41 on the device; PageDown then takes
        // ten, giving 31.
        QTest::keyClick(popup.slider(), Qt::Key_Up);
        QCOMPARE(r.device.volume(), 0.41);
        QTest::keyClick(popup.slider(), Qt::Key_PageDown);
        QCOMPARE(r.volume.level(), 31);
        turnWheel(*popup.slider(), 120);
        // Only the direction is checked here, so the wheel's step on the slider can change without
        // breaking this test.
        QVERIFY(r.volume.level() > 31);

        // A change from elsewhere shows on the open slider.
        r.volume.setLevel(80);
        QCOMPARE(popup.slider()->value(), 80);

        QTest::keyClick(popup.slider(), Qt::Key_Escape);
        // Esc only hides the popup, so the level set while it was open stays at 80.
        QVERIFY(!popup.isVisible());
        QCOMPARE(r.volume.level(), 80);
    }
};

QTEST_MAIN(TestVolume)
#include "tst_volume.moc"
