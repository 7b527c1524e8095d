/*
 * Drives MediaLayer through its string command interface and checks each command's error code and
 * answer. A data table lists setup commands, which must each return 0, then one command with its
 * expected error and answer, each row run against a fresh layer; %-placeholders in the text become
 * fixture paths through expand. Other tests cover timing (play with "to" and "wait", and a medium
 * that never ends), devices opened for one command, a player device made by createDevice that
 * console commands must leave alone, the video window's life from open to close, and the error
 * texts. initTestCase builds the fixtures and skips or fails when the tools to make them are
 * missing.
 */
#include "MediaFixtures.h"
#include "SkipOrFail.h"
#include "fuzz/FakeDevice.h"

#include "platform/media/engine/GstMediaDevice.h"
#include "platform/media/MediaError.h"
#include "platform/media/MediaLayer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QWidget>
#include <QTimer>
#include <QTest>

using namespace sonavex::media;

namespace {

// A medium that stalls: it says it plays, but its position never moves.
class StalledDevice : public FakeDevice {
public:
    // Play succeeds only on an open device and from then on the device reports Playing, so the
    // layer never sees the medium stop.
    MediaError play() override
    {
        m_playing = isOpen();
        return m_playing ? NoError : DeviceNotOpen;
    }
    Mode mode() override { return m_playing ? Mode::Playing : FakeDevice::mode(); }

private:
    // Set by play and never cleared in this class.
    bool m_playing = false;
};

} // namespace

class TestMediaLayer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void commandTable_data();
    void commandTable();
    void playToStopsThere();
    void playWaitReturnsAtEnd();
    void playWaitOnAStalledMediumEnds();
    void autoOpenedDeviceCloses();
    void consoleLeavesPlayerAlone();
    void videoShowsInItsOwnWindow();
    void errorTexts();

private:
    QString expand(QString text) const;
    std::unique_ptr<MediaFixtures> m_fixtures;
    // Full path of the copy whose name is 150 letters plus ".wav", used by %long.
    QString m_longName;
};

void TestMediaLayer::initTestCase()
{
    m_fixtures = std::make_unique<MediaFixtures>();
    if (!m_fixtures->ready())
        SKIP_OR_FAIL("sox or a GStreamer encoder is missing: cannot make the fixtures");
    QFile wav(m_fixtures->path(QStringLiteral("tone.wav")));
    QVERIFY(wav.open(QIODevice::ReadOnly));
    const QByteArray bytes = wav.readAll();
    // A copy with a blank in its name, reached by a quoted path in the "open quoted" row.
    m_fixtures->write(QStringLiteral("with blank.wav"), bytes);
    // The name is longer than the 127 characters that "info file" answers, so the cut shows.
    m_longName = m_fixtures->write(QString(150, QLatin1Char('n')) + QStringLiteral(".wav"), bytes);
}

// %wav, %avi, %cue, %long and %dir stand for fixture paths.
QString TestMediaLayer::expand(QString text) const
{
    // None of the placeholders is a prefix of another, so the order of replacements does not
    // matter; %dir takes the path the fixtures give for an empty name.
    return text.replace(QLatin1String("%wav"), m_fixtures->path(QStringLiteral("tone.wav")))
        .replace(QLatin1String("%avi"), m_fixtures->path(QStringLiteral("clip.avi")))
        .replace(QLatin1String("%cue"), m_fixtures->path(QStringLiteral("disc.cue")))
        .replace(QLatin1String("%long"), m_longName)
        .replace(QLatin1String("%dir"), m_fixtures->path(QString()));
}

