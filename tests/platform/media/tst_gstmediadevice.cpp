/*
 * Exercises GstMediaDevice against media files that MediaFixtures makes once in initTestCase. Each
 * test opens a file, drives play, pause, seek, resume, stop and close, and checks the mode,
 * position, length and error codes. QTRY macros or signal spies wait on the device, which keeps
 * changing after the calls return. The first argument of finished is checked as true when an item
 * played through to its end and false when a seek, a stop or a stream failure cut it off. Video
 * tests paint into a QWidget and sample its pixels through grab(). Queue tests check that a queued
 * file carries on in the same stream, emitting queuedStarted where finished would otherwise come.
 */
#include "MediaFixtures.h"
#include "SkipOrFail.h"
#include "Unprivileged.h"

#include "platform/fs/FileName.h"
#include "platform/media/DeviceType.h"
#include "platform/media/engine/GstMediaDevice.h"
#include "platform/media/engine/Playbin.h"
#include "platform/media/engine/VideoOutput.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace sonavex::media;

class TestGstMediaDevice : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void transport_data();
    void transport();
    void videoSinkOnlyWherePicturesMayBe_data();
    void videoSinkOnlyWherePicturesMayBe();
    void forcedDeviceType_data();
    void forcedDeviceType();
    void badFile_data();
    void badFile();
    void unreadableFile();
    void nameThatIsNotUtf8();
    void videoFrameReachesWindow();
    void fitToWindowScales();
    void framesFollowFrameRate();
    void playAtEndStartsOver();
    void streamFailingInPlayEndsTheItem();
    void callsOnClosedDeviceFail();
    void volumeHoldsForLaterItems();
    void resumeRightAfterSeek_data();
    void resumeRightAfterSeek();
    void queuedFileFollowsInTheSameStream_data();
    void queuedFileFollowsInTheSameStream();
    void queueRefusals();

private:
    // Created in initTestCase; every data function and test takes its fixture paths and written
    // files from it.
    std::unique_ptr<MediaFixtures> m_fixtures;
};

void TestGstMediaDevice::initTestCase()
{
    m_fixtures = std::make_unique<MediaFixtures>();
    if (!m_fixtures->ready())
        SKIP_OR_FAIL("sox or a GStreamer encoder is missing: cannot make the fixtures");
}

void TestGstMediaDevice::transport_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("deviceType");
    QTest::addColumn<int>("lengthMs");
    // Allowed distance in milliseconds between the measured length and lengthMs. For example, the
    // mpeg row with 2400 and 350 passes for any length from 2050 to 2750.
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<bool>("hasVideo");

    // The expected type is what capabilities() reports: the compressed audio formats below report
    // DigitalVideo, with hasVideo false.
    QTest::newRow("wave") << "tone.wav" << deviceTypes::WaveAudio << 600 << 5 << false;
    QTest::newRow("midi") << "tune.mid" << deviceTypes::Sequencer << 500 << 5 << false;
    QTest::newRow("rmid") << "tune.rmi" << deviceTypes::Sequencer << 500 << 5 << false;
    QTest::newRow("avi") << "clip.avi" << deviceTypes::AviVideo << 600 << 5 << true;
    QTest::newRow("mpeg") << "clip.mpg" << deviceTypes::DigitalVideo << 2400 << 350 << true;
    QTest::newRow("videocd") << "clip.dat" << deviceTypes::DigitalVideo << 2400 << 350 << true;
    QTest::newRow("mp3 xing") << "tone.mp3" << deviceTypes::DigitalVideo << 630 << 40 << false;
    QTest::newRow("mp3 no xing") << "cbr.mp3" << deviceTypes::DigitalVideo << 630 << 60 << false;
    QTest::newRow("mp2") << "tone.mp2" << deviceTypes::DigitalVideo << 600 << 30 << false;
    QTest::newRow("flac") << "tone.flac" << deviceTypes::DigitalVideo << 600 << 5 << false;
    QTest::newRow("ogg vorbis") << "tone.ogg" << deviceTypes::DigitalVideo << 600 << 5 << false;
    QTest::newRow("opus") << "tone.opus" << deviceTypes::DigitalVideo << 600 << 5 << false;
    QTest::newRow("aac in mp4") << "tone.m4a" << deviceTypes::DigitalVideo << 600 << 30 << false;
    QTest::newRow("webm") << "clip.webm" << deviceTypes::DigitalVideo << 600 << 5 << true;
    QTest::newRow("mp4") << "clip.mp4" << deviceTypes::DigitalVideo << 600 << 5 << true;
    QTest::newRow("matroska") << "clip.mkv" << deviceTypes::DigitalVideo << 600 << 5 << true;
    QTest::newRow("quicktime") << "clip.mov" << deviceTypes::DigitalVideo << 600 << 5 << true;
}

