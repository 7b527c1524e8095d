// The play run through the list, driven tick by tick without waiting.

#include "PlayerRig.h"

#include <QThread>
#include <QtTest>

using namespace sonavex;
using namespace sonavex::test;

namespace {

// Fires what would fire next, as the timers would, until nothing more
// happens or the trace is `limit` long. Each delayed open adds "wait" or
// "pause" (with the matching interval, else a marker), a forced end "intro"
// or "skip", a slide advance "slide"; opens, rewinds and close requests add
// their own words.
void run(PlayerRig &r, int limit = 12)
{
    PlayerController &p = *r.player;
    // The guard of 100 passes ends a run that never settles; limit cuts off continuous runs, which
    // never end by themselves.
    for (int guard = 0; guard < 100 && r.trace.size() < limit; ++guard) {
        if (r.timer(2).isActive()) {
            const QString label = r.label3();
            const int interval = r.timer(2).interval();
            // A delayed open counts as "wait" or "pause" only when label and interval both match,
            // so a "Pause..." label on a PlayDelay interval leaves a marker that fails the trace
            // comparison.
            if (label == "Wait..." && interval == r.settings.PlayDelay)
                r.trace << "wait";
            else if (label == "Pause..." && interval == r.settings.CyclePause)
                r.trace << "pause";
            else
                r.trace << QStringLiteral("?%1/%2").arg(label).arg(interval);
            p.Timer2Timer();
            continue;
        }
        // While an item plays the checks go in a fixed order: a skip only for a stuck medium, then
        // the forced end of an introduction, then playing on to the end, and otherwise, at the end
        // or stuck with no skip timer, a bare refresh tick.
        if (p.state().playState == PlayState::Started) {
            const bool atEnd = r.device.position() >= r.device.length();
            if (r.timer(4).isActive() && r.device.medium().stuck) {
                r.trace << "skip";
                p.Timer4Timer();
            } else if (r.timer(3).isActive() && !atEnd) {
                // Moving the position to IntroLength stands for the introduction having played
                // out, so the forced end comes while the item is not yet at its end.
                r.device.setPosition(r.settings.IntroLength);
                r.trace << "intro";
                p.Timer3Timer();
            } else if (!atEnd && !r.device.medium().stuck) {
                // Jumping to the end leaves it to the refresh tick after this branch to see the
                // end and react.
                r.device.playToEnd();
            } else {
                // A tick at the end that adds no word and starts no delayed open means the run
                // stopped there, with the device left at its end; a rewind or close request adds a
                // word and the loop goes round again.
                const QStringList before = r.trace;
                p.Timer1Timer();
                if (r.trace == before && !r.timer(2).isActive())
                    return; // ended, nothing follows
                continue;
            }
            p.Timer1Timer();
            continue;
        }
        // With no item playing, a running skip timer still fires, and the slide timer moves
        // pictures on.
        if (r.timer(4).isActive()) {
            r.trace << "skip";
            p.Timer4Timer();
            continue;
        }
        if (r.timer(5).isActive()) {
            r.trace << "slide";
            p.Timer5Timer();
            continue;
        }
        return;
    }
}

const QStringList abc{"a.wav", "b.wav", "c.wav"};

} // namespace

class TestPlaySequence : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void playRun_data();
    void playRun();
    void endOfListLeavesTheDeviceOpenAtItsEnd();
    void closeQuestionComesOnce();
    void dragHoldsTheEnd();
    void autoStartWaitsForReady();
    void vanishedFileStopsTheChain();
    void openLabelNamesTheMode_data();
    void openLabelNamesTheMode();
    void selectionDuringPlayStopsTheItemTimers();
    void shuffleDrawsEachItemOncePerRound();
    void shuffleRoundBelongsToOneList_data();
    void shuffleRoundBelongsToOneList();
    void repeatOfACDTrackStartsAtTheTrack();
    void zeroIntervalTimerDoesNotRun_data();
    void zeroIntervalTimerDoesNotRun();
    void changedIntervalsRestartOnlyTheirTimers();
};

