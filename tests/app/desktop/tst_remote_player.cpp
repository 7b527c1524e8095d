// The player as media keys and desktop player widgets drive it.

#include "player/PlayerRig.h"

#include "app/desktop/RemotePlayer.h"
#include "TagFixtures.h"

#include <QtTest>

using namespace sonavex;
using namespace sonavex::test;
using mpris::PlaybackStatus;

// Declared so the enums can serve as data columns and QFETCH targets.
Q_DECLARE_METATYPE(sonavex::mpris::PlaybackStatus)
Q_DECLARE_METATYPE(sonavex::mpris::LoopStatus)

namespace {

// Three playable items; the rig's trace records each play by base name, a, b or c.
const QStringList abc{"a.wav", "b.wav", "c.wav"};

// A player rig with the remote player over it.
struct RemoteRig : PlayerRig {
    // Built over the rig's player, device, list, settings and widgets, with timer 1 as the
    // position timer and covers cached in the rig's directory.
    RemotePlayer remote;
    // Counts RemotePlayer::changed signals; tests only check that it rose above zero.
    int changes = 0;
    // Positions carried by RemotePlayer::seeked, in the order emitted.
    QList<qint64> seeks;

    explicit RemoteRig(const QStringList &items, const QString &modes = {})
        : PlayerRig(items, modes),
          remote({.player = player.get(),
                  .device = &device,
                  .list = &list,
                  .settings = &settings,
                  .timeDisplay = &label,
                  .positionBar = &scrollBar,
                  .positionTimer = &timer(1),
                  .window = &window,
                  .coverCache = dir.filePath("covers")})
    {
        player->setAppReady(true);
        QObject::connect(&remote, &RemotePlayer::changed, [this] { ++changes; });
        QObject::connect(&remote, &RemotePlayer::seeked, [this](qint64 position) { seeks.append(position); });
    }
    void playItem(int index)
    {
        // Plays an entry as a user does: select it, then press Play.
        list.userSelect(index);
        player->PlayBtnClick();
    }
    // The delayed open of a selection fires.
    void openSelection()
    {
        // A pending open shows as timer 2 running; its handler is then run directly instead of
        // waiting for the interval.
        QVERIFY(timer(2).isActive());
        player->Timer2Timer();
    }
};

} // namespace

class RemotePlayerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void status_data();
    void status();
    void playPlaysOrResumesOnly_data();
    void playPlaysOrResumesOnly();
    void pauseOnlyPauses();
    void playPauseToggles();
    void nextAndPreviousFollowTheListNotTheOrderModes_data();
    void nextAndPreviousFollowTheListNotTheOrderModes();
    void nextWithoutAutoPlayPlaysAtOnce();
    void nextOnAOneItemList();
    void trackNamesTheItemInPlay();
    void trackCarriesTheFileTags();
    void positionMovesAsTheSeekBar();
    void volumeStaysWithTheDevice();
    void loopStatusFollowsThePlayModes_data();
    void loopStatusFollowsThePlayModes();
    void setLoopStatus_data();
    void setLoopStatus();
    void shuffleIsTheShuffleMode();
    void stopIsTheStopCommand();
};

void RemotePlayerTest::status_data()
{
    // Each row opens the three files or one CD track, acts on the player and gives the status
    // RemotePlayer must report.
    QTest::addColumn<bool>("cd");
    QTest::addColumn<QString>("action");
    QTest::addColumn<PlaybackStatus>("expected");
    QTest::newRow("nothing open") << false << "none" << PlaybackStatus::Stopped;
    QTest::newRow("playing") << false << "play" << PlaybackStatus::Playing;
    QTest::newRow("paused") << false << "pause" << PlaybackStatus::Paused;
    // The device reports stopped for a paused CD, yet the status must still be Paused.
    QTest::newRow("paused CD, device says stopped") << true << "pause" << PlaybackStatus::Paused;
    QTest::newRow("played to its end") << false << "end" << PlaybackStatus::Stopped;
    QTest::newRow("stopped") << false << "stop" << PlaybackStatus::Stopped;
}