// Every driver: open, length, play with the position advancing, pause, seek
// (stays stopped), resume, and the end of the medium at exactly the length.
void TestGstMediaDevice::transport()
{
    QFETCH(QString, file);
    QFETCH(QString, deviceType);
    QFETCH(int, lengthMs);
    QFETCH(int, tolerance);
    QFETCH(bool, hasVideo);

    GstMediaDevice device;
    QSignalSpy finished(&device, &MediaDevice::finished);
    QCOMPARE(device.open(m_fixtures->path(file), QString()), 0);
    QCOMPARE(device.capabilities().deviceType, deviceType);
    QCOMPARE(device.capabilities().hasVideo, hasVideo);
    QVERIFY(device.capabilities().canPlay);
    QCOMPARE(device.mode(), Mode::Stopped);
    const qint64 length = device.length();
    // QVERIFY2 prints the measured length when it falls outside the tolerance.
    QVERIFY2(qAbs(length - lengthMs) <= tolerance, qPrintable(QString::number(length)));
    QCOMPARE(device.position(), 0);

    QCOMPARE(device.play(), 0);
    QCOMPARE(device.mode(), Mode::Playing);
    // Waits up to 3 s for playback to move the position past 50 ms.
    QTRY_VERIFY_WITH_TIMEOUT(device.position() > 50, 3000);

    QCOMPARE(device.pause(), 0);
    QCOMPARE(device.mode(), Mode::Paused);
    const qint64 paused = device.position();
    QTest::qWait(100);
    // While paused, the position must not move during the 100 ms wait.
    QCOMPARE(device.position(), paused);

    const qint64 target = length / 2;
    QCOMPARE(device.seek(target), 0);
    // A seek made while paused leaves the device Stopped, not Paused.
    QCOMPARE(device.mode(), Mode::Stopped);
    QTest::qWait(100);
    // After the wait the position must still equal the target exactly, so a stopped device must
    // not drift after the seek.
    QCOMPARE(device.position(), target);
    QCOMPARE(device.mode(), Mode::Stopped);

    QCOMPARE(device.resume(), 0);
    QCOMPARE(device.mode(), Mode::Playing);
    // The position must reach the length itself, not just come near it, within 5 s; the mode is
    // then Stopped.
    QTRY_COMPARE_WITH_TIMEOUT(device.position(), device.length(), 5000);
    QCOMPARE(device.mode(), Mode::Stopped);
    // The seek aborted the first play; the resumed one completed.
    QTRY_COMPARE(finished.size(), 2);
    QCOMPARE(finished.at(0).first().toBool(), false);
    QCOMPARE(finished.at(1).first().toBool(), true);
}

namespace {

// Counts the sinks a device asks for; shows nothing.
class SinkCounter : public VideoOutput {
public:
    // Keeps a reference to the caller's counter, so the counter must outlive this object and the
    // device that owns it.
    explicit SinkCounter(int &made) : m_made(made) {}
    GstElement *makeSink() override
    {
        ++m_made;
        // A fakesink gives the pipeline a video sink to link while showing nothing.
        return gst_element_factory_make("fakesink", nullptr);
    }
    void show(QWidget *, const QPoint &, const QSize &) override {}
    void release() override {}

private:
    int &m_made;
};

} // namespace

void TestGstMediaDevice::videoSinkOnlyWherePicturesMayBe_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("sinks");

    QTest::newRow("wave") << "tone.wav" << 0;
    QTest::newRow("mp3") << "tone.mp3" << 0;
    QTest::newRow("flac") << "tone.flac" << 0;
    QTest::newRow("aac in mp4") << "tone.m4a" << 0;
    // The expected count follows the container rather than the streams in it: tone.ogg is
    // audio-only (hasVideo is false in transport), yet a sink is still asked for.
    QTest::newRow("ogg may hold video") << "tone.ogg" << 1;
    QTest::newRow("mpeg") << "clip.mpg" << 1;
    QTest::newRow("mp4") << "clip.mp4" << 1;
    QTest::newRow("avi") << "clip.avi" << 1;
}

