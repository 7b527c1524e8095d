// Opening, Play, Pause, Stop, the device type box, seeking and the mode toggles.

#include "PlayerRig.h"

#include "platform/fs/FileName.h"
#include "platform/media/AudioDiscFolders.h"

#include <QRegularExpression>
#include <QtTest>
#include <fcntl.h>
#include <unistd.h>

using namespace sonavex;
using namespace sonavex::test;
using media::Mode;

// Lets media::Mode be used as a QTest data column in pause_data.
Q_DECLARE_METATYPE(sonavex::media::Mode)

namespace {
// Three wave files; the status lines below give each one a size of 10 bytes.
const QStringList abc{"a.wav", "b.wav", "c.wav"};
}

class TestTransport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void openShowsWhatPlays();
    void openOfACDTrack();
    void cdTrackOpensTheDriveOfItsFolder();
    void cdTrackBehindADataTrack();
    void stopEjectsWithAutoEject_data();
    void stopEjectsWithAutoEject();
    void ejectCommand_data();
    void ejectCommand();
    void failedOpenIsSkippedSilently_data();
    void failedOpenIsSkippedSilently();
    void frameCountingDevice();
    void playNeedsAnExistingFile();
    void nameThatIsNotUtf8Plays();
    void pause_data();
    void pause();
    void stopEndsTheSlideShowOnly();
    void stopWithAnItemOpen();
    void stopWithOnlyADelayedOpenPending();
    void deviceTypeBox();
    void seekBar();
    void positionDisplay();
    void seekBarFollowsLateLength();
    void modeToggles_data();
    void modeToggles();
    void startAndExit();
};

// Checks what playing a file does: the open and play commands, the status and caption, the history
// and the timers it starts.
void TestTransport::openShowsWhatPlays()
{
    PlayerRig r(abc, "intro skip");
    QStringList captions, idle;
    QObject::connect(r.player.get(), &PlayerController::captionChanged, [&](const QString &c) { captions << c; });
    QObject::connect(r.player.get(), &PlayerController::idleStatusTextChanged, [&](const QString &t) { idle << t; });
    // a.wav is already in the history; after play it is at the front and not listed twice, so the
    // count stays 2.
    r.history.addItems({"/x/old.wav", r.dir.filePath("a.wav")});
    r.device.setPosition(0);
    r.list.userSelect(0);
    r.player->PlayBtnClick();

    const QString path = r.dir.filePath("a.wav");
    // The space after the name is the empty device type field, which a chosen type fills, as in
    // "open a.wav Overlay".
    QCOMPARE(r.device.commands, (QStringList{"open a.wav ", "play"}));
    QCOMPARE(r.status(), QStringLiteral("Playing file: %1 (Size: 10)").arg(path));
    QCOMPARE(idle, QStringList{r.status()});
    QCOMPARE(captions, QStringList{"Sonavex 1.5 - " + path});
    QCOMPARE(r.history.count(), 2);
    QCOMPARE(r.history.item(0)->text(), path);
    QCOMPARE(r.history.item(1)->text(), "/x/old.wav");
    // A 10 s item with TimeDivisor 1000 gives the bar a maximum of 10000, so the bar counts
    // milliseconds.
    QCOMPARE(r.scrollBar.maximum(), 10000);
    QCOMPARE(r.player->state().playState, PlayState::Started);
    QCOMPARE(r.player->state().TimeDivisor, 1000);
    // Timer 1 runs every second, timer 3 every 3 s and timer 4 every 500 ms while an item plays.
    QVERIFY(r.timer(1).isActive());
    QCOMPARE(r.timer(1).interval(), 1000);
    QVERIFY(r.timer(3).isActive());
    QCOMPARE(r.timer(3).interval(), 3000);
    QVERIFY(r.timer(4).isActive());
    QCOMPARE(r.timer(4).interval(), 500);

    // A file that cannot be read is still played, with size -1.
    r.deviceTypes.setCurrentIndex(12);
    // With every permission taken away, size reads as -1, unless the test runs as root.
    QFile::setPermissions(r.dir.filePath("b.wav"), QFileDevice::Permissions{});
    r.list.userSelect(1);
    r.player->PlayBtnClick();
    // Index 12 of the type box is WaveAudio, and play applies it to the device.
    QCOMPARE(r.device.deviceType(), "WaveAudio");
    const bool readable = QFile(r.dir.filePath("b.wav")).open(QIODevice::ReadOnly); // root reads anything
    QCOMPARE(r.status(),
             QStringLiteral("Playing file: %1 (Size: %2)").arg(r.dir.filePath("b.wav"), readable ? "10" : "-1"));
}