// Trace words are "wait" and "pause" for delayed opens, an item's name without its suffix for an
// open, a trailing "!" for a failed open, and "rewind" and "close"; modes are space-separated
// words read by PlayerRig.
void TestPlaySequence::playRun_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("modes");
    QTest::addColumn<QString>("start"); // select, play or auto, and the item index
    QTest::addColumn<QString>("faults"); // name:fault pairs (open, play, stuck)
    QTest::addColumn<QString>("expected"); // "..." at the end: the run goes on
    QTest::addColumn<int>("selectedAtEnd");

    QTest::newRow("default modes") << abc << "" << "select 0" << "" << "wait a wait b wait c" << 2;
    QTest::newRow("started in the middle") << abc << "" << "select 1" << "" << "wait b wait c" << 2;
    // Continuous play wraps from the last item to the first after the cycle pause, so the second
    // round starts with "pause" where the first started with "wait".
    QTest::newRow("continuous") << abc << "loop" << "select 0" << ""
                                << "wait a wait b wait c pause a wait b wait c ..." << 2;
    QTest::newRow("reverse") << abc << "reverse" << "select 2" << "" << "wait c wait b wait a" << 0;
    QTest::newRow("reverse continuous") << abc << "reverse loop" << "select 2" << ""
                                        << "wait c wait b wait a pause c wait b wait a ..." << 0;
    QTest::newRow("one item continuous") << QStringList{"a.wav"} << "loop" << "select 0" << ""
                                         << "wait a pause a pause a pause a pause a pause a ..." << 0;
    QTest::newRow("one item shuffle continuous") << QStringList{"a.wav"} << "shuffle loop" << "select 0" << ""
                                                 << "wait a pause a pause a ..." << 0;
    // With AutoDown off the end of c still wraps to a after the pause, but the end of a goes no
    // further.
    QTest::newRow("continuous without AutoDown") << abc << "loop noautodown" << "select 2" << ""
                                                 << "wait c pause a" << 0;
    // With continuous play and ExitAfterLast the end of the list asks to close once instead of
    // wrapping; ExitAfterLast without continuous play just stops.
    QTest::newRow("ExitAfterLast closes instead of wrapping")
        << abc << "loop exit" << "select 0" << "" << "wait a wait b wait c close" << 2;
    QTest::newRow("ExitAfterLast alone never closes") << abc << "exit" << "select 0" << ""
                                                     << "wait a wait b wait c" << 2;
    QTest::newRow("introduction") << abc << "intro" << "select 0" << ""
                                  << "wait a intro wait b intro wait c intro" << 2;
    QTest::newRow("skip-bad passes an item that does not move")
        << abc << "skip" << "select 0" << "b:stuck" << "wait a wait b skip wait c" << 2;
    // Without skip-bad a stuck b never reaches its end, so the run stays on b with b selected.
    QTest::newRow("without skip-bad a stuck item holds the run")
        << abc << "" << "select 0" << "b:stuck" << "wait a wait b" << 1;
    QTest::newRow("skip-bad passes an item whose play command failed")
        << abc << "skip" << "select 0" << "b:play" << "wait a wait b skip wait c" << 2;
    // The failed open is traced as "b!" and the run goes straight on to c, even without the skip
    // mode.
    QTest::newRow("a failed open is skipped") << abc << "" << "select 0" << "b:open"
                                              << "wait a wait b! wait c" << 2;
    // After a failed last item the wrap to the first comes with "wait", not "pause".
    QTest::newRow("every item failing, continuous")
        << abc << "loop" << "select 0" << "a:open b:open c:open"
        << "wait a! wait b! wait c! wait a! wait b! wait c! ..." << 0;
    QTest::newRow("every item failing") << abc << "" << "select 0" << "a:open b:open c:open"
                                        << "wait a! wait b! wait c!" << 2;
    QTest::newRow("repeat one item") << abc << "repeat" << "select 1" << ""
                                     << "wait b rewind rewind rewind rewind ..." << 1;
    // N times counts plays, not repeats: ntimes=3 traces two rewinds per item, while 1 and 0 both
    // play each item once.
    QTest::newRow("repeat N times and play next") << abc << "ntimes=3" << "select 0" << ""
                                                  << "wait a rewind rewind wait b rewind rewind wait c rewind rewind"
                                                  << 2;
    QTest::newRow("N of 1 plays once") << abc << "ntimes=1" << "select 0" << "" << "wait a wait b wait c" << 2;
    QTest::newRow("N of 0 plays once") << abc << "ntimes=0" << "select 0" << "" << "wait a wait b wait c" << 2;
    // A count given as n=3, without its box, leaves each item playing once.
    QTest::newRow("a count without its box plays once") << abc << "n=3" << "select 0" << ""
                                                        << "wait a wait b wait c" << 2;
    QTest::newRow("repeat one item wins over N times") << abc << "repeat ntimes=2" << "select 1" << ""
                                                       << "wait b rewind rewind rewind rewind ..." << 1;
    // With introduction and N times, every play of an item, the first and each rewound one, ends
    // by the introduction timer.
    QTest::newRow("each of the N plays is an introduction")
        << abc << "intro ntimes=2" << "select 0" << ""
        << "wait a intro rewind intro wait b intro rewind intro wait c intro rewind intro" << 2;
    QTest::newRow("N times, continuous: the count starts anew with each item")
        << QStringList{"a.wav", "b.wav"} << "loop ntimes=2" << "select 0" << ""
        << "wait a rewind wait b rewind pause a rewind wait b rewind ..." << 1;
    // With AutoPlay off the Play button opens a, and a's end only moves the selection to b without
    // opening it.
    QTest::newRow("AutoPlay off only moves the selection") << abc << "noautoplay" << "play 0" << ""
                                                            << "a" << 1;
    QTest::newRow("play opens at once") << abc << "" << "play 0" << "" << "a wait b wait c" << 2;
    QTest::newRow("auto-start") << abc << "autostart" << "auto" << "" << "wait a wait b wait c" << 2;
    QTest::newRow("auto-start in reverse") << abc << "autostart reverse" << "auto" << ""
                                           << "wait c wait b wait a" << 0;
    // Without AutoPlay the auto-start only selects the first item and opens nothing.
    QTest::newRow("auto-start without AutoPlay only selects") << abc << "autostart noautoplay" << "auto" << ""
                                                              << "" << 0;
    // Pictures move on by the slide timer, and a slide show wraps after the cycle pause even where
    // ExitAfterLast would make a sound list close.
    QTest::newRow("slide show wraps even with ExitAfterLast")
        << QStringList{"x.jpg", "y.bmp"} << "loop exit" << "select 0" << ""
        << "wait x slide wait y slide pause x slide ..." << 1;
    QTest::newRow("pictures and sounds") << QStringList{"a.wav", "x.gif", "c.wav"} << "" << "select 0" << ""
                                         << "wait a wait x slide wait c" << 2;
}

