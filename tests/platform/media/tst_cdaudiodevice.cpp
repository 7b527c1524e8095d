#include "MediaFixtures.h"

#include "platform/media/CdTime.h"
#include "platform/media/CdToc.h"
#include "platform/media/GstMediaDevice.h"
#include "platform/media/MediaLayer.h"

#include <QSignalSpy>
#include <QTest>

using namespace sonavex::media;

class TestCdAudioDevice : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void discIdentityFromToc();
    void timeFormats_data();
    void timeFormats();
    void opensImageWithTracks();
    void playsOnIntoNextTrack();
    void pauseReportsStopped();
    void commandStrings_data();
    void commandStrings();

private:
    std::unique_ptr<MediaFixtures> m_fixtures;
};

namespace {

// Three tracks of 4, 3 and 5 seconds.
CdToc threeTracks()
{
    CdToc toc;
    toc.tracks = {{1, 0, 300, true}, {2, 300, 225, true}, {3, 525, 375, true}};
    toc.leadoutLsn = 900;
    return toc;
}

} // namespace

void TestCdAudioDevice::initTestCase()
{
    m_fixtures = std::make_unique<MediaFixtures>();
    if (!m_fixtures->ready())
        QSKIP("sox or a GStreamer encoder is missing: cannot make the fixtures");
}

void TestCdAudioDevice::discIdentityFromToc()
{
    QCOMPARE(threeTracks().discId(), 0x11000c03u);
    QCOMPARE(CdToc().discId(), 0u);
}

void TestCdAudioDevice::timeFormats_data()
{
    QTest::addColumn<int>("lsn");
    QTest::addColumn<int>("format");
    QTest::addColumn<qint64>("value");

    QTest::newRow("ms start") << 0 << int(TimeFormat::Milliseconds) << qint64(0);
    QTest::newRow("ms track 2") << 300 << int(TimeFormat::Milliseconds) << qint64(4000);
    QTest::newRow("msf lead-in") << 0 << int(TimeFormat::Msf) << qint64(0x000200);
    QTest::newRow("msf track 3") << 525 << int(TimeFormat::Msf) << qint64(0x000900);
    QTest::newRow("tmsf track 2") << 300 << int(TimeFormat::Tmsf) << qint64(0x02);
    QTest::newRow("tmsf inside") << 300 + 76 << int(TimeFormat::Tmsf) << qint64(0x02 | (0x01 << 16) | (0x01 << 24));
}

// Every format maps a sector to its value and back.
void TestCdAudioDevice::timeFormats()
{
    QFETCH(int, lsn);
    QFETCH(int, format);
    QFETCH(qint64, value);

    const CdToc toc = threeTracks();
    QCOMPARE(cdPosition(toc, lsn, TimeFormat(format)), value);
    QCOMPARE(cdSector(toc, value, TimeFormat(format)), std::optional<int>(lsn));
    QCOMPARE(cdSector(toc, 0x3C00, TimeFormat::Msf), std::nullopt); // 60 seconds is no field value
    QCOMPARE(cdSector(toc, 0x04, TimeFormat::Tmsf), std::nullopt);  // no track 4
}

void TestCdAudioDevice::opensImageWithTracks()
{
    GstMediaDevice device;
    QCOMPARE(device.open(m_fixtures->path(QStringLiteral("disc.cue")), QStringLiteral("CDAudio")), 0);
    QCOMPARE(device.capabilities().deviceType, QStringLiteral("CDAudio"));
    QVERIFY(device.capabilities().canEject);
    QVERIFY(!device.capabilities().hasVideo);
    QCOMPARE(device.timeFormat(), TimeFormat::Tmsf);
    QCOMPARE(device.trackCount(), 2);
    QCOMPARE(device.setTimeFormat(TimeFormat::Milliseconds), 0);
    QCOMPARE(device.length(), 800);
    QCOMPARE(device.position(), 0);
    QCOMPARE(device.trackStart(2), 400);
    QCOMPARE(device.trackLength(2), 400);
    QCOMPARE(device.trackLength(3), 0);
    QCOMPARE(device.lastError(), int(OutOfRange));
    QCOMPARE(device.setTimeFormat(TimeFormat::Frames), int(UnsupportedTimeFormat));
    quint32 identity = 0;
    QCOMPARE(device.discIdentity(identity), 0);
    QCOMPARE(identity, 0x04000002u);

    QCOMPARE(device.open(m_fixtures->path(QStringLiteral("tone.wav")), QStringLiteral("CDAudio")),
             int(CdUnavailable));
    QVERIFY(!device.isOpen());
}