void TestTransport::openOfACDTrack()
{
    // Fake description source that records which index the player asked it for.
    struct Names : CdDescriptionSource {
        int asked = -1;
        CdDescription ReadCDDescription(int index) override
        {
            asked = index;
            return {"Intro", "Live", "Band"};
        }
    } names;
    PlayerRig r({"Track01.cda", "Track02.cda", "Track03.cda"});
    r.player->setCdDescriptions(&names);
    QStringList captions;
    QObject::connect(r.player.get(), &PlayerController::captionChanged, [&](const QString &c) { captions << c; });
    // Track starts and lengths are in milliseconds: track 3 starts at 7000 and lasts 125000, which
    // is 02:05.
    r.device.trackStarts = {0, 4000, 7000};
    r.device.trackLengths = {4000, 3000, 125000};
    r.list.userSelect(2);
    r.player->PlayBtnClick();

    // No drive is given, so the element field between the two spaces is empty.
    QCOMPARE(r.device.commands.first(), "open  CDAudio");
    // Asks for index 2, the zero-based place of Track03.
    QCOMPARE(names.asked, 2);
    QCOMPARE(r.player->state().TrackStart, 7000);
    QCOMPARE(r.player->state().TrackLengthText, "02:05");
    QCOMPARE(r.scrollBar.maximum(), 125000);
    QCOMPARE(r.status(), "Playing \"Intro\" from CD \"Live\" (Band)");
    QCOMPARE(captions, QStringList{"Sonavex 1.5 - Intro (Band)"});
    // CD tracks are not added to the history.
    QCOMPARE(r.history.count(), 0);

    // 27000 minus the track start of 7000 gives 20000, shown as 00:20 and set as the bar value;
    // [3] is the disc track number.
    r.device.setPosition(27000);
    r.player->Timer1Timer();
    QCOMPARE(r.label3(), "[3] 00:20 of 02:05");
    QCOMPARE(r.scrollBar.value(), 20000);
    int position = 100;
    // The bar counts from the track's start and the device from the disc's, so position 100 seeks
    // to 7000 + 100 = 7100.
    r.player->position().ScrollBar1Scroll(scTrack, position);
    QCOMPARE(r.device.commands.last(), "seek 7100");
}

// A disc whose first track is data lists Track02.cda first: it plays,
// names and shows disc track 2, not the data track its place would give.
void TestTransport::cdTrackBehindADataTrack()
{
    // Returns an empty description, so only the index asked for is checked.
    struct Names : CdDescriptionSource {
        int asked = -1;
        CdDescription ReadCDDescription(int index) override
        {
            asked = index;
            return {};
        }
    } names;
    PlayerRig r({"Track02.cda", "Track03.cda"});
    QFile header(r.dir.filePath("Track02.cda"));
    QVERIFY(header.open(QIODevice::WriteOnly));
    // The file's header, made by trackFile for disc track 2, decides the track, not its place in
    // the list.
    header.write(media::AudioDiscFolders::trackFile(2, 0x0300000b, 1201, 527));
    header.close();
    r.player->setCdDescriptions(&names);
    // Disc track 2 starts at 16013 and lasts 7027, which shows as 00:07.
    r.device.trackStarts = {0, 16013, 23040};
    r.device.trackLengths = {16013, 7027, 9401};
    r.list.userSelect(0);
    r.player->PlayBtnClick();

    // Index 1 is zero-based disc track 2, although the item is at list place 0.
    QCOMPARE(names.asked, 1);
    QCOMPARE(r.player->state().TrackStart, 16013);
    QCOMPARE(r.player->state().TrackLengthText, "00:07");
    // 18013 - 16013 = 2000, which shows as 00:02.
    r.device.setPosition(18013);
    r.player->Timer1Timer();
    QCOMPARE(r.label3(), "[2] 00:02 of 00:07");
}