void TestPlaySequence::playRun()
{
    QFETCH(QStringList, items);
    QFETCH(QString, modes);
    QFETCH(QString, start);
    QFETCH(QString, faults);
    QFETCH(QString, expected);
    QFETCH(int, selectedAtEnd);

    PlayerRig r(items, modes);
    // Each fault names an item and one kind of fault; that item's fake medium is set up before
    // anything starts.
    for (const QString &fault : faults.split(' ', Qt::SkipEmptyParts)) {
        const QStringList parts = fault.split(':');
        FakeMedium &m = r.medium(parts.at(0));
        m.failOpen = parts.at(1) == "open";
        m.failPlay = parts.at(1) == "play";
        m.stuck = parts.at(1) == "stuck";
    }
    r.player->setAppReady(true);
    const QStringList how = start.split(' ');
    // select mimics the user picking an item, which starts a delayed open; play presses Play on an
    // item already chosen; anything else fires the auto-start timer, which must stop after one
    // firing.
    if (how.at(0) == "select") {
        r.list.userSelect(how.at(1).toInt());
    } else if (how.at(0) == "play") {
        r.player->setAppReady(false); // selected before, so no delayed open is pending
        r.list.userSelect(how.at(1).toInt());
        r.player->setAppReady(true);
        r.player->PlayBtnClick();
    } else {
        QVERIFY(r.timer(6).isActive());
        r.player->Timer6Timer();
        QVERIFY(!r.timer(6).isActive());
    }

    // A run that never ends is cut off: " ..." is chopped and the run stops at the number of words
    // left, so "wait b rewind rewind rewind rewind ..." runs to six.
    const bool goesOn = expected.endsWith("...");
    if (goesOn)
        expected.chop(4);
    run(r, goesOn ? int(expected.split(' ').size()) : 100);
    QCOMPARE(r.trace.join(' '), expected);
    QCOMPARE(r.list.selectedIndex(), selectedAtEnd);
}