void RemotePlayerTest::status()
{
    QFETCH(bool, cd);
    QFETCH(QString, action);
    QFETCH(PlaybackStatus, expected);
    RemoteRig r(cd ? QStringList{"Track01.cda"} : abc);
    // One 60'000 ms track starting at 0; only the CD row reads these.
    r.device.trackStarts = {0};
    r.device.trackLengths = {60000};
    if (action != "none")
        r.playItem(0);
    if (action == "pause")
        r.player->PauseBtnClick();
    else if (action == "end")
        r.device.playToEnd();
    else if (action == "stop")
        r.player->StopBtnClick();
    QCOMPARE(r.remote.playbackStatus(), expected);
    // Any action must have signalled a change.
    if (action != "none")
        QVERIFY(r.changes > 0);
}

void RemotePlayerTest::playPlaysOrResumesOnly_data()
{
    // before is the state set up first, commands what Play sends to the device joined with spaces,
    // and after the status that follows.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("commands");
    QTest::addColumn<PlaybackStatus>("after");
    QTest::newRow("playing: nothing") << "play" << "" << PlaybackStatus::Playing;
    QTest::newRow("paused: resumes") << "pause" << "resume" << PlaybackStatus::Playing;
    QTest::newRow("at the end: plays again") << "end" << "resume" << PlaybackStatus::Playing;
    QTest::newRow("selected, nothing open: plays it") << "select" << "open b.wav  play" << PlaybackStatus::Playing;
    // Play sends nothing at once here; the test then checks that the first entry is selected and
    // that the delayed open plays it.
    QTest::newRow("nothing selected: the first entry") << "none" << "" << PlaybackStatus::Stopped;
}

void RemotePlayerTest::playPlaysOrResumesOnly()
{
    QFETCH(QString, before);
    QFETCH(QString, commands);
    QFETCH(PlaybackStatus, after);
    RemoteRig r(abc);
    if (before == "select") {
        r.list.select(1);
        r.list.setEchoText("b.wav");
        // Stopping timer 2 cancels the delayed open, leaving b selected but not open, so Play must
        // open it itself.
        r.timer(2).stop();
    } else if (before != "none") {
        r.playItem(1);
    }
    if (before == "pause")
        r.player->PauseBtnClick();
    else if (before == "end")
        r.device.playToEnd();
    // Setup commands are cleared so that only Play's own are compared.
    r.device.commands.clear();
    r.remote.play();
    QCOMPARE(r.device.commands.join(' '), commands);
    QCOMPARE(r.remote.playbackStatus(), after);
    if (before == "none") {
        // Selected as a click does; the delayed open plays it.
        QCOMPARE(r.list.selectedIndex(), 0);
        r.openSelection();
        QCOMPARE(r.remote.playbackStatus(), PlaybackStatus::Playing);
    }
}

void RemotePlayerTest::pauseOnlyPauses()
{
    RemoteRig r(abc);
    r.remote.pause(); // nothing open
    QVERIFY(r.device.commands.isEmpty());
    r.playItem(0);
    r.remote.pause();
    QCOMPARE(r.remote.playbackStatus(), PlaybackStatus::Paused);
    // After a remote pause the time label can blink.
    QVERIFY(r.label.canBlink());
    r.device.commands.clear();
    // A second pause sends nothing and does not resume, so pause never toggles.
    r.remote.pause();
    QVERIFY(r.device.commands.isEmpty());
    QCOMPARE(r.remote.playbackStatus(), PlaybackStatus::Paused);
}