// The drive comes from the ".cda" file's folder; the disc's lines go to the
// CD page once play has started, and the device is opened once.
void TestTransport::cdTrackOpensTheDriveOfItsFolder()
{
    PlayerRig r({"Track01.cda", "Track02.cda"});
    QString askedFor;
    // Maps a .cda file to its drive; the player gives the device only the last part, so /dev/sr1
    // becomes "sr1".
    r.player->setCdDriveOf([&](const QString &file) {
        askedFor = file;
        return QStringLiteral("/dev/sr1");
    });
    QStringList listing;
    QObject::connect(r.player.get(), &PlayerController::discListed, [&](const QStringList &l) { listing = l; });
    r.device.trackStarts = {0, 4014};
    r.device.trackLengths = {4014, 3013};
    r.list.userSelect(1);
    r.player->PlayBtnClick();

    QCOMPARE(askedFor, r.dir.filePath("Track02.cda"));
    QCOMPARE(r.device.commands.first(), "open sr1 CDAudio");
    QCOMPARE(r.device.commands.filter(QRegularExpression("^open")).size(), 1);
    // Track lengths 4014 and 3013 ms show as 00:04 and 00:03, and their sum of 7027 as a total of
    // 00:07.
    QCOMPARE(listing, (QStringList{"untitled - unknown", "  1. Track 1  <00:04>", "  2. Track 2  <00:03>", "",
                                   "Total play time: 00:07"}));
}

// The drive ejects only when three things hold: the item is a CD, AutoEject is on and the stop
// comes from the transport. Every other case only stops and closes.
void TestTransport::stopEjectsWithAutoEject_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("autoEject");
    QTest::addColumn<bool>("transport");
    QTest::addColumn<QStringList>("commands");

    const QStringList ejects{"stop", "eject", "close"};
    const QStringList stops{"stop", "close"};
    QTest::newRow("CD, AutoEject, Stop command") << "Track01.cda" << true << true << ejects;
    QTest::newRow("CD, AutoEject, file operation") << "Track01.cda" << true << false << stops;
    QTest::newRow("CD, no AutoEject") << "Track01.cda" << false << true << stops;
    QTest::newRow("file, AutoEject") << "a.wav" << true << true << stops;
}

void TestTransport::stopEjectsWithAutoEject()
{
    QFETCH(QString, item);
    QFETCH(bool, autoEject);
    QFETCH(bool, transport);
    QFETCH(QStringList, commands);

    PlayerRig r({item});
    r.settings.AutoEject = autoEject;
    r.device.trackStarts = {0};
    r.device.trackLengths = {60000};
    r.list.userSelect(0);
    r.player->PlayBtnClick();
    // Cleared so that only the stop's own commands are compared.
    r.device.commands.clear();
    r.player->StopBtnClick(transport ? StopOrigin::Transport : StopOrigin::FileOperation);
    QCOMPARE(r.device.commands, commands);
}

void TestTransport::ejectCommand_data()
{
    QTest::addColumn<QString>("before"); // what happened before the command
    QTest::addColumn<bool>("acts");
    QTest::addColumn<QStringList>("commands");

    // After a stop the device is closed, so "stop" fails and "eject" is never sent, even though
    // the command still reports that it acted.
    QTest::newRow("CD in play") << "play cd" << true << QStringList{"stop", "eject"};
    QTest::newRow("CD stopped and closed") << "play cd, stop" << true << QStringList{"stop"};
    QTest::newRow("file in play") << "play file" << false << QStringList{};
    QTest::newRow("nothing played") << "" << false << QStringList{};
}

// Ejecting needs the CD device type; a closed device stops with an error,
// which leaves the tray alone.
void TestTransport::ejectCommand()
{
    QFETCH(QString, before);
    QFETCH(bool, acts);
    QFETCH(QStringList, commands);

    PlayerRig r({"Track01.cda", "a.wav"});
    r.device.trackStarts = {0};
    r.device.trackLengths = {60000};
    if (before.startsWith("play")) {
        r.list.userSelect(before.startsWith("play cd") ? 0 : 1);
        r.player->PlayBtnClick();
    }
    if (before.endsWith("stop"))
        r.player->StopBtnClick(StopOrigin::Transport);
    // The command acts only when the chosen device type is CDAudio, whatever is open.
    QCOMPARE(r.player->deviceTypeIsCdAudio(), acts);
    r.device.commands.clear();
    QCOMPARE(r.player->EjectCDdisk1Click(), acts);
    QCOMPARE(r.device.commands, commands);
}