void TestMediaLayer::commandTable_data()
{
    // Each setup command must return 0; the answer string of the last command is compared even
    // when an error is expected, and must then be empty.
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("answer");

    const QStringList none;
    const QStringList wav{QStringLiteral("open %wav alias a")};
    const QStringList avi{QStringLiteral("open %avi alias v")};
    const QStringList cd{QStringLiteral("open %cue type cdaudio alias d")};

    // Syntax
    QTest::newRow("empty") << none << "" << int(EmptyCommand) << "";
    QTest::newRow("blanks") << none << "   " << int(EmptyCommand) << "";
    QTest::newRow("unknown verb") << none << "fly a" << int(UnknownCommand) << "";
    QTest::newRow("no device") << none << "play" << int(MissingDeviceName) << "";
    QTest::newRow("open quote") << none << "open \"%wav alias a" << int(BadParameter) << "";
    QTest::newRow("unknown device") << none << "status nothing length" << int(UnknownDevice) << "";
    QTest::newRow("extra word") << wav << "stop a now" << int(BadParameter) << "";
    // The 24 bytes take in the embedded NUL and the text after it; the layer stops at the NUL, so
    // "track 9" is ignored and the answer is the whole length.
    QTest::newRow("ends at zero") << wav << QString::fromUtf8("status a length\0track 9", 24) << 0 << "600";
    // Verbs, aliases and items are matched without regard to case: "A" finds alias a.
    QTest::newRow("verb case") << wav << "STATUS A LENGTH" << 0 << "600";

    // open and close
    QTest::newRow("open") << none << "open %wav alias a" << 0 << "1";
    // The answer to open is 1 for the first device and 2 for the second.
    QTest::newRow("open second") << wav << "open %avi alias v shareable" << 0 << "2";
    QTest::newRow("open typed") << none << "open %wav type waveaudio alias a wait" << 0 << "1";
    QTest::newRow("open bang") << none << "open waveaudio!%wav alias a" << 0 << "1";
    QTest::newRow("open quoted") << none << "open \"%dir/with blank.wav\" alias b" << 0 << "1";
    // Alias matching ignores case, so "A" collides with the open "a".
    QTest::newRow("alias taken") << wav << "open %avi alias A" << int(DuplicateAlias) << "";
    // With no alias, the element itself names the device.
    QTest::newRow("element as alias") << none << "open %wav" << 0 << "1";
    QTest::newRow("no driver") << none << "open %wav type vcr alias a" << int(NoDriver) << "";
    // A video file opened with the sound type is rejected rather than opened.
    QTest::newRow("wrong device") << none << "open %avi type waveaudio" << int(WrongDeviceType) << "";
    QTest::newRow("missing file") << none << "open %dir/none.wav" << int(FileNotFound) << "";
    QTest::newRow("type needs file") << none << "open waveaudio" << int(NoElement) << "";
    QTest::newRow("not a cd") << none << "open %wav type cdaudio" << int(CdUnavailable) << "";
    QTest::newRow("open bad word") << none << "open %wav colour red" << int(BadParameter) << "";
    QTest::newRow("alias missing") << none << "open %wav alias" << int(MissingParameter) << "";
    QTest::newRow("close") << wav << "close a" << 0 << "";
    QTest::newRow("close unknown") << none << "close a" << int(UnknownDevice) << "";
    QTest::newRow("close all") << (wav + avi) << "close all" << 0 << "";
    QTest::newRow("closed is gone") << (wav + QStringList{"close all"}) << "status a mode" << int(UnknownDevice)
                                    << "";

    // status
    QTest::newRow("length") << wav << "status a length" << 0 << "600";
    QTest::newRow("position") << wav << "status a position" << 0 << "0";
    QTest::newRow("mode") << wav << "status a mode" << 0 << "stopped";
    QTest::newRow("ready") << wav << "status a ready" << 0 << "true";
    QTest::newRow("media present") << wav << "status a media present" << 0 << "true";
    QTest::newRow("time format") << wav << "status a time format" << 0 << "milliseconds";
    QTest::newRow("tracks") << wav << "status a number of tracks" << 0 << "1";
    QTest::newRow("current track") << wav << "status a current track" << 0 << "1";
    QTest::newRow("item case") << wav << "status a Number Of Tracks" << 0 << "1";
    QTest::newRow("start position") << wav << "status a start position" << 0 << "0";
    QTest::newRow("length track") << wav << "status a length track 1" << 0 << "600";
    QTest::newRow("position track") << wav << "status a position track 1" << 0 << "0";
    QTest::newRow("no such track") << wav << "status a length track 2" << int(OutOfRange) << "";
    QTest::newRow("track not a number") << wav << "status a length track two" << int(BadInteger) << "";
    QTest::newRow("status nothing") << wav << "status a" << int(MissingParameter) << "";
    QTest::newRow("status unknown") << wav << "status a colour" << int(BadParameter) << "";

    // seek and set
    QTest::newRow("seek") << (wav + QStringList{"seek a to 300"}) << "status a position" << 0 << "300";
    // Seeking a playing device leaves it stopped.
    QTest::newRow("seek stays stopped") << (wav + QStringList{"play a", "seek a to 300"}) << "status a mode" << 0
                                        << "stopped";
    QTest::newRow("seek end") << (wav + QStringList{"seek a to end"}) << "status a position" << 0 << "600";
    QTest::newRow("seek end case") << (wav + QStringList{"seek a to END"}) << "status a position" << 0 << "600";
    QTest::newRow("seek start") << (wav + QStringList{"seek a to end", "seek a to start"}) << "status a position"
                                << 0 << "0";
    QTest::newRow("seek beyond") << wav << "seek a to 601" << int(OutOfRange) << "";
    QTest::newRow("seek word") << wav << "seek a to middle" << int(BadInteger) << "";
    // A number beyond the 64-bit range is BadInteger, not a wrapped value.
    QTest::newRow("seek huge") << wav << "seek a to 99999999999999999999" << int(BadInteger) << "";
    QTest::newRow("seek no target") << wav << "seek a" << int(MissingParameter) << "";
    // Positions written in fields, as the CD formats answer them.
    QTest::newRow("seek tmsf fields") << (cd + QStringList{"seek d to 2:0:0:10"}) << "status d position" << 0
                                      << "02:00:00:10";
    QTest::newRow("seek tmsf as answered") << (cd + QStringList{"seek d to 02:00:00:10"}) << "status d position"
                                           << 0 << "02:00:00:10";
    // Missing trailing fields count as zero, and a plain number is a track.
    QTest::newRow("seek tmsf track only") << (cd + QStringList{"seek d to 2:0"}) << "status d position" << 0
                                          << "02:00:00:00";
    QTest::newRow("seek tmsf plain number") << (cd + QStringList{"seek d to 2"}) << "status d position" << 0
                                            << "02:00:00:00";
    QTest::newRow("seek msf fields") << (cd + QStringList{"set d time format msf", "seek d to 0:2:40"})
                                     << "status d position" << 0 << "00:02:40";
    // The first field is the track, as current track 2 shows after playing from it.
    QTest::newRow("play from tmsf fields") << (cd + QStringList{"play d from 02:00:00:10", "stop d"})
                                           << "status d current track" << 0 << "2";
    // msf has three fields, so a fourth is rejected.
    QTest::newRow("msf takes no frames field") << (cd + QStringList{"set d time format msf"}) << "seek d to 0:2:40:0"
                                               << int(BadInteger) << "";
    // Milliseconds are a single number; a colon makes any such target BadInteger.
    QTest::newRow("ms takes no fields") << wav << "seek a to 0:300" << int(BadInteger) << "";
    QTest::newRow("play to ms in fields") << wav << "play a to 0:300" << int(BadInteger) << "";
    QTest::newRow("empty field") << cd << "seek d to 2::10" << int(BadInteger) << "";
    QTest::newRow("trailing colon") << cd << "seek d to 2:0:" << int(BadInteger) << "";
    QTest::newRow("five fields") << cd << "seek d to 2:0:0:0:0" << int(BadInteger) << "";
    // Each field must fit in a byte: 256 is rejected.
    QTest::newRow("field over a byte") << cd << "seek d to 256:0" << int(BadInteger) << "";
    // Fields take no sign.
    QTest::newRow("signed field") << cd << "play d from +2:0" << int(BadInteger) << "";
    QTest::newRow("word field") << cd << "seek d to 2:x" << int(BadInteger) << "";
    QTest::newRow("set ms") << wav << "set a time format ms" << 0 << "";
    // Of the formats tried, sound takes only milliseconds; known formats it cannot count give
    // UnsupportedTimeFormat, unknown words BadParameter.
    QTest::newRow("frames of sound") << wav << "set a time format frames" << int(UnsupportedTimeFormat) << "";
    QTest::newRow("tmsf of sound") << wav << "set a time format tmsf" << int(UnsupportedTimeFormat) << "";
    QTest::newRow("hms") << wav << "set a time format hms" << int(UnsupportedTimeFormat) << "";
    QTest::newRow("format unknown") << wav << "set a time format fortnights" << int(BadParameter) << "";
    QTest::newRow("set nothing") << wav << "set a" << int(MissingParameter) << "";
    QTest::newRow("door open") << wav << "set a door open" << int(UnsupportedFunction) << "";
    QTest::newRow("door closed") << wav << "set a door closed" << int(UnsupportedFunction) << "";
    QTest::newRow("audio off") << wav << "set a audio all off" << 0 << "";
    QTest::newRow("audio half") << wav << "set a audio all" << int(MissingParameter) << "";

    // info and capability
    QTest::newRow("product") << wav << "info a product" << 0 << "Sonavex WaveAudio (GStreamer)";
    // The file answer is the path cut to its first 127 characters.
    QTest::newRow("file") << QStringList{"open %long alias a"} << "info a file" << 0
                          << expand(QStringLiteral("%long")).left(127);
    QTest::newRow("identity") << wav << "info a identity" << int(UnsupportedFunction) << "";
    QTest::newRow("can play") << wav << "capability a can play" << 0 << "true";
    QTest::newRow("can eject") << wav << "capability a can eject" << 0 << "false";
    QTest::newRow("has video") << wav << "capability a has video" << 0 << "false";
    QTest::newRow("has audio") << wav << "capability a has audio" << 0 << "true";
    QTest::newRow("device type") << wav << "capability a device type" << 0 << "WaveAudio";
    QTest::newRow("uses files") << wav << "capability a uses files" << 0 << "true";
    QTest::newRow("can record") << wav << "capability a can record" << 0 << "false";
    QTest::newRow("can save") << wav << "capability a can save" << 0 << "false";
    QTest::newRow("compound device") << wav << "capability a compound device" << 0 << "true";

    // sysinfo
    QTest::newRow("quantity") << none << "sysinfo all quantity" << 0 << "5";
    QTest::newRow("name") << none << "sysinfo all name 1" << 0 << "WaveAudio";
    QTest::newRow("name beyond") << none << "sysinfo all name 6" << int(OutOfRange) << "";
    QTest::newRow("quantity open") << (wav + avi) << "sysinfo all quantity open" << 0 << "2";
    // With "open", names are those of open devices in the order they were opened: the second is v.
    QTest::newRow("name open") << (wav + avi) << "sysinfo all name 2 open" << 0 << "v";
    QTest::newRow("type quantity") << none << "sysinfo waveaudio quantity" << 0 << "1";
    // A known type with no device gives 0, while a name that is neither a type nor an open device,
    // as in "sysinfo unknown", is UnknownDevice.
    QTest::newRow("no driver quantity") << none << "sysinfo vcr quantity" << 0 << "0";
    QTest::newRow("type open") << (wav + avi) << "sysinfo avivideo quantity open" << 0 << "1";
    QTest::newRow("installname") << wav << "sysinfo a installname" << 0 << "Sonavex WaveAudio";
    QTest::newRow("sysinfo unknown") << none << "sysinfo nobody quantity" << int(UnknownDevice) << "";

    // video: where, put, window, frames
    QTest::newRow("where") << avi << "where v destination" << 0 << "0 0 160 120";
    // Zero width and height keep the clip's natural size, so only the corner moves.
    QTest::newRow("put") << (avi + QStringList{"put v destination at 10 20 0 0"}) << "where v destination" << 0
                         << "10 20 160 120";
    // put with no rectangle returns to the default.
    QTest::newRow("put default") << (avi + QStringList{"put v destination at 10 20 0 0", "put v destination"})
                                 << "where v destination" << 0 << "0 0 160 120";
    QTest::newRow("put short") << avi << "put v destination at 1 2 3" << int(MissingParameter) << "";
    QTest::newRow("where source") << avi << "where v source" << 0 << "0 0 160 120";
    QTest::newRow("where sound") << wav << "where a destination" << int(NoVideo) << "";
    // In frames the clip is 15 long.
    QTest::newRow("frames") << (avi + QStringList{"set v time format frames"}) << "status v length" << 0 << "15";
    QTest::newRow("window default") << avi << "window v handle default" << 0 << "";
    // Only the default handle is accepted; a number gives UnsupportedFunction.
    QTest::newRow("window handle") << avi << "window v handle 5" << int(UnsupportedFunction) << "";
    QTest::newRow("window state") << avi << "window v state hide" << 0 << "";
    QTest::newRow("window text") << avi << "window v text \"a title\"" << 0 << "";
    QTest::newRow("window nothing") << avi << "window v" << int(MissingParameter) << "";
}