void TestGstMediaDevice::videoSinkOnlyWherePicturesMayBe()
{
    QFETCH(QString, file);
    QFETCH(int, sinks);

    // Declared before the device, so the counter is destroyed after the device and its
    // SinkCounter.
    int made = 0;
    GstMediaDevice device(std::make_unique<SinkCounter>(made));
    QCOMPARE(device.open(m_fixtures->path(file), QString()), 0);
    // The count is taken right after open, so a sink must already have been requested during open,
    // not at play.
    QCOMPARE(made, sinks);
}

void TestGstMediaDevice::forcedDeviceType_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("deviceType");
    QTest::addColumn<int>("error");

    QTest::newRow("wave as digital video") << "tone.wav" << "DigitalVideo" << 0;
    // The forced type name is matched without regard to letter case.
    QTest::newRow("letter case ignored") << "tone.wav" << "waveaudio" << 0;
    QTest::newRow("mp3 as wave") << "tone.mp3" << "WaveAudio" << int(WrongDeviceType);
    QTest::newRow("wave as sequencer") << "tone.wav" << "Sequencer" << int(WrongDeviceType);
    QTest::newRow("midi as avi") << "tune.mid" << "AVIVideo" << int(WrongDeviceType);
    QTest::newRow("mpeg as avi") << "clip.mpg" << "AVIVideo" << int(WrongDeviceType);
    // Each type name becomes its own row, named after the type, and each one expects NoDriver.
    for (const char *type : {"DAT", "MMMovie", "Other", "Overlay", "Scanner", "VCR", "Videodisc", "Bogus"})
        QTest::newRow(type) << "tone.wav" << type << int(NoDriver);
    QTest::newRow("wave as cd") << "tone.wav" << "CDAudio" << int(CdUnavailable);
    QTest::newRow("no element") << "" << "WaveAudio" << int(NoElement);
}

void TestGstMediaDevice::forcedDeviceType()
{
    QFETCH(QString, file);
    QFETCH(QString, deviceType);
    QFETCH(int, error);

    GstMediaDevice device;
    // An empty name is passed as it is, because path() with an empty name gives the fixture folder
    // (see the folder row in badFile_data).
    QCOMPARE(device.open(file.isEmpty() ? file : m_fixtures->path(file), deviceType), error);
    // lastError must hold the same code that open returned, and the device counts as open only on
    // success.
    QCOMPARE(device.lastError(), error);
    QCOMPARE(device.isOpen(), error == 0);
}

void TestGstMediaDevice::badFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("error");

    QFile wav(m_fixtures->path(QStringLiteral("tone.wav")));
    QFile mp3(m_fixtures->path(QStringLiteral("tone.mp3")));
    QFile avi(m_fixtures->path(QStringLiteral("clip.avi")));
    QVERIFY(wav.open(QIODevice::ReadOnly) && mp3.open(QIODevice::ReadOnly) && avi.open(QIODevice::ReadOnly));
    // The whole WAV is read here so that its first 30 bytes can make the header-only file below.
    const QByteArray wavBytes = wav.readAll();

    QTest::newRow("missing") << m_fixtures->path(QStringLiteral("missing.wav")) << int(FileNotFound);
    QTest::newRow("folder") << m_fixtures->path(QString()) << int(NotMediaFile);
    QTest::newRow("empty") << m_fixtures->write(QStringLiteral("empty.wav"), {}) << int(NotMediaFile);
    QTest::newRow("text as wav") << m_fixtures->write(QStringLiteral("text.wav"), "just some words\n")
                                 << int(NotMediaFile);
    QTest::newRow("text as mpg") << m_fixtures->write(QStringLiteral("text.mpg"), QByteArray(5000, 'x'))
                                 << int(NotMediaFile);
    QTest::newRow("wav header only") << m_fixtures->write(QStringLiteral("cut.wav"), wavBytes.left(30))
                                     << int(NotMediaFile);
    QTest::newRow("mp3 as avi") << m_fixtures->write(QStringLiteral("song.avi"), mp3.readAll())
                                << int(WrongDeviceType);
    // Every occurrence of MJPG in the AVI bytes is replaced, and the row expects NoDecoder rather
    // than NotMediaFile, so the file must be rejected for its codec and not for its container.
    QTest::newRow("unknown codec") << m_fixtures->write(QStringLiteral("codec.avi"), avi.readAll().replace("MJPG", "ZZZZ"))
                                   << int(NoDecoder);
    // Nobody writes into it: opened for reading as it is, it would wait for good.
    const QString fifo = m_fixtures->path(QStringLiteral("pipe.mp3"));
    // The fifo is made only if nothing is there already; mkfifo must succeed otherwise.
    QVERIFY(QFile::exists(fifo) || ::mkfifo(QFile::encodeName(fifo).constData(), 0644) == 0);
    QTest::newRow("fifo") << fifo << int(NotMediaFile);
    QTest::newRow("midi cut") << m_fixtures->write(QStringLiteral("cut.mid"), MediaFixtures::midiFile().left(20))
                              << int(NotMediaFile);
}