// Opened once: a CD that does not open is not opened again without its
// drive, where the device would have to guess one.
void TestTransport::failedOpenIsSkippedSilently_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("open");

    // Each row gives the one open command expected for that item.
    QTest::newRow("file") << "b.wav" << "open b.wav ";
    QTest::newRow("CD track of a drive") << "Track02.cda" << "open sr1 CDAudio";
}

void TestTransport::failedOpenIsSkippedSilently()
{
    QFETCH(QString, item);
    QFETCH(QString, open);

    PlayerRig r({"a.wav", item, "c.wav"});
    r.player->setAppReady(true);
    r.player->setCdDriveOf([](const QString &) { return QStringLiteral("/dev/sr1"); });
    // In the CD row no track lists are set, so that open fails as well.
    r.medium("b").failOpen = true; // and a CD without tracks does not open
    r.statusLine = "before";
    r.list.userSelect(1);
    // The delayed open fails and play moves on to index 2 without a word: the status is unchanged,
    // timer 2 is armed for the next item and nothing goes to the history.
    r.player->Timer2Timer();
    QCOMPARE(r.device.commands.filter(QRegularExpression("^open")), QStringList{open});
    QCOMPARE(r.player->state().playState, PlayState::Idle);
    QCOMPARE(r.status(), "before");
    QCOMPARE(r.list.selectedIndex(), 2);
    QVERIFY(r.timer(2).isActive());
    QCOMPARE(r.history.count(), 0);
}

void TestTransport::frameCountingDevice()
{
    PlayerRig r(abc);
    // A medium that counts in frames: TimeDivisor is 0 and positions show as raw counts.
    r.medium("a") = FakeMedium{250, false, false, false, true};
    r.list.userSelect(0);
    r.player->PlayBtnClick();
    QCOMPARE(r.player->state().TimeDivisor, 0);
    // At open the counts are padded to four digits; after a Timer 1 refresh they are not.
    QCOMPARE(r.label3(), "0000 of 0250");
    r.device.setPosition(25);
    r.player->Timer1Timer();
    QCOMPARE(r.label3(), "25 of 250");
}

void TestTransport::playNeedsAnExistingFile()
{
    PlayerRig r(abc);
    r.list.userSelect(0);
    // Play checks the file first: a missing file and a folder, "sub", both send nothing to the
    // device.
    QFile::remove(r.dir.filePath("a.wav"));
    r.player->PlayBtnClick();
    QVERIFY(r.device.commands.isEmpty());
    r.list.items << "sub";
    QDir(r.dir.path()).mkdir("sub");
    r.list.userSelect(3);
    r.player->PlayBtnClick();
    QVERIFY(r.device.commands.isEmpty());
}

// A Latin-1 name from the list reaches the device, the size and the history
// with its bytes; the status line shows its display form.
void TestTransport::nameThatIsNotUtf8Plays()
{
    PlayerRig r({});
    // A name made from bytes that are not UTF-8, as a list would hold it.
    const QString name = platform::decodeName("caf\xe9.wav");
    const QString path = r.dir.path() + '/' + name;
    // The file is made with the encoded bytes, so its name on disk is exactly those bytes.
    const int fd = ::open(platform::encodeName(path).constData(), O_CREAT | O_WRONLY, 0644);
    QVERIFY(fd >= 0);
    // The 7 bytes written are what FileSizeInPlay must show.
    QCOMPARE(::write(fd, "0123456", 7), ssize_t(7));
    ::close(fd);
    r.list.items = {name};
    r.player->setAppReady(true);

    r.list.userSelect(0);
    QVERIFY(r.timer(2).isActive()); // the selection counts: the file exists
    r.player->PlayBtnClick();
    // Compared as encoded bytes, since the device must get the same bytes as the file on disk.
    QCOMPARE(platform::encodeName(r.device.element()), platform::encodeName(path));
    QCOMPARE(r.player->state().FileSizeInPlay, 7);
    QCOMPARE(r.history.item(0)->text(), path);
    // The status line shows U+FFFD in place of the byte that cannot be decoded.
    QCOMPARE(r.status(), QStringLiteral("Playing file: %1/caf\ufffd.wav (Size: 7)").arg(r.dir.path()));
    r.player->StopBtnClick();
    ::unlink(platform::encodeName(path).constData()); // QTemporaryDir cannot reach the name
}