// Each row has its own layer, so devices opened by one row are not seen by the next.
void TestMediaLayer::commandTable()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, command);
    QFETCH(int, error);
    QFETCH(QString, answer);

    MediaLayer layer;
    QString result;
    for (const QString &step : setup)
        QVERIFY2(layer.sendString(expand(step), result) == 0, qPrintable(step));
    QCOMPARE(layer.sendString(expand(command), result), error);
    QCOMPARE(result, answer);
}

void TestMediaLayer::playToStopsThere()
{
    MediaLayer layer;
    QString answer;
    QCOMPARE(layer.sendString(expand(QStringLiteral("open %wav alias a")), answer), 0);
    QCOMPARE(layer.sendString(QStringLiteral("play a from 100 to 250"), answer), 0);
    // QTRY_COMPARE repeats the whole comma expression, sending status again on each poll until the
    // mode reads stopped or the wait times out.
    QTRY_COMPARE((layer.sendString(QStringLiteral("status a mode"), answer), answer), QStringLiteral("stopped"));
    QCOMPARE(layer.sendString(QStringLiteral("status a position"), answer), 0);
    // Stopped at the "to" position or a little past it (the stop is polled),
    // well before the file's end at 600.
    QVERIFY2(answer.toInt() >= 250 && answer.toInt() < 600, qPrintable(answer));
}