// After the last item the device stays open at its end in the Started state; one more refresh tick
// starts no delayed open and keeps c selected.
void TestPlaySequence::endOfListLeavesTheDeviceOpenAtItsEnd()
{
    PlayerRig r(abc);
    r.player->setAppReady(true);
    r.list.userSelect(0);
    run(r);
    QCOMPARE(r.trace.join(' '), "wait a wait b wait c");
    QVERIFY(r.device.isOpen());
    QCOMPARE(r.device.position(), r.device.length());
    QCOMPARE(r.player->state().playState, PlayState::Started);
    QVERIFY(r.timer(1).isActive());
    r.player->Timer1Timer();
    QVERIFY(!r.timer(2).isActive());
    QCOMPARE(r.list.selectedIndex(), 2);
}

void TestPlaySequence::closeQuestionComesOnce()
{
    PlayerRig r(abc, "loop exit");
    r.player->setAppReady(true);
    r.list.userSelect(2);
    // Firing the delayed open by hand opens c at once; its end, with continuous play and
    // ExitAfterLast, asks to close a single time.
    r.player->Timer2Timer();
    r.device.playToEnd();
    r.player->Timer1Timer();
    QCOMPARE(r.closeRequests, 1);
    // The question was declined: the display goes on, the run stays at its end.
    QVERIFY(r.timer(1).isActive());
    r.player->Timer1Timer();
    r.player->Timer1Timer();
    QCOMPARE(r.closeRequests, 1);
    QCOMPARE(r.list.selectedIndex(), 2);
    QVERIFY(!r.timer(2).isActive());
}

// Ticks at the end do not advance while the seek bar is held; releasing it lets the next tick move
// to b and start its delayed open.
void TestPlaySequence::dragHoldsTheEnd()
{
    PlayerRig r(abc);
    r.player->setAppReady(true);
    r.list.userSelect(0);
    r.player->Timer2Timer();
    r.device.playToEnd();
    r.player->setDragging(true);
    r.player->Timer1Timer();
    r.player->Timer1Timer();
    QCOMPARE(r.list.selectedIndex(), 0);
    QCOMPARE(r.label3(), "00:10 of 00:10"); // the display still refreshes
    r.player->setDragging(false);
    r.player->Timer1Timer();
    QCOMPARE(r.list.selectedIndex(), 1);
    QCOMPARE(r.label3(), "Wait...");
}

void TestPlaySequence::autoStartWaitsForReady()
{
    PlayerRig r(abc, "autostart");
    // Before setAppReady the auto-start timer fires without effect and keeps running, so it tries
    // again later.
    r.player->Timer6Timer();
    QVERIFY(r.timer(6).isActive());
    QCOMPARE(r.list.selectedIndex(), -1);
    // Nothing plays from a selection before the program is ready either.
    r.list.userSelect(1);
    QVERIFY(!r.timer(2).isActive());

    // With an empty list the auto-start fires once and stops, selecting nothing.
    PlayerRig empty({}, "autostart");
    empty.player->setAppReady(true);
    empty.player->Timer6Timer();
    QVERIFY(!empty.timer(6).isActive());
    QCOMPARE(empty.list.selectedIndex(), -1);
}

