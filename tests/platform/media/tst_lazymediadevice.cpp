// The player's device makes the engine's device only when something is opened:
// what a closed device keeps must reach the real one, and a missing engine
// must leave a device that fails cleanly.
#include "platform/media/LazyMediaDevice.h"
#include "player/FakeMediaDevice.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>

using namespace sonavex;
using media::LazyMediaDevice;

namespace {

// Records the settings a closed device keeps, beside the fake's own commands.
class KeepingDevice : public test::FakeMediaDevice {
public:
    // KeepingDevice turns each of these three setters into a line in the fake's command list, so
    // the test can read back which kept settings reached the real device and in what order; a null
    // window is recorded as "none".
    media::MediaError setDisplayWindow(QWidget *window) override
    {
        commands.append("window " + (window ? window->objectName() : QStringLiteral("none")));
        return media::NoError;
    }
    media::MediaError setFitToWindow(bool fit) override
    {
        // The bool goes through the integer overload of arg, so true is recorded as "fit 1".
        commands.append(QStringLiteral("fit %1").arg(fit));
        return media::NoError;
    }
    media::MediaError setReplayGain(media::ReplayGain mode) override
    {
        // The mode is recorded by its integer value; the test below expects Album to show as 2.
        commands.append(QStringLiteral("replaygain %1").arg(int(mode)));
        return media::NoError;
    }
};

} // namespace

class TestLazyMediaDevice : public QObject {
    Q_OBJECT

    int m_made = 0;
    // Points at the last device the factory made; the LazyMediaDevice owns it, so it is valid only
    // while that lazy device lives.
    KeepingDevice *m_real = nullptr;

    // Each call counts itself in m_made, which lets the tests prove that no engine device exists
    // before open and that only one is ever made.
    LazyMediaDevice::Factory factory()
    {
        return [this]() -> std::unique_ptr<media::MediaDevice> {
            ++m_made;
            auto device = std::make_unique<KeepingDevice>();
            m_real = device.get();
            return device;
        };
    }

private Q_SLOTS:
    // Runs before every test function, so counts and pointers from one test never reach the next.
    void init()
    {
        m_made = 0;
        m_real = nullptr;
    }

    void closedSettingsWaitForTheRealDevice()
    {
        QWidget window;
        window.setObjectName(QStringLiteral("panel"));
        LazyMediaDevice lazy(factory());
        // A closed device accepts each setting and keeps it, returning NoError without making the
        // engine device.
        QCOMPARE(lazy.setVolume(0.37), media::NoError);
        QCOMPARE(lazy.setAudioOutput(QStringLiteral("pulsesink:usb")), media::NoError);
        QCOMPARE(lazy.setReplayGain(media::ReplayGain::Album), media::NoError);
        QCOMPARE(lazy.setFitToWindow(true), media::NoError);
        QCOMPARE(lazy.setDisplayWindow(&window), media::NoError);
        // Before the first open it is a closed device, and needs no engine
        // to say so: the time display and the desktop's player ask it.
        QVERIFY(!lazy.isOpen());
        // Kept settings read back at once, and the closed defaults need no engine.
        QCOMPARE(lazy.volume(), 0.37);
        QCOMPARE(lazy.timeFormat(), media::TimeFormat::Milliseconds);
        QVERIFY(!lazy.capabilities().canPlay);
        QCOMPARE(lazy.mode(), media::Mode::NotReady);
        QCOMPARE(lazy.position(), 0);
        QCOMPARE(lazy.play(), media::DeviceNotOpen);
        QCOMPARE(lazy.lastError(), media::DeviceNotOpen);
        QCOMPARE(lazy.toMilliseconds(1500), std::nullopt);
        // Closing a never-opened device succeeds and clears the DeviceNotOpen left by play.
        QCOMPARE(lazy.close(), media::NoError);
        QCOMPARE(lazy.lastError(), media::NoError);
        // None of the calls above made the engine device.
        QCOMPARE(m_made, 0);

        QCOMPARE(lazy.open(QStringLiteral("/music/song.mp3"), QString()), media::NoError);
        QCOMPARE(m_made, 1);
        // The replay order is fixed by the lazy device, not by the calls: the output was set
        // before replay gain but reaches the real device after it, and every kept setting comes
        // before the open.
        QCOMPARE(m_real->commands,
                 QStringList({"volume 0.37", "replaygain 2", "output pulsesink:usb", "fit 1", "window panel",
                              "open song.mp3 "}));
        QVERIFY(lazy.isOpen());
        // From now on everything is the real device's.
        QCOMPARE(lazy.setVolume(0.5), media::NoError);
        // Once open, setters pass straight through to the real device.
        QCOMPARE(m_real->volume(), 0.5);
        QCOMPARE(lazy.play(), media::NoError);
        QCOMPARE(lazy.mode(), media::Mode::Playing);
        lazy.open(QStringLiteral("/music/other.mp3"), QString());
        // A second open reuses the device made by the first.
        QCOMPARE(m_made, 1);
    }

    // The real device's signals must reach connections made on the lazy one before any real device
    // existed.
    void realDeviceSignalsComeFromTheLazyOne()
    {
        LazyMediaDevice lazy(factory());
        QSignalSpy finished(&lazy, &media::MediaDevice::finished);
        QSignalSpy started(&lazy, &media::MediaDevice::queuedStarted);
        QSignalSpy wanted(&lazy, &media::MediaDevice::queuedNextWanted);
        QSignalSpy missing(&lazy, &media::MediaDevice::audioOutputMissing);
        lazy.open(QStringLiteral("a.mp3"), QString());
        Q_EMIT m_real->finished(true);
        Q_EMIT m_real->queuedStarted(QStringLiteral("b.mp3"));
        Q_EMIT m_real->queuedNextWanted(QStringLiteral("b.mp3"));
        Q_EMIT m_real->audioOutputMissing(QStringLiteral("usb"));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toBool(), true);
        QCOMPARE(started.count(), 1);
        QCOMPARE(wanted.count(), 1);
        QCOMPARE(missing.first().first().toString(), QStringLiteral("usb"));
    }

    // A factory that returns null stands for a missing engine.
    void withoutAnEngineNothingOpens()
    {
        int asked = 0;
        LazyMediaDevice lazy([&asked]() -> std::unique_ptr<media::MediaDevice> {
            ++asked;
            return nullptr;
        });
        // Keeping a setting needs no engine, so this still succeeds.
        QCOMPARE(lazy.setVolume(0.2), media::NoError);
        QCOMPARE(lazy.open(QStringLiteral("a.mp3"), QString()), media::NoDriver);
        QCOMPARE(lazy.lastError(), media::NoDriver);
        QVERIFY(!lazy.isOpen());
        QCOMPARE(lazy.play(), media::DeviceNotOpen);
        QCOMPARE(lazy.lastError(), media::DeviceNotOpen);
        QCOMPARE(lazy.mode(), media::Mode::NotReady);
        QCOMPARE(lazy.position(), 0);
        // The failed open keeps the closed device's state, including the kept volume.
        QCOMPARE(lazy.volume(), 0.2);
        QCOMPARE(lazy.open(QStringLiteral("b.mp3"), QString()), media::NoDriver);
        QCOMPARE(asked, 1); // asked once, not at every call
    }
};

QTEST_MAIN(TestLazyMediaDevice)
#include "tst_lazymediadevice.moc"