void TestMediaLayer::playWaitReturnsAtEnd()
{
    MediaLayer layer;
    QString answer;
    QCOMPARE(layer.sendString(expand(QStringLiteral("open %wav alias a")), answer), 0);
    // The program waits with the command: not even a due timer runs meanwhile.
    bool timerRan = false;
    // A zero-delay timer runs on the next pass of the event loop; if the waiting play ran the
    // loop, timerRan would be true.
    QTimer::singleShot(0, &layer, [&timerRan] { timerRan = true; });
    QCOMPARE(layer.sendString(QStringLiteral("play a from 300 wait"), answer), 0);
    QVERIFY(!timerRan);
    QCOMPARE(layer.sendString(QStringLiteral("status a position"), answer), 0);
    // Played from 300 with wait, the command returns only at the end of the file.
    QCOMPARE(answer, QStringLiteral("600"));
    // With "to", wait returns at that position and leaves the device stopped.
    QCOMPARE(layer.sendString(QStringLiteral("play a from 100 to 200 wait"), answer), 0);
    QCOMPARE(layer.sendString(QStringLiteral("status a mode"), answer), 0);
    QCOMPARE(answer, QStringLiteral("stopped"));
}

// "wait" holds the program for the medium's remaining second and two more at
// most: a medium that never ends lets it go on all the same.
void TestMediaLayer::playWaitOnAStalledMediumEnds()
{
    // The factory gives every device the layer opens the stalling behaviour.
    MediaLayer layer([] { return std::make_unique<StalledDevice>(); });
    QString answer;
    QCOMPARE(layer.sendString(QStringLiteral("open tone.wav type waveaudio alias a"), answer), 0);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(layer.sendString(QStringLiteral("play a wait"), answer), 0);
    // The command cannot return before a second has passed, which is the shortest time the medium
    // could take to end.
    QVERIFY2(clock.elapsed() >= 1000, "returned before the medium could have ended");
    QCOMPARE(layer.sendString(QStringLiteral("status a mode"), answer), 0);
    // The layer stopped waiting but did not stop the device, which still says it plays.
    QCOMPARE(answer, QStringLiteral("playing"));
}