void RemotePlayerTest::playPauseToggles()
{
    RemoteRig r(abc);
    r.playItem(0);
    r.remote.playPause();
    QCOMPARE(r.remote.playbackStatus(), PlaybackStatus::Paused);
    r.remote.playPause();
    QCOMPARE(r.remote.playbackStatus(), PlaybackStatus::Playing);
    r.remote.stop();
    QCOMPARE(r.remote.playbackStatus(), PlaybackStatus::Stopped);
    r.remote.playPause(); // stopped: plays the selection again
    QCOMPARE(r.remote.playbackStatus(), PlaybackStatus::Playing);
}

// "plays" empty: nothing moves, and the Can property says so beforehand.
void RemotePlayerTest::nextAndPreviousFollowTheListNotTheOrderModes_data()
{
    // modes is the rig's mode string, from the index played first (-1 plays nothing), forward
    // picks Next or Previous, and plays the base name expected.
    QTest::addColumn<QString>("modes");
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QString>("plays");
    QTest::newRow("next") << "" << 0 << true << "b";
    QTest::newRow("next at the end, continuous play off") << "" << 2 << true << "";
    // With loop, Next goes round from the last entry to the first; with loop exit there is no next
    // after the last.
    QTest::newRow("next wraps, continuous play goes round") << "loop" << 2 << true << "a";
    QTest::newRow("next at the end, continuous play closes after the last") << "loop exit" << 2 << true << "";
    // Next goes down the list from b to c even in reverse order, and from a to b with shuffle: the
    // order modes are ignored.
    QTest::newRow("next in reverse order still goes down") << "reverse" << 1 << true << "c";
    QTest::newRow("next, shuffle on") << "shuffle" << 0 << true << "b";
    QTest::newRow("previous") << "" << 2 << false << "b";
    QTest::newRow("previous at the start, continuous play off") << "" << 0 << false << "";
    QTest::newRow("previous wraps") << "loop" << 0 << false << "c";
    // With nothing selected, Next starts at the first entry and Previous at the last.
    QTest::newRow("next, nothing selected") << "" << -1 << true << "a";
    QTest::newRow("previous, nothing selected") << "" << -1 << false << "c";
}

void RemotePlayerTest::nextAndPreviousFollowTheListNotTheOrderModes()
{
    QFETCH(QString, modes);
    QFETCH(int, from);
    QFETCH(bool, forward);
    QFETCH(QString, plays);
    RemoteRig r(abc, modes);
    if (from >= 0)
        r.playItem(from);
    // The first play is cleared from the trace so only what Next or Previous plays is compared.
    r.trace.clear();
    // The Can property must agree beforehand with whether the command plays anything.
    QCOMPARE(forward ? r.remote.canGoNext() : r.remote.canGoPrevious(), !plays.isEmpty());
    forward ? r.remote.next() : r.remote.previous();
    if (plays.isEmpty()) {
        // Nothing moved: the selection is unchanged, -1 included.
        QCOMPARE(r.list.selectedIndex(), from);
        QVERIFY(r.trace.isEmpty());
        return;
    }
    // The third label shows Wait... while timer 2 delays the selection's open.
    QCOMPARE(r.label3(), "Wait..."); // a selection's delayed open
    r.openSelection();
    QCOMPARE(r.trace, QStringList{plays});
    QCOMPARE(r.remote.playbackStatus(), PlaybackStatus::Playing);
}

void RemotePlayerTest::nextWithoutAutoPlayPlaysAtOnce()
{
    // With noautoplay the next item plays at once instead of through timer 2.
    RemoteRig r(abc, "noautoplay");
    r.playItem(0);
    r.trace.clear();
    r.remote.next();
    QCOMPARE(r.trace, QStringList{"b"});
    QVERIFY(!r.timer(2).isActive());
}

