#include "MediaFixtures.h"
#include "SkipOrFail.h"

#include "platform/media/engine/CdTime.h"
#include "platform/media/CdToc.h"
#include "platform/media/engine/GstMediaDevice.h"
#include "platform/media/MediaLayer.h"

#include <QSignalSpy>
#include <QTest>

#include <cdio/cdio.h>
#include <cdio/logging.h>

using namespace sonavex::media;

class TestCdAudioDevice : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void discIdentityFromToc();
    void timeFormats_data();
    void timeFormats();
    void everySectorRoundTripsThroughMilliseconds();
    void opensImageWithTracks();
    void imageCarriesItsNames();
    void trackStartsLandInTheirTracks();
    void emptyAndDataDiscsOpen();
    void damagedImageDoesNotOpen_data();
    void damagedImageDoesNotOpen();
    void unnamedDriveOpensNoImageFile();
    void playToAndWaitCompareTimes_data();
    void playToAndWaitCompareTimes();
    void playsOnIntoNextTrack();
    void dataTrackFirstPlaysTheDiscsTracks();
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

// Track starts that are no multiple of 3 sectors: 301 sectors is 4013 1/3 ms.
CdToc oddTracks()
{
    CdToc toc;
    toc.tracks = {{1, 0, 301, true}, {2, 301, 226, true}, {3, 527, 373, true}};
    toc.leadoutLsn = 900;
    return toc;
}

// Twelve tracks whose checksum byte is 132: the plain formula gives 2214896908.
CdToc twelveTracks()
{
    CdToc toc;
    const int seconds[] = {0, 13, 200, 271, 359, 444, 588, 689, 777, 899, 988, 1099};
    const int frames[] = {0, 33, 7, 0, 12, 0, 40, 0, 1, 2, 0, 5};
    for (int i = 0; i < 12; ++i)
        toc.tracks.append({i + 1, seconds[i] * 75 + frames[i], 0, true});
    toc.leadoutLsn = 1189 * 75 + 20;
    return toc;
}

QString tmsf(int track, int minutes, int seconds, int frames)
{
    return QString::number(track | minutes << 8 | seconds << 16 | qint64(frames) << 24);
}

} // namespace

void TestCdAudioDevice::initTestCase()
{
    m_fixtures = std::make_unique<MediaFixtures>();
    if (!m_fixtures->ready())
        SKIP_OR_FAIL("sox or a GStreamer encoder is missing: cannot make the fixtures");
}