// A device named by its file opens for the one command; played, it stays open.
void TestMediaLayer::autoOpenedDeviceCloses()
{
    MediaLayer layer;
    QString answer;
    // Naming the file instead of an alias opens a device for this command only; the next check
    // finds nothing open.
    QCOMPARE(layer.sendString(expand(QStringLiteral("status %wav length")), answer), 0);
    QCOMPARE(answer, QStringLiteral("600"));
    QCOMPARE(layer.sendString(QStringLiteral("sysinfo all quantity open"), answer), 0);
    QCOMPARE(answer, QStringLiteral("0"));
    // Play on a file name keeps the device open, so it is counted afterwards.
    QCOMPARE(layer.sendString(expand(QStringLiteral("play %wav")), answer), 0);
    QCOMPARE(layer.sendString(QStringLiteral("sysinfo all quantity open"), answer), 0);
    QCOMPARE(answer, QStringLiteral("1"));
}

void TestMediaLayer::consoleLeavesPlayerAlone()
{
    MediaLayer layer;
    // createDevice makes a device outside the command table: neither "close all" nor commands on
    // aliases may reach it.
    const auto player = layer.createDevice();
    // Opens the clip.mpg fixture, not one reached through the command table.
    QCOMPARE(player->open(m_fixtures->path(QStringLiteral("clip.mpg")), QString()), 0);
    QCOMPARE(player->play(), 0);

    QString answer;
    for (const char *command : {"open %wav alias a", "play a", "stop a", "close all", "close a"})
        layer.sendString(expand(QString::fromLatin1(command)), answer);
    QCOMPARE(player->mode(), Mode::Playing);
    const qint64 position = player->position();
    // A growing position shows the player is really still playing, not just reporting it.
    QTRY_VERIFY(player->position() > position);
}