void RemotePlayerTest::nextOnAOneItemList()
{
    // Going round, Next plays the only item again; else there is no next.
    RemoteRig r({"only.wav"}, "loop");
    r.playItem(0);
    r.trace.clear();
    QVERIFY(r.remote.canGoNext());
    r.remote.next();
    r.openSelection();
    QCOMPARE(r.trace, QStringList{"only"});
    // Without loop a single item has neither a next nor a previous.
    RemoteRig once({"only.wav"});
    once.playItem(0);
    QVERIFY(!once.remote.canGoNext());
    QVERIFY(!once.remote.canGoPrevious());

    // An empty list allows nothing, and Next and Previous send no device command.
    RemoteRig empty({});
    QVERIFY(!empty.remote.canGoNext());
    QVERIFY(!empty.remote.canPlay());
    empty.remote.next();
    empty.remote.previous();
    QVERIFY(empty.device.commands.isEmpty());
}

void RemotePlayerTest::trackNamesTheItemInPlay()
{
    RemoteRig r(abc);
    QVERIFY(r.remote.track().path.isEmpty());
    // The length is set before playing so that lengthMs reports it.
    r.medium("a").length = 4'000'123;
    r.playItem(0);
    const mpris::TrackInfo first = r.remote.track();
    // path is the full file path in the rig directory; with no tags the title is the file name.
    QCOMPARE(first.path, r.dir.filePath("a.wav"));
    QCOMPARE(first.title, "a.wav");
    QCOMPARE(first.lengthMs, 4'000'123);
    r.playItem(1);
    // Each new item gets a new serial.
    QVERIFY(r.remote.track().serial != first.serial);
    r.player->StopBtnClick();
    // After Stop no item is in play and path is empty again.
    QVERIFY(r.remote.track().path.isEmpty());

    struct Names : CdDescriptionSource {
        // Returns the same names whatever track number is asked for.
        CdDescription ReadCDDescription(int) override { return {"Intro", "Live", "Band"}; }
    } names;
    RemoteRig cd({"Track01.cda", "Track02.cda"});
    cd.player->setCdDescriptions(&names);
    // Two tracks: the second starts at 4000 ms and runs 3001 ms.
    cd.device.trackStarts = {0, 4000};
    cd.device.trackLengths = {4000, 3001};
    cd.playItem(1);
    // At device position 5500 the second track is 5500 - 4000 = 1500 ms in; the title and artist
    // come from the description, the length from the track.
    cd.device.setPosition(5500);
    QCOMPARE(cd.remote.track().title, "Intro");
    QCOMPARE(cd.remote.track().artists, QStringList{"Band"});
    QCOMPARE(cd.remote.track().lengthMs, 3001);
    QCOMPARE(cd.remote.positionMs(), 1500); // from the track's start
}

void RemotePlayerTest::trackCarriesTheFileTags()
{
    const TagFixtures fixtures;
    QVERIFY(fixtures.ready());
    RemoteRig r({"tagged.mp3", "bare.mp3"});
    const QByteArray cover("\xff\xd8 a front cover");
    // The tags name title, artist, album and track number, checked below, and carry the cover
    // bytes.
    QVERIFY(fixtures.write(r.dir.filePath("tagged.mp3"), TagFixtures::Mp3, {"Song", "Band", "Record", 4, 1999, 0},
                           cover));
    QVERIFY(fixtures.write(r.dir.filePath("bare.mp3"), TagFixtures::Mp3, {}));
    r.playItem(0);
    const mpris::TrackInfo tagged = r.remote.track();
    QCOMPARE(tagged.title, "Song");
    QCOMPARE(tagged.artists, QStringList{"Band"});
    QCOMPARE(tagged.album, "Record");
    QCOMPARE(tagged.trackNumber, 4);
    // The cover is written out under the covers directory given to RemotePlayer, with exactly the
    // bytes stored in the tag.
    QVERIFY(tagged.artUrl.toLocalFile().startsWith(r.dir.filePath("covers/")));
    QFile art(tagged.artUrl.toLocalFile());
    QVERIFY(art.open(QIODevice::ReadOnly));
    QCOMPARE(art.readAll(), cover);

    // Without tags: the file name, as before, and nothing else.
    r.playItem(1);
    const mpris::TrackInfo bare = r.remote.track();
    QCOMPARE(bare.title, "bare.mp3");
    QVERIFY(bare.artists.isEmpty() && bare.album.isEmpty() && bare.artUrl.isEmpty());
    QCOMPARE(bare.trackNumber, 0);
}