void TestPlaySequence::vanishedFileStopsTheChain()
{
    PlayerRig r(abc);
    r.player->setAppReady(true);
    r.list.userSelect(0);
    r.player->Timer2Timer();
    // b.wav is removed while a plays: a's end still moves the selection to b, but no delayed open
    // starts for it, even after three ticks.
    QFile::remove(r.dir.filePath("b.wav"));
    r.device.playToEnd();
    for (int tick = 0; tick < 3; ++tick)
        r.player->Timer1Timer();
    QCOMPARE(r.list.selectedIndex(), 1);
    QVERIFY(!r.timer(2).isActive());
}

void TestPlaySequence::openLabelNamesTheMode_data()
{
    QTest::addColumn<QString>("modes");
    QTest::addColumn<QString>("label");
    QTest::newRow("plain") << "" << "Playing...";
    QTest::newRow("introduction") << "intro" << "Introduction";
    // Repeat names the label over introduction, yet the introduction timer runs whenever intro is
    // among the modes.
    QTest::newRow("repeat wins over introduction") << "intro repeat" << "Looping";
}

void TestPlaySequence::openLabelNamesTheMode()
{
    QFETCH(QString, modes);
    QFETCH(QString, label);
    PlayerRig r(abc, modes);
    r.player->setAppReady(true);
    r.list.userSelect(0);
    r.player->Timer2Timer();
    QCOMPARE(r.label3(), label);
    QCOMPARE(r.timer(3).isActive(), modes.contains("intro"));
}

// Picking another item while one plays stops the refresh, introduction and skip timers and the
// label's blinking, and starts a delayed open, while the old item keeps sounding.
void TestPlaySequence::selectionDuringPlayStopsTheItemTimers()
{
    PlayerRig r(abc, "intro skip");
    r.player->setAppReady(true);
    r.list.userSelect(0);
    r.player->Timer2Timer();
    r.label.setCanBlink(true);
    QVERIFY(r.timer(1).isActive() && r.timer(3).isActive() && r.timer(4).isActive());
    r.list.userSelect(2);
    QVERIFY(!r.timer(1).isActive() && !r.timer(3).isActive() && !r.timer(4).isActive());
    QVERIFY(r.timer(2).isActive());
    QVERIFY(!r.label.canBlink());
    QVERIFY(r.device.isOpen()); // the old item sounds on until the delayed open
    QCOMPARE(r.device.element(), r.dir.filePath("a.wav"));
    // Choosing the same file again changes nothing.
    r.player->Timer2Timer();
    r.list.userSelect(2);
    QVERIFY(!r.timer(2).isActive());
}

void TestPlaySequence::shuffleDrawsEachItemOncePerRound()
{
    const QStringList items{"a.wav", "b.wav", "c.wav", "d.wav", "e.wav"};
    // Each seed gives the injected draw a repeatable sequence and a different first item; 40 trace
    // words are 20 opens, four rounds of five.
    for (quint32 seed = 1; seed <= 20; ++seed) {
        PlayerRig r(items, "shuffle loop");
        QRandomGenerator random(seed);
        r.player->setShuffleDraw([&random](int bound) { return int(random.bounded(bound)); });
        r.player->setAppReady(true);
        r.list.userSelect(int(seed % 5));
        run(r, 40);
        QStringList opened, waits;
        // The trace alternates a delay word and an opened name: even places hold the words, odd
        // places the names.
        for (int i = 0; i + 1 < 40; i += 2) {
            waits << r.trace.at(i);
            opened << r.trace.at(i + 1);
        }
        for (int round = 0; round < 4; ++round) {
            QStringList played = opened.mid(round * 5, 5);
            std::sort(played.begin(), played.end());
            QCOMPARE(played.join(""), "abcde");
            QCOMPARE(waits.at(round * 5), round == 0 ? "wait" : "pause");
            QCOMPARE(waits.mid(round * 5 + 1, 4).join(' '), "wait wait wait wait");
            // The first item of a new round differs from the last item of the round before.
            if (round > 0)
                QVERIFY(opened.at(round * 5) != opened.at(round * 5 - 1));
        }
    }
    // One round only without continuous play; with ExitAfterLast its end closes.
    for (const QString &modes : {QString("shuffle"), QString("shuffle loop exit")}) {
        PlayerRig r(items, modes);
        r.player->setAppReady(true);
        r.list.userSelect(2);
        run(r, 40);
        // Five waits and five opens make 10 words; with ExitAfterLast a close request adds the
        // eleventh.
        QCOMPARE(r.trace.size(), modes.contains("exit") ? 11 : 10);
        QStringList opened;
        for (int i = 1; i < 10; i += 2)
            opened << r.trace.at(i);
        std::sort(opened.begin(), opened.end());
        QCOMPARE(opened.join(""), "abcde");
    }
}