// From the middle of track 1 play runs through track 2 to the end of the disc.
void TestCdAudioDevice::playsOnIntoNextTrack()
{
    GstMediaDevice device;
    QSignalSpy finished(&device, &MediaDevice::finished);
    QCOMPARE(device.open(m_fixtures->path(QStringLiteral("disc.cue")), QStringLiteral("CDAudio")), 0);
    QCOMPARE(device.setTimeFormat(TimeFormat::Milliseconds), 0);
    QCOMPARE(device.seek(200), 0);
    QCOMPARE(device.position(), 200);
    QCOMPARE(device.play(), 0);
    QTRY_VERIFY(device.position() > 450 && device.position() < 800);
    QTRY_COMPARE(device.position(), device.length());
    QCOMPARE(device.mode(), Mode::Stopped);
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toBool(), true);

    QCOMPARE(device.play(), 0); // from the end: back to the start
    QTRY_VERIFY(device.position() > 0 && device.position() < 400);
}

void TestCdAudioDevice::pauseReportsStopped()
{
    GstMediaDevice device;
    QCOMPARE(device.open(m_fixtures->path(QStringLiteral("disc.cue")), QStringLiteral("CDAudio")), 0);
    QCOMPARE(device.setTimeFormat(TimeFormat::Milliseconds), 0);
    QCOMPARE(device.seek(600), 0); // into track 2
    QCOMPARE(device.position(), 600);
    QCOMPARE(device.play(), 0);
    QTRY_VERIFY(device.position() > 650);
    QCOMPARE(device.pause(), 0);
    QCOMPARE(device.mode(), Mode::Stopped);
    const qint64 paused = device.position();
    QTest::qWait(100);
    QCOMPARE(device.position(), paused);
    QCOMPARE(device.resume(), 0);
    QCOMPARE(device.mode(), Mode::Playing);
    QTRY_COMPARE(device.position(), device.length());
}

void TestCdAudioDevice::commandStrings_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("answer");

    QTest::newRow("tracks") << "status cd number of tracks" << 0 << "2";
    QTest::newRow("position tmsf") << "status cd position" << 0 << "01:00:00:00";
    QTest::newRow("length msf") << "status cd length" << 0 << "00:00:60";
    QTest::newRow("track start") << "status cd position track 2" << 0 << "02:00:00:00";
    QTest::newRow("identity") << "info cd identity" << 0 << "67108866";
    QTest::newRow("current track") << "status cd current track" << 0 << "1";
    QTest::newRow("media present") << "status cd media present" << 0 << "true";
    QTest::newRow("device type") << "capability cd device type" << 0 << "CDAudio";
    QTest::newRow("can eject") << "capability cd can eject" << 0 << "true";
    QTest::newRow("uses files") << "capability cd uses files" << 0 << "true";
    QTest::newRow("where") << "where cd destination" << int(NoVideo) << "";
    QTest::newRow("frames") << "set cd time format frames" << int(UnsupportedTimeFormat) << "";
}

void TestCdAudioDevice::commandStrings()
{
    QFETCH(QString, command);
    QFETCH(int, error);
    QFETCH(QString, answer);

    MediaLayer layer;
    QString result;
    QCOMPARE(layer.sendString(QStringLiteral("open \"%1\" type cdaudio alias cd")
                                  .arg(m_fixtures->path(QStringLiteral("disc.cue"))),
                              result),
             0);
    QCOMPARE(layer.sendString(command, result), error);
    QCOMPARE(result, answer);
}

QTEST_MAIN(TestCdAudioDevice)
#include "tst_cdaudiodevice.moc"