void RemotePlayerTest::positionMovesAsTheSeekBar()
{
    RemoteRig r(abc);
    r.remote.setPositionMs(100); // nothing open
    QVERIFY(r.device.commands.isEmpty());

    r.playItem(0);
    r.device.commands.clear();
    r.device.setPosition(700);
    // Timer1Timer refreshes the bar from the device, so the bar reads 700.
    r.player->Timer1Timer(); // the bar shows 700
    // A remote seek moves the bar to 2500 and, with AutoResume on, seeks and then resumes.
    r.remote.setPositionMs(2500);
    QCOMPARE(r.device.commands.join(' '), "seek 2500 resume");
    QCOMPARE(r.scrollBar.value(), 2500);
    r.device.setPosition(2600); // played on
    // Refreshing the bar from the device must not count as a move and seek again.
    r.player->Timer1Timer();
    QCOMPARE(r.device.commands.join(' '), "seek 2500 resume");
    r.remote.setPositionMs(99'999); // beyond the end: the bar's end
    // mid(2) skips the two earlier commands; 99'999 ms is clamped to the bar's maximum, 10000
    // here.
    QCOMPARE(r.device.commands.mid(2).join(' '), "seek 10000 resume");

    r.settings.AutoResume = false;
    r.device.commands.clear();
    // Without AutoResume only the seek is sent.
    r.remote.setPositionMs(300);
    QCOMPARE(r.device.commands.join(' '), "seek 300");
    // Stopped by the seek where it went; Play goes on from there.
    QCOMPARE(r.remote.playbackStatus(), PlaybackStatus::Paused);
    QCOMPARE(r.remote.positionMs(), 300);

    // With the position bar hidden the bar is not refreshed; nothing seeks
    // again behind the resume.
    r.settings.AutoResume = true;
    r.panel3.hide();
    r.device.commands.clear();
    r.remote.setPositionMs(4000);
    QCOMPARE(r.device.commands.join(' '), "seek 4000 resume");
    QCOMPARE(r.remote.playbackStatus(), PlaybackStatus::Playing);
    r.panel3.show();

    // The user's own moves of the bar are reported as seeks, with the
    // position they went to.
    r.device.commands.clear();
    // A single step stands for a move by the user; it both seeks the device and emits seeked with
    // the same position.
    r.scrollBar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(r.seeks.size(), 1);
    QCOMPARE(r.device.commands.first(), QStringLiteral("seek %1").arg(r.seeks.first()));
}

void RemotePlayerTest::volumeStaysWithTheDevice()
{
    RemoteRig r(abc);
    // Volume can be set before anything is open and is kept after an item starts playing.
    r.remote.setVolume(0.4);
    QCOMPARE(r.remote.volume(), 0.4);
    QVERIFY(r.changes > 0);
    r.playItem(0);
    QCOMPARE(r.remote.volume(), 0.4);
}

void RemotePlayerTest::loopStatusFollowsThePlayModes_data()
{
    QTest::addColumn<QString>("modes");
    QTest::addColumn<mpris::LoopStatus>("status");
    using L = mpris::LoopStatus;
    QTest::newRow("no mode") << "" << L::None;
    // repeat gives Track, loop gives Playlist.
    QTest::newRow("repeat one item") << "repeat" << L::Track;
    QTest::newRow("continuous") << "loop" << L::Playlist;
    // Continuous play that closes the program at the end, or plays on only
    // from the last item, does not go round the list.
    QTest::newRow("continuous, exit after last") << "loop exit" << L::None;
    QTest::newRow("continuous without play next") << "loop noautodown" << L::None;
    // Without play next, repeat still reports Track.
    QTest::newRow("repeat without play next") << "repeat noautodown" << L::Track;
}

void RemotePlayerTest::loopStatusFollowsThePlayModes()
{
    QFETCH(QString, modes);
    QFETCH(mpris::LoopStatus, status);
    RemoteRig r(abc, modes);
    QCOMPARE(r.remote.loopStatus(), status);
}

void RemotePlayerTest::setLoopStatus_data()
{
    // Each row starts from modes, asks for a loop status, and gives whether it is taken and the
    // AutoLoop and AutoRepeat settings that result.
    QTest::addColumn<QString>("modes");
    QTest::addColumn<mpris::LoopStatus>("wanted");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<bool>("loop");
    QTest::addColumn<bool>("repeat");
    using L = mpris::LoopStatus;
    QTest::newRow("none to track") << "" << L::Track << true << false << true;
    // Track and Playlist exclude each other: taking one clears the other's setting.
    QTest::newRow("track to playlist") << "repeat" << L::Playlist << true << true << false;
    QTest::newRow("playlist to track") << "loop" << L::Track << true << false << true;
    QTest::newRow("playlist to none") << "loop" << L::None << true << false << false;
    QTest::newRow("track to none") << "repeat" << L::None << true << false << false;
    QTest::newRow("track again") << "repeat" << L::Track << true << false << true;
    // Where the modes cannot go round the list, Playlist is refused and the settings stay as they
    // were.
    QTest::newRow("playlist, exit after last") << "exit" << L::Playlist << false << false << false;
    QTest::newRow("playlist without play next") << "repeat noautodown" << L::Playlist << false << false << true;
}

void RemotePlayerTest::setLoopStatus()
{
    QFETCH(QString, modes);
    QFETCH(mpris::LoopStatus, wanted);
    QFETCH(bool, taken);
    QFETCH(bool, loop);
    QFETCH(bool, repeat);
    RemoteRig r(abc, modes);
    QCOMPARE(r.remote.setLoopStatus(wanted), taken);
    QCOMPARE(r.settings.AutoLoop, loop);
    QCOMPARE(r.settings.AutoRepeat, repeat);
    // Buttons and menu items show the modes, as after the mode commands.
    QCOMPARE(r.w.continuousButton->isChecked(), loop);
    QCOMPARE(r.w.continuousAction->isChecked(), loop);
    QCOMPARE(r.w.repeatOneButton->isChecked(), repeat);
    // Only a taken value is read back.
    if (taken)
        QCOMPARE(r.remote.loopStatus(), wanted);
}

void RemotePlayerTest::shuffleIsTheShuffleMode()
{
    RemoteRig r(abc);
    QVERIFY(!r.remote.shuffle());
    // Setting on twice checks that a repeated value is taken and kept; off then clears setting,
    // button and getter together.
    for (bool on : {true, true, false}) {
        QVERIFY(r.remote.setShuffle(on));
        QCOMPARE(r.settings.Shuffle, on);
        QCOMPARE(r.w.shuffleButton->isChecked(), on);
        QCOMPARE(r.remote.shuffle(), on);
    }
}

// Exactly the Stop command: a CD goes out with AutoEject.
void RemotePlayerTest::stopIsTheStopCommand()
{
    RemoteRig cd({"Track01.cda"});
    cd.settings.AutoEject = true;
    cd.device.trackStarts = {0};
    cd.device.trackLengths = {60000};
    cd.playItem(0);
    cd.device.commands.clear();
    cd.remote.stop();
    // After stop, AutoEject adds eject and close, in that order.
    QCOMPARE(cd.device.commands, (QStringList{"stop", "eject", "close"}));
    QCOMPARE(cd.remote.playbackStatus(), PlaybackStatus::Stopped);
}

// A full application, since the rig builds widgets such as buttons and the scroll bar.
QTEST_MAIN(RemotePlayerTest)
#include "tst_remote_player.moc"