// Each row gives the mode the device reports before Pause, the command expected, whether the label
// may blink and the status afterwards.
void TestTransport::pause_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<bool>("cd");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("blinks");
    QTest::addColumn<QString>("status");
    const QString playing = "Playing file: %1 (Size: 10)";
    QTest::newRow("playing") << Mode::Playing << false << "pause" << true << "Paused";
    QTest::newRow("paused") << Mode::Paused << false << "resume" << false << playing;
    QTest::newRow("stopped") << Mode::Stopped << false << "resume" << false << playing;
    // While seeking, Pause sends nothing and the status is unchanged.
    QTest::newRow("seeking") << Mode::Seeking << false << "" << false << playing;
    QTest::newRow("CD playing") << Mode::Playing << true << "pause" << true << "Paused";
    // A paused CD device reports Stopped, so Pause resumes it.
    QTest::newRow("CD paused reads stopped") << Mode::Stopped << true << "resume" << false
                                             << "Playing \"\" from CD \"untitled\" (unknown)";
}

void TestTransport::pause()
{
    QFETCH(Mode, mode);
    QFETCH(bool, cd);
    QFETCH(QString, command);
    QFETCH(bool, blinks);
    QFETCH(QString, status);

    PlayerRig r(cd ? QStringList{"Track01.cda"} : abc);
    r.device.trackStarts = {0};
    r.device.trackLengths = {60000};
    r.list.userSelect(0);
    r.player->PlayBtnClick();
    // modeOverride makes the fake device report Seeking without doing any seek.
    if (mode == Mode::Seeking)
        r.device.modeOverride = Mode::Seeking;
    else if (mode == Mode::Paused)
        r.device.pause();
    else if (mode == Mode::Stopped)
        r.device.stop();
    r.device.commands.clear();
    r.player->PauseBtnClick();

    QCOMPARE(r.device.commands.join(' '), command);
    // Only an actual pause lets the label blink.
    QCOMPARE(r.label.canBlink(), blinks);
    QCOMPARE(r.status(), status.contains("%1") ? status.arg(r.dir.filePath("a.wav")) : status);
}

void TestTransport::stopEndsTheSlideShowOnly()
{
    // Images go to the slide show on timer 5 and not to the device, so Stop only ends that timer
    // and does not touch the position label.
    PlayerRig r({"x.jpg", "y.jpg"});
    r.player->setAppReady(true);
    r.list.userSelect(0);
    r.player->Timer2Timer();
    QVERIFY(r.timer(5).isActive());
    r.label.setText("kept");
    r.player->StopBtnClick();
    QVERIFY(!r.timer(5).isActive());
    QCOMPARE(r.status(), "Stopped.");
    QCOMPARE(r.label3(), "kept");
    QVERIFY(r.device.commands.isEmpty());
}

void TestTransport::stopWithAnItemOpen()
{
    PlayerRig r(abc, "intro");
    QStringList idle;
    QObject::connect(r.player.get(), &PlayerController::idleStatusTextChanged, [&](const QString &t) { idle << t; });
    r.player->setAppReady(true);
    r.list.userSelect(0);
    r.player->Timer2Timer();
    r.player->PauseBtnClick();
    r.list.userSelect(1); // a delayed open is pending, the old item still open
    // Stop clears the status and label but leaves the blink setting as it was.
    r.label.setCanBlink(true);
    r.device.commands.clear();
    r.player->StopBtnClick();
    QCOMPARE(r.device.commands, (QStringList{"stop", "close"}));
    QCOMPARE(r.player->state().playState, PlayState::Idle);
    // All five timers stop, including timer 2 and the open it had pending.
    for (int n = 1; n <= 5; ++n)
        QVERIFY2(!r.timer(n).isActive(), qPrintable(QString::number(n)));
    QCOMPARE(r.status(), "Stopped.");
    QCOMPARE(r.label3(), "Stopped.");
    QVERIFY(r.label.canBlink());
    // The idle status is sent once, for Stopped.
    QCOMPARE(idle.size(), 1);
}