void TestPlaySequence::shuffleRoundBelongsToOneList_data()
{
    QTest::addColumn<bool>("otherFolder");
    QTest::newRow("same names in another folder") << true;
    QTest::newRow("the same folder read again") << false;
}

// After a finished round, a list read anew plays a whole new round, even
// with the very names of the last one ("Track01.wav" in every album).
void TestPlaySequence::shuffleRoundBelongsToOneList()
{
    QFETCH(bool, otherFolder);
    const QStringList tracks{"Track01.wav", "Track02.wav", "Track03.wav"};
    PlayerRig r(tracks, "shuffle");
    r.player->setAppReady(true);
    r.list.userSelect(0);
    run(r, 40);
    QCOMPARE(r.trace.size(), 6); // one round: three waits, three opens

    QTemporaryDir album;
    if (otherFolder) {
        for (const QString &track : tracks) {
            QFile file(album.filePath(track));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("0123456789");
        }
        // Pointing the rig's list at the album gives the same names under another folder.
        r.list.folder = album.path();
    }
    // Read anew, the list has nothing selected and its echo shows the mask.
    ++r.list.serial;
    r.list.select(-1);
    r.list.setEchoText(QStringLiteral("*.wav"));
    r.trace.clear();
    r.list.userSelect(1);
    run(r, 40);
    QCOMPARE(r.trace.size(), 6);
    // The new round opens files from the album only when the folder changed; otherwise the same
    // folder's files play again.
    QCOMPARE(r.device.element().startsWith(album.path()), otherFolder);
}

void TestPlaySequence::repeatOfACDTrackStartsAtTheTrack()
{
    PlayerRig r({"Track01.cda", "Track02.cda", "Track03.cda"}, "repeat");
    // Three fake tracks: track 2 runs from 4000 ms for 3000 ms, up to 7000.
    r.device.trackStarts = {0, 4000, 7000};
    r.device.trackLengths = {4000, 3000, 5000};
    r.player->setAppReady(true);
    r.list.userSelect(1);
    r.player->Timer2Timer();
    QCOMPARE(r.player->state().TrackStart, 4000);
    QCOMPARE(r.player->state().TrackLength, 3000);
    // At 6999 ms, one short of the track's end, the tick already repeats the track: a seek back to
    // its start at 4000, not to the start of the disc, then play; the label's 00:02 of 00:03
    // matches 2999 ms into the 3000 ms track.
    r.device.setPosition(6999);
    r.device.commands.clear();
    r.player->Timer1Timer();
    QCOMPARE(r.device.commands, (QStringList{"seek 4000", "play"}));
    QCOMPARE(r.label3(), "[2] 00:02 of 00:03");
}

void TestPlaySequence::zeroIntervalTimerDoesNotRun_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("modes");
    QTest::addColumn<QString>("setting"); // set to 0
    QTest::addColumn<int>("timer");        // must not be running afterwards
    QTest::addColumn<bool>("whilePlaying"); // set to 0 while the item plays, as the Options dialog does

    QTest::newRow("TimeRefreshRate") << abc << "" << "TimeRefreshRate" << 1 << false;
    QTest::newRow("PlayDelay") << abc << "" << "PlayDelay" << 2 << false;
    QTest::newRow("CyclePause") << abc << "loop" << "CyclePause" << 2 << false;
    QTest::newRow("IntroLength") << abc << "intro" << "IntroLength" << 3 << false;
    QTest::newRow("SkipBadAfter") << abc << "skip" << "SkipBadAfter" << 4 << false;
    QTest::newRow("SlidePause") << QStringList{"x.jpg", "y.bmp"} << "" << "SlidePause" << 5 << false;
    QTest::newRow("TimeRefreshRate while playing") << abc << "" << "TimeRefreshRate" << 1 << true;
    QTest::newRow("IntroLength while playing") << abc << "intro" << "IntroLength" << 3 << true;
}

