// The chosen audio output: found among the desktop's outputs, played on
// while it is there, the default in its place (said once) while it is not.

#include "FakeAudioOutputs.h"
#include "MediaFixtures.h"
#include "SkipOrFail.h"
#include "platform/media/engine/AudioOutputs.h"
#include "platform/media/engine/GstMediaDevice.h"
#include "platform/media/engine/GstRuntime.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace sonavex::media;

class TestAudioOutputs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // GStreamer must be up before the fake provider registers, and the provider must register
        // before any monitor starts; Desk Speakers is plugged in first so every monitor below
        // finds it.
        QVERIFY(ensureGstreamer());
        fakeaudio::registerProvider();
        fakeaudio::plug(QStringLiteral("Desk Speakers"));
        m_fixtures = std::make_unique<MediaFixtures>();
        if (!m_fixtures->ready())
            SKIP_OR_FAIL("sox or a GStreamer encoder is missing: cannot make the media files");
    }

    void outputsComeAndGo()
    {
        AudioOutputMonitor monitor;
        // Joins name and stored identity, so one match checks both.
        const auto names = [&monitor] {
            QStringList found;
            for (const AudioOutput &output : monitor.outputs())
                found.append(output.name + u'=' + output.id);
            return found;
        };
        QVERIFY(names().contains("Desk Speakers=" + fakeaudio::idOf("Desk Speakers")));
        QSignalSpy changed(&monitor, &AudioOutputMonitor::changed);
        fakeaudio::plug(QStringLiteral("USB Headset"));
        // Changes arrive through the event loop, and QTRY_VERIFY keeps processing events until the
        // spy holds a signal or the default timeout ends.
        QTRY_VERIFY(!changed.isEmpty());
        QVERIFY(names().contains("USB Headset=" + fakeaudio::idOf("USB Headset")));
        changed.clear();
        fakeaudio::unplug(QStringLiteral("USB Headset"));
        QTRY_VERIFY(!changed.isEmpty());
        QVERIFY(!names().join(u'\n').contains("USB Headset"));
    }

    void playsOnTheChosenOutputWhileItIsThere()
    {
        const QString headset = QStringLiteral("Headset");
        GstMediaDevice device;
        QSignalSpy missing(&device, &MediaDevice::audioOutputMissing);
        // The identity is accepted even though no output with it is plugged in yet.
        QCOMPARE(device.setAudioOutput(fakeaudio::idOf(headset)), NoError);

        // Not plugged in: the default plays it, and that is said once.
        for (int round = 0; round < 2; ++round)
            playOnce(device);
        // Two plays without the headset yield a single signal: the absence is reported once, not
        // once per play.
        QTRY_COMPARE(missing.count(), 1);
        QCOMPARE(missing.first().first().toString(), fakeaudio::idOf(headset));
        QCOMPARE(fakeaudio::buffersPlayedOn(headset), 0);

        fakeaudio::plug(headset);
        playOnce(device);
        QVERIFY(fakeaudio::buffersPlayedOn(headset) > 0);
        // Playing on the headset once it is present raises no further signal.
        QCOMPARE(missing.count(), 1);

        // Gone again: said again.
        fakeaudio::unplug(headset);
        playOnce(device);
        // A new absence after a presence is reported again, which makes two.
        QTRY_COMPARE(missing.count(), 2);

        // Back to the default: the chosen output is left alone.
        fakeaudio::plug(headset);
        const int before = fakeaudio::buffersPlayedOn(headset);
        // An empty identity selects the default output.
        QCOMPARE(device.setAudioOutput(QString()), NoError);
        playOnce(device);
        QCOMPARE(fakeaudio::buffersPlayedOn(headset), before);
        QCOMPARE(missing.count(), 2);
    }

private:
    void playOnce(GstMediaDevice &device)
    {
        // Opens, plays, waits up to 10 s for finished, then closes. The spy is made after open and
        // before play, so it counts only this play's finished.
        QCOMPARE(device.open(m_fixtures->path("tone.wav"), QString()), NoError);
        QSignalSpy finished(&device, &MediaDevice::finished);
        QCOMPARE(device.play(), NoError);
        QVERIFY(finished.wait(10000));
        QCOMPARE(device.close(), NoError);
    }

    std::unique_ptr<MediaFixtures> m_fixtures;
};

QTEST_MAIN(TestAudioOutputs)
#include "tst_audiooutputs.moc"