void TestTransport::stopWithOnlyADelayedOpenPending()
{
    PlayerRig r(abc);
    r.player->setAppReady(true);
    r.list.userSelect(0);
    // With nothing open, Stop leaves the pending open alone: timer 2 stays active and the label
    // still shows "Wait...".
    r.player->StopBtnClick();
    QVERIFY(r.timer(2).isActive());
    QCOMPARE(r.label3(), "Wait...");
    // Play during the wait opens at once; the wait then opens the item again.
    r.player->PlayBtnClick();
    r.player->Timer2Timer();
    // One play comes from the button and one from the open that was still pending.
    QCOMPARE(r.device.commands.count("play"), 2);
}

void TestTransport::deviceTypeBox()
{
    PlayerRig r(abc);
    // Thirteen types: index 4 is DigitalVideo, 7 Overlay, 9 Sequencer and 12 WaveAudio.
    QCOMPARE(r.deviceTypes.count(), 13);
    QCOMPARE(r.deviceTypes.itemText(4), "DigitalVideo");
    r.settings.DeviceType = 9;
    r.player->restoreDeviceType();
    QCOMPARE(r.deviceTypes.currentIndex(), 9);
    // restoreDeviceType only selects the stored index; the change handler applies it.
    QCOMPARE(r.player->deviceType(), ""); // shown, not applied
    r.player->ComboBox1Change();
    QCOMPARE(r.player->deviceType(), "Sequencer");
    // Index -1 means no selection, which gives an empty type.
    r.deviceTypes.setCurrentIndex(-1);
    r.player->ComboBox1Change();
    QCOMPARE(r.player->deviceType(), "");
    r.deviceTypes.setCurrentIndex(7);
    // The index, not the name, is stored in the settings.
    r.player->storeDeviceType();
    QCOMPARE(r.settings.DeviceType, 7);
    // An uninstalled type makes the open fail and the item is skipped.
    r.medium("a").failOpen = true;
    r.list.userSelect(0);
    r.player->PlayBtnClick();
    // The open carries the Overlay type, fails, and play moves to index 1.
    QCOMPARE(r.device.commands.first(), "open a.wav Overlay");
    QCOMPARE(r.list.selectedIndex(), 1);
}

void TestTransport::seekBar()
{
    PlayerRig r(abc);
    r.list.userSelect(0);
    r.player->PlayBtnClick();
    r.device.commands.clear();
    r.device.setPosition(5000);

    // Through the bar's own actions: a line step moves 2 units, a page step 11.
    r.scrollBar.setValue(5000);
    // 5000 + 2 = 5002, and 5002 - 11 = 4991; each step seeks the device, and 4991 ms shows as
    // 00:04.
    r.scrollBar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(r.scrollBar.value(), 5002);
    QCOMPARE(r.device.commands.last(), "seek 5002");
    r.scrollBar.triggerAction(QAbstractSlider::SliderPageStepSub);
    QCOMPARE(r.scrollBar.value(), 4991);
    QCOMPARE(r.device.commands.last(), "seek 4991");
    QCOMPARE(r.label3(), "00:04 of 00:10");

    r.device.commands.clear();
    // Releasing the slider sends resume when AutoResume is on; with it off the list still holds
    // the single earlier resume.
    r.scrollBar.sliderReleased();
    QCOMPARE(r.device.commands, QStringList{"resume"});
    r.settings.AutoResume = false;
    r.scrollBar.sliderReleased();
    QCOMPARE(r.device.commands, QStringList{"resume"});

    // Nothing in play: no seek.
    r.player->StopBtnClick();
    r.device.commands.clear();
    int position = 10;
    // With nothing open, the bar's scroll handler sends no seek.
    r.player->position().ScrollBar1Scroll(scLineDown, position);
    QVERIFY(r.device.commands.isEmpty());
}