// A bad file fails with its code, quickly and without leaving a pipeline open.
void TestGstMediaDevice::badFile()
{
    QFETCH(QString, file);
    QFETCH(int, error);

    GstMediaDevice device;
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(device.open(file, QString()), error);
    // A failure must come back faster than the device's own open timeout, so a file rejected only
    // by waiting out that timeout fails this check.
    QVERIFY(clock.elapsed() < GstMediaDevice::OpenTimeoutMs);
    QVERIFY(!device.isOpen());
    // A failed open must leave no half-open state: play reports DeviceNotOpen.
    QCOMPARE(device.play(), int(DeviceNotOpen));
}

void TestGstMediaDevice::unreadableFile()
{
    if (RAN_AS_UNPRIVILEGED_USER())
        return;
    const QString path = m_fixtures->write(QStringLiteral("locked.wav"), QByteArray(100, 'x'));
    // With every permission removed, open must report AccessDenied; the same 100 bytes, if
    // readable, would be rejected as not media, as in the text rows.
    QFile::setPermissions(path, QFileDevice::Permissions());
    GstMediaDevice device;
    QCOMPARE(device.open(path, QString()), int(AccessDenied));
}

// A Latin-1 name reaches GStreamer and the length estimate with its bytes.
void TestGstMediaDevice::nameThatIsNotUtf8()
{
    QFile source(m_fixtures->path(QStringLiteral("cbr.mp3")));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    // The name is made with decodeName from fixed bytes, and encodeName at the next line turns it
    // back into bytes for the system call, so the file on disk carries exactly those bytes in its
    // name.
    const QString path = QFileInfo(source).absolutePath() + sonavex::platform::decodeName("/M\xfcller \xe9t\xe9.mp3");
    const int fd = ::open(sonavex::platform::encodeName(path).constData(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    ::close(fd);

    GstMediaDevice device;
    QCOMPARE(device.open(path, QString()), 0);
    // The same length and tolerance as the cbr.mp3 transport row, so the length estimate must have
    // read the renamed file.
    QVERIFY2(qAbs(device.length() - 630) <= 60, qPrintable(QString::number(device.length())));
    QCOMPARE(device.play(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(device.position() > 50, 3000);
    device.close();
    ::unlink(sonavex::platform::encodeName(path).constData()); // QTemporaryDir cannot reach the name
}

// The natural size is known right after open, and frames are painted unscaled
// at the rectangle's left and top with black around them.
void TestGstMediaDevice::videoFrameReachesWindow()
{
    QWidget window;
    window.resize(400, 300);
    GstMediaDevice device;
    QCOMPARE(device.open(m_fixtures->path(QStringLiteral("clip.avi")), QString()), 0);
    // The natural size is reported right after open, before anything is played.
    QCOMPARE(device.naturalSize(), QSize(160, 120));
    QCOMPARE(device.setDisplayWindow(&window), 0);
    // A rectangle with zero width and height is filled out with the natural size, as the next line
    // checks.
    QCOMPARE(device.setDisplayRect(QRect(20, 10, 0, 0)), 0);
    QCOMPARE(device.displayRect(), QRect(20, 10, 160, 120));

    // videotestsrc's first bar is light grey, the frame's top-left corner.
    const auto pixel = [&window](int x, int y) { return window.grab().toImage().pixelColor(x, y); };
    // Two pixels inside the frame's top-left corner at (20, 10).
    QTRY_VERIFY(pixel(22, 12).lightness() > 150);
    QCOMPARE(pixel(10, 5), QColor(Qt::black));
    // Five pixels beyond the frame's bottom-right corner at (180, 130).
    QCOMPARE(pixel(20 + 160 + 5, 10 + 120 + 5), QColor(Qt::black));

    window.resize(500, 400);
    // The area the resize adds is painted black, and the frame stays where it was.
    QCOMPARE(pixel(490, 390), QColor(Qt::black));
    QVERIFY(pixel(22, 12).lightness() > 150);

    QWidget audioOnly;
    GstMediaDevice sound;
    QCOMPARE(sound.open(m_fixtures->path(QStringLiteral("tone.wav")), QString()), 0);
    QCOMPARE(sound.naturalSize(), QSize());
    // Setting a display rectangle on an audio-only item fails with NoVideo.
    QCOMPARE(sound.setDisplayRect(QRect(0, 0, 0, 0)), int(NoVideo));
}

// Full screen: the picture fills the window with its aspect kept, centred
// on black; back out of it, natural size at the rectangle again.
void TestGstMediaDevice::fitToWindowScales()
{
    QWidget window;
    window.resize(400, 400);
    GstMediaDevice device;
    QCOMPARE(device.open(m_fixtures->path(QStringLiteral("clip.avi")), QString()), 0);
    QCOMPARE(device.setDisplayWindow(&window), 0);
    QCOMPARE(device.setDisplayRect(QRect(20, 10, 0, 0)), 0);
    QCOMPARE(device.setFitToWindow(true), 0);

    // 160x120 scaled to 400x300, 50 pixels of black above and below.
    const auto pixel = [&window](int x, int y) { return window.grab().toImage().pixelColor(x, y); };
    // The scaled picture starts at y = 50, so y = 53 is just inside its top edge and y = 45 lies
    // in the black band above.
    QTRY_VERIFY(pixel(3, 53).lightness() > 150);
    QCOMPARE(pixel(3, 45), QColor(Qt::black));
    // The picture ends at y = 350, so y = 355 is in the lower band and y = 340 inside the picture.
    QCOMPARE(pixel(200, 355), QColor(Qt::black));
    QVERIFY(pixel(200, 340) != QColor(Qt::black));

    QCOMPARE(device.setFitToWindow(false), 0);
    // Back at natural size the frame spans x 20 to 180 and y 10 to 130, so (3, 53) is now outside
    // it and black.
    QCOMPARE(pixel(3, 53), QColor(Qt::black));
    QVERIFY(pixel(22, 12).lightness() > 150);
}

void TestGstMediaDevice::framesFollowFrameRate()
{
    GstMediaDevice device;
    QCOMPARE(device.open(m_fixtures->path(QStringLiteral("clip.avi")), QString()), 0);
    QCOMPARE(device.setTimeFormat(TimeFormat::Frames), 0);
    QCOMPARE(device.timeFormat(), TimeFormat::Frames);
    // The 600 ms clip is 15 frames, that is 40 ms per frame.
    QCOMPARE(device.length(), 15);
    QCOMPARE(device.seek(7), 0);
    QCOMPARE(device.position(), 7);
    QCOMPARE(device.setTimeFormat(TimeFormat::Milliseconds), 0);
    // Frame 7 at 40 ms per frame gives 280 ms.
    QCOMPARE(device.position(), 280);
    QCOMPARE(device.setTimeFormat(TimeFormat::Tmsf), int(UnsupportedTimeFormat));
    // A refused time format leaves the previous one in force.
    QCOMPARE(device.timeFormat(), TimeFormat::Milliseconds);

    GstMediaDevice sound;
    QCOMPARE(sound.open(m_fixtures->path(QStringLiteral("tone.wav")), QString()), 0);
    // Frames is refused for an item without video.
    QCOMPARE(sound.setTimeFormat(TimeFormat::Frames), int(UnsupportedTimeFormat));
}

// Play at the end of the medium first returns to the start; a seek to the
// length counts as the end.
// A stream that breaks off while it plays (a read error, a decoder giving
// up) ends the item as its end would: the player goes on to the next one.
void TestGstMediaDevice::streamFailingInPlayEndsTheItem()
{
    GstMediaDevice device;
    QSignalSpy finished(&device, &MediaDevice::finished);
    QCOMPARE(device.open(m_fixtures->path(QStringLiteral("clip.mpg")), QString()), 0);
    QCOMPARE(device.play(), 0);
    // The stream is found as a child QObject of the device, so its failed signal can be emitted
    // directly to stand in for a read or decoder error.
    auto *stream = device.findChild<Playbin *>();
    QVERIFY(stream);
    Q_EMIT stream->failed(NotMediaFile);
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toBool(), false);
    // After the failure the device may not still report Playing.
    QVERIFY(device.mode() != Mode::Playing);
}

void TestGstMediaDevice::playAtEndStartsOver()
{
    GstMediaDevice device;
    QSignalSpy finished(&device, &MediaDevice::finished);
    QCOMPARE(device.open(m_fixtures->path(QStringLiteral("tone.wav")), QString()), 0);
    // Seeking to exactly the length is allowed, but one past it is OutOfRange.
    QCOMPARE(device.seek(device.length()), 0);
    QCOMPARE(device.position(), device.length());
    QCOMPARE(device.seek(device.length() + 1), int(OutOfRange));
    QCOMPARE(device.play(), 0);
    // Play from the end starts again at zero, so the position soon lies in the first half.
    QTRY_VERIFY(device.position() > 0 && device.position() < device.length() / 2);
    QCOMPARE(device.stop(), 0);
    QCOMPARE(device.mode(), Mode::Stopped);
    QTRY_COMPARE(finished.size(), 1);
    // The seek to the end, made before any play, emitted nothing; the only finished comes from the
    // stop, with false.
    QCOMPARE(finished.first().first().toBool(), false);
}

void TestGstMediaDevice::callsOnClosedDeviceFail()
{
    GstMediaDevice device;
    QCOMPARE(device.play(), int(DeviceNotOpen));
    // A closed device reports position 0 rather than an error value.
    QCOMPARE(device.position(), 0);
    QCOMPARE(device.lastError(), int(DeviceNotOpen));
    QCOMPARE(device.mode(), Mode::NotReady);
    // Closing a device that is not open succeeds.
    QCOMPARE(device.close(), 0);
    QCOMPARE(device.open(m_fixtures->path(QStringLiteral("tone.wav")), QString()), 0);
    QCOMPARE(device.close(), 0);
    QVERIFY(!device.isOpen());
    QCOMPARE(device.seek(0), int(DeviceNotOpen));
}

// A volume set with nothing open, or on one item, holds for the items after.
void TestGstMediaDevice::volumeHoldsForLaterItems()
{
    GstMediaDevice device;
    // The volume before any open is 1.0.
    QCOMPARE(device.volume(), 1.0);
    QCOMPARE(device.setVolume(0.3), 0);
    QCOMPARE(device.open(m_fixtures->path("tone.flac"), QString()), 0);
    QCOMPARE(device.volume(), 0.3);
    QCOMPARE(device.setVolume(0.6), 0);
    // Opening a new item over an open one succeeds and keeps the volume set on the first.
    QCOMPARE(device.open(m_fixtures->path("disc.cue"), deviceTypes::CdAudio), 0);
    QCOMPARE(device.volume(), 0.6);
    QCOMPARE(device.play(), 0);
    QCOMPARE(device.setVolume(0.5), 0);
    QCOMPARE(device.close(), 0);
    // A volume set while playing is still reported after close.
    QCOMPARE(device.volume(), 0.5);
}

void TestGstMediaDevice::resumeRightAfterSeek_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("wave") << "tone.wav";
    QTest::newRow("flac") << "tone.flac";
    QTest::newRow("webm") << "clip.webm";
}

// A thumb released at once after the drag: the resume follows the seek
// before the pipeline has settled, and play goes on from the target.
void TestGstMediaDevice::resumeRightAfterSeek()
{
    QFETCH(QString, file);
    GstMediaDevice device;
    QCOMPARE(device.open(m_fixtures->path(file), QString()), 0);
    QCOMPARE(device.play(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(device.position() > 50, 3000);
    // The resume comes straight after the seek, with no wait between them.
    QCOMPARE(device.seek(200), 0);
    QCOMPARE(device.resume(), 0);
    QCOMPARE(device.mode(), Mode::Playing);
    // Passing 250 ms shows play went on from the 200 ms target and did not jump back to where it
    // was.
    QTRY_VERIFY_WITH_TIMEOUT(device.position() > 250, 3000);
}

void TestGstMediaDevice::queuedFileFollowsInTheSameStream_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("secondMs");
    QTest::newRow("wave to flac") << "tone.wav" << "tone.flac" << 600;
    QTest::newRow("mp3 to ogg") << "tone.mp3" << "tone.ogg" << 600;
    QTest::newRow("flac to wave") << "tone.flac" << "tone.wav" << 600;
    // A long file: a short one may be read through, and the queued file
    // handed over, while it prerolls, before it can be taken back.
    QTest::newRow("taken back") << "long.wav" << "" << 0;
}

void TestGstMediaDevice::queuedFileFollowsInTheSameStream()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, secondMs);
    GstMediaDevice device;
    QCOMPARE(device.open(m_fixtures->path(first), QString()), 0);
    const QString next = second.isEmpty() ? QString() : m_fixtures->path(second);
    QCOMPARE(device.queueNext(m_fixtures->path("tone.wav")), 0);
    // An empty path also replaces the queued file, which empties the queue; the "taken back" row
    // relies on this.
    QCOMPARE(device.queueNext(next), 0); // replaces it
    QCOMPARE(device.queuedElement(), next);
    QSignalSpy started(&device, &MediaDevice::queuedStarted);
    QSignalSpy finished(&device, &MediaDevice::finished);
    QCOMPARE(device.play(), 0);
    if (next.isEmpty()) {
        // With nothing queued, the end is reached 300 ms after this seek, and finished fires with
        // no queuedStarted.
        QCOMPARE(device.seek(device.length() - 300), 0);
        QVERIFY(finished.wait(10000));
        QCOMPARE(started.count(), 0);
        return;
    }
    QVERIFY(started.wait(10000));
    // queuedStarted carries the path of the file that took over.
    QCOMPARE(started.first().first().toString(), next);
    QCOMPARE(finished.count(), 0); // the stream went on
    QVERIFY(device.queuedElement().isEmpty());
    QCOMPARE(device.mode(), Mode::Playing);
    // After the handover, length and position belong to the second file, with 40 ms of tolerance.
    QVERIFY2(qAbs(device.length() - secondMs) <= 40, qPrintable(QString::number(device.length())));
    QVERIFY(device.position() < device.length());
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.first().first().toBool(), true);
    // At the end the position equals the second file's length, and finished reports a full play.
    QCOMPARE(device.position(), device.length());
}

void TestGstMediaDevice::queueRefusals()
{
    GstMediaDevice device;
    // Nothing can be queued before an item is open.
    QCOMPARE(device.queueNext(m_fixtures->path("tone.wav")), DeviceNotOpen);
    QCOMPARE(device.open(m_fixtures->path("clip.avi"), QString()), 0);
    // A video item refuses a queued file with UnsupportedFunction.
    QCOMPARE(device.queueNext(m_fixtures->path("tone.wav")), UnsupportedFunction);
    QCOMPARE(device.open(m_fixtures->path("tone.wav"), QString()), 0);
    // A missing file is refused when it is queued, and nothing is kept.
    QCOMPARE(device.queueNext(m_fixtures->path("missing.wav")), FileNotFound);
    QVERIFY(device.queuedElement().isEmpty());
    // Stopping drops it.
    QCOMPARE(device.queueNext(m_fixtures->path("tone.ogg")), 0);
    QCOMPARE(device.play(), 0);
    QCOMPARE(device.stop(), 0);
    QVERIFY(device.queuedElement().isEmpty());
}

QTEST_MAIN(TestGstMediaDevice)
#include "tst_gstmediadevice.moc"