void TestCdAudioDevice::discIdentityFromToc()
{
    QCOMPARE(threeTracks().discId(), 0x11000c03u);
    QCOMPARE(CdToc().discId(), 0u);
    // Read as a signed 32-bit number the identity must stay positive; the
    // rest of the formula (track count, playing time) is kept.
    QCOMPARE(twelveTracks().discId(), 0x0404a50cu);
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
    QTest::newRow("ms sector 1") << 1 << int(TimeFormat::Milliseconds) << qint64(14);
    QTest::newRow("ms sector 301") << 301 << int(TimeFormat::Milliseconds) << qint64(4014);
    QTest::newRow("ms sector 527") << 527 << int(TimeFormat::Milliseconds) << qint64(7027);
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

void TestCdAudioDevice::everySectorRoundTripsThroughMilliseconds()
{
    const CdToc toc = oddTracks();
    for (int lsn = 0; lsn <= toc.leadoutLsn; ++lsn) {
        const qint64 ms = cdPosition(toc, lsn, TimeFormat::Milliseconds);
        QCOMPARE(cdSector(toc, ms, TimeFormat::Milliseconds), std::optional<int>(lsn));
        // The millisecond before belongs to the sector before.
        if (lsn > 0)
            QCOMPARE(cdSector(toc, ms - 1, TimeFormat::Milliseconds), std::optional<int>(lsn - 1));
    }
    // A track's start plus its length is the next track's start, and the
    // last track ends at the end of the disc.
    for (const CdTrack &track : toc.tracks)
        QCOMPARE(cdPosition(toc, track.startLsn, TimeFormat::Milliseconds)
                     + cdLength(track.startLsn, track.startLsn + track.sectors, TimeFormat::Milliseconds),
                 cdPosition(toc, track.startLsn + track.sectors, TimeFormat::Milliseconds));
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
// TITLE and PERFORMER lines of a CUE sheet come through as the disc's CD-Text.
void TestCdAudioDevice::imageCarriesItsNames()
{
    CdToc toc;
    QCOMPARE(readCdToc(m_fixtures->path(QStringLiteral("titled.cue")), toc), NoError);
    QCOMPARE(toc.text.title, QStringLiteral("Live at Home"));
    QCOMPARE(toc.text.performer, QStringLiteral("Nørre Band"));
    QCOMPARE(toc.text.trackTitles, (QMap<int, QString>{{2, QStringLiteral("Intro")}}));
    QCOMPARE(readCdToc(m_fixtures->path(QStringLiteral("disc.cue")), toc), NoError);
    QVERIFY(toc.text.isEmpty());
}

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

// GStreamer's CD source counts audio tracks only: behind a data track, disc
// track 3 is its track 2, and its track 3 does not exist.
void TestCdAudioDevice::dataTrackFirstPlaysTheDiscsTracks()
{
    GstMediaDevice device;
    QSignalSpy finished(&device, &MediaDevice::finished);
    QCOMPARE(device.open(m_fixtures->path(QStringLiteral("mixed.cue")), QStringLiteral("CDAudio")), 0);
    QCOMPARE(device.setTimeFormat(TimeFormat::Milliseconds), 0);
    QCOMPARE(device.trackCount(), 3);
    const qint64 lastStart = device.trackStart(3);
    QCOMPARE(device.length(), lastStart + device.trackLength(3));

    // The last track is reached and played to its end.
    QCOMPARE(device.seek(device.length() - 300), 0);
    QCOMPARE(device.play(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(device.position(), device.length(), 1500);
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toBool(), true);

    // From the end of track 2 play runs on into track 3 at once, not after
    // the length of some other track.
    QCOMPARE(device.seek(lastStart - 200), 0);
    QCOMPARE(device.play(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(device.position() > lastStart, 1500);
    QVERIFY(device.position() < lastStart + 1000);
    QCOMPARE(device.mode(), Mode::Playing);
}

// The player opens a track by seeking to its start read in milliseconds,
// repeats it by seeking there again, and ends an introduction by seeking to
// the length.
void TestCdAudioDevice::trackStartsLandInTheirTracks()
{
    GstMediaDevice device;
    QCOMPARE(device.open(m_fixtures->path(QStringLiteral("odd.cue")), QStringLiteral("CDAudio")), 0);
    QCOMPARE(device.setTimeFormat(TimeFormat::Milliseconds), 0);
    QCOMPARE(device.trackCount(), 3);
    for (int track = 1; track <= 3; ++track) {
        const qint64 start = device.trackStart(track);
        QCOMPARE(device.seek(start), 0);
        QCOMPARE(device.position(), start);
        QCOMPARE(device.setTimeFormat(TimeFormat::Tmsf), 0);
        QCOMPARE(device.position(), qint64(track)); // the track's own first sector
        QCOMPARE(device.setTimeFormat(TimeFormat::Milliseconds), 0);
        const qint64 end = start + device.trackLength(track);
        QCOMPARE(end, track < 3 ? device.trackStart(track + 1) : device.length());
    }
    QCOMPARE(device.trackStart(2), 414);
    QCOMPARE(device.trackLength(3), 2213);

    // Repeating track 2 from its start read back: no drift.
    const qint64 start = device.trackStart(2);
    for (int repeat = 0; repeat < 3; ++repeat) {
        QCOMPARE(device.seek(start), 0);
        QCOMPARE(device.position(), start);
    }
    QCOMPARE(device.seek(device.trackStart(3) + device.trackLength(3)), 0);
    QCOMPARE(device.position(), device.length());
}

// A drive holding a data disc opens as a CD audio device: its tray can be
// opened and its status read, only play fails.
void TestCdAudioDevice::emptyAndDataDiscsOpen()
{
    MediaLayer layer;
    QString result;
    QCOMPARE(layer.sendString(QStringLiteral("open \"%1\" type cdaudio alias cd")
                                  .arg(m_fixtures->path(QStringLiteral("data.cue"))),
                              result),
             0);
    QCOMPARE(layer.sendString(QStringLiteral("status cd media present"), result), 0);
    QCOMPARE(result, QStringLiteral("true"));
    QCOMPARE(layer.sendString(QStringLiteral("status cd mode"), result), 0);
    QCOMPARE(result, QStringLiteral("stopped"));
    QCOMPARE(layer.sendString(QStringLiteral("status cd number of tracks"), result), 0);
    QCOMPARE(result, QStringLiteral("1"));
    QCOMPARE(layer.sendString(QStringLiteral("play cd"), result), int(NoDisc));
    QCOMPARE(layer.sendString(QStringLiteral("status cd length"), result), int(NoDisc));

    // No such drive or image at all.
    QCOMPARE(layer.sendString(QStringLiteral("open \"%1\" type cdaudio alias none")
                                  .arg(m_fixtures->path(QStringLiteral("missing.cue"))),
                              result),
             int(CdUnavailable));
}

// CUE sheets whose tracks no disc could hold: refused, not read into a
// table of contents with tracks of negative length.
void TestCdAudioDevice::damagedImageDoesNotOpen_data()
{
    QTest::addColumn<QByteArray>("sheet");
    QTest::newRow("tracks out of order") << QByteArray("FILE \"disc.bin\" BINARY\n"
                                                       "  TRACK 01 AUDIO\n    INDEX 01 00:00:30\n"
                                                       "  TRACK 02 AUDIO\n    INDEX 01 00:00:00\n");
    QTest::newRow("two tracks at one place") << QByteArray("FILE \"disc.bin\" BINARY\n"
                                                           "  TRACK 01 AUDIO\n    INDEX 01 00:00:10\n"
                                                           "  TRACK 02 AUDIO\n    INDEX 01 00:00:10\n");
    QTest::newRow("track past the end of the file") << QByteArray("FILE \"disc.bin\" BINARY\n"
                                                                  "  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                                                                  "  TRACK 02 AUDIO\n    INDEX 01 00:05:00\n");
    // libcdio wraps this start round to a sector number far below zero,
    // from which the lead-out's distance is more than an int holds.
    QTest::newRow("track start past any sector number") << QByteArray("FILE \"disc.bin\" BINARY\n"
                                                                      "  TRACK 01 AUDIO\n    INDEX 01 477218:35:53\n");
}

void TestCdAudioDevice::damagedImageDoesNotOpen()
{
    QFETCH(QByteArray, sheet);
    const QString cue = m_fixtures->write(QStringLiteral("damaged.cue"), sheet);
    CdToc toc;
    QCOMPARE(readCdToc(cue, toc), int(CdUnavailable));
    QVERIFY(toc.tracks.isEmpty());
    GstMediaDevice device;
    QCOMPARE(device.open(cue, QStringLiteral("CDAudio")), int(CdUnavailable));
    QVERIFY(!device.isOpen());
}

// For a missing name libcdio asks its image drivers too, which open files
// of fixed names ("image.nrg") in the current folder; the unnamed device is
// the machine's own drive, or none.
void TestCdAudioDevice::unnamedDriveOpensNoImageFile()
{
    static QStringList libraryLog;
    const cdio_log_handler_t previous
        = cdio_log_set_handler([](cdio_log_level_t, const char *message) { libraryLog << QString::fromUtf8(message); });
    GstMediaDevice device;
    const MediaError opened = device.open(QString(), QStringLiteral("CDAudio"));
    cdio_log_set_handler(previous);
    QVERIFY2(libraryLog.filter(QStringLiteral("image.nrg")).isEmpty(), qPrintable(libraryLog.join(u'|')));
    if (opened != NoError) // no optical drive here
        QCOMPARE(opened, CdUnavailable);
}

// Positions in tmsf and msf are packed fields, lowest first, that do not
// sort in time order: five frames into track 1 (0x05000001) is a larger
// number than track 2 (2), and 00:02:20 (0x140200) than 00:03:00 (0x300).
void TestCdAudioDevice::playToAndWaitCompareTimes_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("command");
    QTest::addColumn<qint64>("stopsFrom"); // ms
    QTest::addColumn<qint64>("stopsBefore");

    QTest::newRow("tmsf from track 1 to track 2") << "tmsf" << "play cd from 1 to 2 wait" << qint64(414) << qint64(500);
    QTest::newRow("tmsf wait from inside track 1")
        << "tmsf" << QStringLiteral("play cd from %1 wait").arg(tmsf(1, 0, 0, 5)) << qint64(3000) << qint64(3001);
    QTest::newRow("tmsf fields to track 2") << "tmsf" << "play cd from 1:0:0:0 to 02:00:00:00 wait" << qint64(414)
                                            << qint64(500);
    QTest::newRow("msf fields into track 3") << "msf" << "play cd from 00:02:20 to 0:3:0 wait" << qint64(1000)
                                             << qint64(1100);
    QTest::newRow("msf into track 3") << "msf"
                                      << QStringLiteral("play cd from %1 to %2 wait").arg(0x140200).arg(0x000300)
                                      << qint64(1000) << qint64(1100);
}

void TestCdAudioDevice::playToAndWaitCompareTimes()
{
    QFETCH(QString, format);
    QFETCH(QString, command);
    QFETCH(qint64, stopsFrom);
    QFETCH(qint64, stopsBefore);

    MediaLayer layer;
    QString result;
    QCOMPARE(layer.sendString(QStringLiteral("open \"%1\" type cdaudio alias cd")
                                  .arg(m_fixtures->path(QStringLiteral("odd.cue"))),
                              result),
             0);
    QCOMPARE(layer.sendString(QStringLiteral("set cd time format ") + format, result), 0);
    QCOMPARE(layer.sendString(command, result), 0);
    QCOMPARE(layer.sendString(QStringLiteral("status cd mode"), result), 0);
    QCOMPARE(result, QStringLiteral("stopped"));
    QCOMPARE(layer.sendString(QStringLiteral("set cd time format milliseconds"), result), 0);
    QCOMPARE(layer.sendString(QStringLiteral("status cd position"), result), 0);
    QVERIFY2(result.toLongLong() >= stopsFrom && result.toLongLong() < stopsBefore, qPrintable(result));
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