void TestTransport::positionDisplay()
{
    PlayerRig r(abc);
    r.list.userSelect(0);
    r.player->PlayBtnClick();
    r.label.setText("Playing...");
    // At position 0 the label keeps its text.
    r.player->Timer1Timer(); // position 0: no refresh
    QCOMPARE(r.label3(), "Playing...");

    r.device.setPosition(3000);
    r.player->Timer1Timer();
    QCOMPARE(r.label3(), "00:03 of 00:10");
    QCOMPARE(r.scrollBar.value(), 3000);

    // Double-clicking the label switches to remaining time: 10000 - 3000 shows as 00:07. The menu
    // actions and the check marks follow the same setting.
    r.player->position().Label3DblClick();
    QVERIFY(r.settings.TimeEstimated);
    QVERIFY(r.w.timeRemainingAction->isChecked() && !r.w.timeElapsedAction->isChecked());
    r.player->Timer1Timer();
    QCOMPARE(r.label3(), "00:07 of 00:10");
    r.player->position().Timeelapsed1Click();
    QVERIFY(!r.settings.TimeEstimated && r.w.timeElapsedAction->isChecked());
    r.player->position().Timeestimated1Click();
    QVERIFY(r.settings.TimeEstimated && !r.w.timeElapsedAction->isChecked());
    r.player->position().Label3DblClick();
    QVERIFY(!r.settings.TimeEstimated && r.w.timeElapsedAction->isChecked() && !r.w.timeRemainingAction->isChecked());
    // Mode1Click leaves the time actions as they are.
    r.player->modes().Mode1Click();
    QVERIFY(r.w.timeElapsedAction->isChecked() && !r.w.timeRemainingAction->isChecked());

    // A hidden position bar is not refreshed, but the end still moves play on.
    r.panel3.hide();
    // Play moves on only when the app is ready, as in the other tests that rely on timers.
    r.player->setAppReady(true);
    r.device.playToEnd();
    r.player->Timer1Timer();
    // The end still starts the next open, shown as "Wait...", but the hidden bar stays at 3000.
    QCOMPARE(r.label3(), "Wait...");
    QCOMPARE(r.scrollBar.value(), 3000);
}

// ADTS AAC and raw AC-3 report no length at open, only once they play.
void TestTransport::seekBarFollowsLateLength()
{
    PlayerRig r(abc);
    // Length 0 at open leaves the bar with a maximum of 0.
    r.medium("a").length = 0;
    r.list.userSelect(0);
    r.player->PlayBtnClick();
    QCOMPARE(r.scrollBar.maximum(), 0);

    // Timer 1 takes up the length reported later, so the bar becomes 8000 long.
    r.device.setLength(8000);
    r.device.setPosition(2000);
    r.player->Timer1Timer();
    QCOMPARE(r.scrollBar.maximum(), 8000);
    QCOMPARE(r.scrollBar.value(), 2000);
    QCOMPARE(r.label3(), "00:02 of 00:08");

    r.device.commands.clear();
    r.scrollBar.triggerAction(QAbstractSlider::SliderPageStepAdd);
    // The page step of 11 from 2000 seeks to 2011.
    QCOMPARE(r.device.commands, QStringList{"seek 2011"});
}

void TestTransport::modeToggles_data()
{
    QTest::addColumn<QString>("modes");
    QTest::addColumn<QString>("click");
    QTest::addColumn<QString>("after"); // loop repeat intro shuffle reverse, as 0/1
    // A row with continuous on shows loop set, as the AutoLoop bit.
    QTest::newRow("continuous on") << "" << "continuous" << "10000";
    QTest::newRow("continuous turns repeat off") << "repeat" << "continuous" << "10000";
    QTest::newRow("continuous off") << "loop" << "continuous" << "00000";
    QTest::newRow("repeat turns continuous off") << "loop" << "repeat" << "01000";
    QTest::newRow("repeat off leaves continuous") << "repeat" << "repeat" << "00000";
    // Introduction turns on intro play and leaves loop as it was.
    QTest::newRow("introduction") << "loop" << "intro" << "10100";
    QTest::newRow("shuffle") << "" << "shuffle" << "00010";
    // Reverse order turns off again, and intro stays on.
    QTest::newRow("reverse off") << "reverse intro" << "reverse" << "00100";
}