// A Qt timer of interval 0 fires at every pass of the event loop; a timer
// setting of 0 must leave its timer stopped instead.
void TestPlaySequence::zeroIntervalTimerDoesNotRun()
{
    QFETCH(QStringList, items);
    QFETCH(QString, modes);
    QFETCH(QString, setting);
    QFETCH(int, timer);
    QFETCH(bool, whilePlaying);
    PlayerRig r(items, modes);
    // Pointers to members let each row zero one int setting by its name; applyTimerIntervals then
    // hands the new value to the timers.
    const QHash<QString, int Settings::*> fields = {
        {"TimeRefreshRate", &Settings::TimeRefreshRate}, {"PlayDelay", &Settings::PlayDelay},
        {"CyclePause", &Settings::CyclePause},           {"IntroLength", &Settings::IntroLength},
        {"SkipBadAfter", &Settings::SkipBadAfter},       {"SlidePause", &Settings::SlidePause}};
    const auto setToZero = [&] {
        r.settings.*fields.value(setting) = 0;
        r.player->applyTimerIntervals();
    };
    if (!whilePlaying)
        setToZero();
    r.player->setAppReady(true);

    const int last = int(items.size()) - 1;
    // For CyclePause the last item is picked so its end wraps to the first, which must happen with
    // no cycle-pause timer left running.
    r.list.userSelect(setting == "CyclePause" ? last : 0);
    // A play delay of 0 starts no delayed open at all on selection; the row ends there.
    if (setting == "PlayDelay") {
        QVERIFY(!r.timer(2).isActive());
        return;
    }
    r.player->Timer2Timer();
    if (setting == "CyclePause") {
        // The end of the last item wraps to the first after the cycle pause.
        r.device.playToEnd();
        r.player->Timer1Timer();
        QCOMPARE(r.list.selectedIndex(), 0);
    }
    // The while-playing rows first see the timer running, then zero its setting mid-play, which
    // must stop the running timer.
    if (whilePlaying) {
        QVERIFY(r.timer(timer).isActive());
        setToZero();
    }
    QVERIFY(!r.timer(timer).isActive());
}

void TestPlaySequence::changedIntervalsRestartOnlyTheirTimers()
{
    PlayerRig r(abc, "intro skip");
    r.player->setAppReady(true);
    r.list.userSelect(0);
    r.player->Timer2Timer();
    QVERIFY(r.timer(1).isActive() && r.timer(3).isActive() && r.timer(4).isActive());
    // Part of each period has gone by (a restarted timer has all of it again).
    QThread::msleep(30);
    // Remaining times are read after the sleep; a restarted refresh or skip timer would have more
    // left than these.
    const int refreshLeft = r.timer(1).remainingTime();
    const int skipLeft = r.timer(4).remainingTime();

    // As after the Options dialog: only the introduction length changed.
    r.settings.IntroLength = 4000;
    r.player->applyTimerIntervals();
    QVERIFY(r.timer(1).remainingTime() <= refreshLeft);
    QVERIFY(r.timer(4).remainingTime() <= skipLeft);
    QVERIFY(r.timer(3).isActive());
    // Only the introduction timer takes the new length, and having more than 3000 of its 4000 ms
    // left shows its period began anew.
    QCOMPARE(r.timer(3).interval(), 4000);
    QVERIFY(r.timer(3).remainingTime() > 3000); // its period starts anew
}

QTEST_MAIN(TestPlaySequence)
#include "tst_playsequence.moc"