namespace {

// Returns the first top-level widget whose title equals title exactly, or null when none has it.
QWidget *windowTitled(const QString &title)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->windowTitle() == title)
            return widget;
    }
    return nullptr;
}

} // namespace

// A video opened here appears on play, at its natural size, in a window that
// never keeps the program running; state and text reach it; close takes it
// away. Sound opens no window.
void TestMediaLayer::videoShowsInItsOwnWindow()
{
    MediaLayer layer;
    QString answer;
    const int before = QApplication::topLevelWidgets().size();
    QCOMPARE(layer.sendString(expand(QStringLiteral("open %wav alias a")), answer), 0);
    QCOMPARE(layer.sendString(expand(QStringLiteral("open %avi alias v")), answer), 0);
    // The window exists as soon as the video is opened, titled with the file name, and stays
    // hidden until play.
    QWidget *window = windowTitled(QStringLiteral("clip.avi"));
    QVERIFY(window);
    QCOMPARE(QApplication::topLevelWidgets().size(), before + 1);
    QVERIFY(!window->isVisible());
    // With WA_QuitOnClose cleared, closing this window cannot end the program even when it is the
    // last one.
    QVERIFY(!window->testAttribute(Qt::WA_QuitOnClose));

    QCOMPARE(layer.sendString(QStringLiteral("play v"), answer), 0);
    QVERIFY(window->isVisible());
    QCOMPARE(layer.sendString(QStringLiteral("where v source"), answer), 0);
    // The source rectangle matches the window's size, so the window shows the video at its natural
    // size.
    QCOMPARE(answer, QStringLiteral("0 0 %1 %2").arg(window->width()).arg(window->height()));
    QCOMPARE(layer.sendString(QStringLiteral("window v state hide"), answer), 0);
    QVERIFY(!window->isVisible());
    QCOMPARE(layer.sendString(QStringLiteral("window v state show"), answer), 0);
    QVERIFY(window->isVisible());
    QCOMPARE(layer.sendString(QStringLiteral("window v text \"my clip\""), answer), 0);
    QCOMPARE(window->windowTitle(), QStringLiteral("my clip"));

    QCOMPARE(layer.sendString(QStringLiteral("close v"), answer), 0);
    QVERIFY(!windowTitled(QStringLiteral("my clip")));
    // Close removes the window from the top-level list, not just hides it; the sound device never
    // added one.
    QCOMPARE(QApplication::topLevelWidgets().size(), before);
}

void TestMediaLayer::errorTexts()
{
    // The loop checks every code from UnknownCommand to NoDisc, including any value between them.
    for (int code = UnknownCommand; code <= NoDisc; ++code) {
        const QString text = MediaLayer::errorText(code);
        QVERIFY2(text.startsWith(QLatin1String("MediaLayer: ")) && text.endsWith(QLatin1Char('.')),
                 qPrintable(text));
        // Every text must be shorter than AnswerLength.
        QVERIFY(text.size() < MediaLayer::AnswerLength);
        QVERIFY(!text.contains(QLatin1String("Unknown error")));
    }
    // A code with no text of its own is named by its number.
    QCOMPARE(MediaLayer::errorText(12345), QStringLiteral("MediaLayer: Unknown error code 12345."));
}

QTEST_MAIN(TestMediaLayer)
#include "tst_medialayer.moc"