void TestTransport::modeToggles()
{
    QFETCH(QString, modes);
    QFETCH(QString, click);
    QFETCH(QString, after);
    PlayerRig r(abc, modes);
    // Clicks go through the handlers and then the settings, menu actions and buttons are compared;
    // all three must match "after".
    PlayModes &m = r.player->modes();
    // Qt flips a checkable item before its handler runs.
    if (click == "continuous") {
        // Checkable items are flipped here first, as Qt would do, and the handlers then read that
        // state.
        r.w.continuousAction->toggle();
        m.Continuous1Click();
    } else if (click == "repeat") {
        r.w.repeatOneButton->toggle();
        m.Repeatoneitem1Click();
    } else if (click == "intro") {
        m.Introduction1Click();
    } else if (click == "shuffle") {
        m.Shuffle1Click();
    } else {
        m.Reverseorder1Click();
    }
    const Settings &s = r.settings;
    auto bits = [](bool a, bool b, bool c, bool d, bool e) {
        return QString("%1%2%3%4%5").arg(int(a)).arg(int(b)).arg(int(c)).arg(int(d)).arg(int(e));
    };
    QCOMPARE(bits(s.AutoLoop, s.AutoRepeat, s.IntroPlay, s.Shuffle, s.ReverseOrder), after);
    QCOMPARE(bits(r.w.continuousAction->isChecked(), r.w.repeatOneAction->isChecked(), r.w.introAction->isChecked(),
                  r.w.shuffleAction->isChecked(), r.w.reverseAction->isChecked()),
             after);
    QCOMPARE(bits(r.w.continuousButton->isChecked(), r.w.repeatOneButton->isChecked(), r.w.introButton->isChecked(),
                  r.w.shuffleButton->isChecked(), r.w.reverseButton->isChecked()),
             after);
}

void TestTransport::startAndExit()
{
    PlayerRig r(abc, "autostart loop");
    // The "autostart" mode arms timer 6 for one second; no item plays yet, so timers 1 and 2 are
    // idle.
    QVERIFY(r.timer(6).isActive());
    QCOMPARE(r.timer(6).interval(), 1000);
    QCOMPARE(r.timer(2).interval(), 1000);
    QCOMPARE(r.timer(5).interval(), 1500);
    QVERIFY(!r.timer(1).isActive() && !r.timer(2).isActive());
    QVERIFY(r.w.continuousButton->isChecked() && !r.w.repeatOneButton->isChecked());
    QVERIFY(r.w.timeElapsedAction->isChecked());

    r.list.userSelect(0);
    r.player->PlayBtnClick();
    r.device.commands.clear();
    // For a file, exit only closes the device.
    r.player->closeDeviceForExit();
    QCOMPARE(r.device.commands, QStringList{"close"});

    PlayerRig cd({"Track01.cda"});
    // With StopCDexit set, a CD is stopped before it is closed at exit.
    cd.settings.StopCDexit = true;
    cd.device.trackStarts = {0};
    cd.device.trackLengths = {60000};
    cd.list.userSelect(0);
    cd.player->PlayBtnClick();
    cd.device.commands.clear();
    cd.player->closeDeviceForExit();
    QCOMPARE(cd.device.commands, (QStringList{"stop", "close"}));
}

QTEST_MAIN(TestTransport)
#include "tst_transport.moc"
    // The chosen output goes to the device with the other audio options; its
    // absence, which the device reports, is said in the status line.
    void audioOutputChoice()
    {
        // The chosen output reaches the device as an "output" command with the other audio
        // options.
        PlayerRig r({"a.wav"});
        r.settings.AudioOutput = "pulsesink:usb-headset";
        r.player->applyAudioOptions();
        QVERIFY(r.device.commands.contains("output pulsesink:usb-headset"));
        r.list.userSelect(0);
        r.player->PlayBtnClick();
        // The device reports the missing output through this signal, and the status line then says
        // so.
        Q_EMIT r.device.audioOutputMissing(r.settings.AudioOutput);
        QCOMPARE(r.status(), "The chosen audio output is missing: playing on the system default.");
    }

