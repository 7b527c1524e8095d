// Long items start again where play left them.

#include "PlayerRig.h"

#include "player/resume/ResumePositions.h"

#include <QtTest>

using namespace sonavex;
using namespace sonavex::test;

namespace {

// Positions and lengths are in milliseconds, so 12 * Minute is the 720000 expected in the "seek
// 720000" checks below.
constexpr qint64 Minute = 60000;

// Rig with three items around a 20-minute resume limit: book (50 min) and film (90 min) are longer
// than it, and song (4 min) is shorter.
struct ResumeRig : PlayerRig {
    // The store's file sits in the rig's own folder, so a new rig starts with no positions kept.
    ResumePositions positions{dir.filePath("state/positions")};

    ResumeRig() : PlayerRig({"book.mp3", "song.mp3", "film.mkv"})
    {
        // The limit is in minutes; the positions tests pass it the same way.
        settings.ResumeLonger = 20;
        medium("book").length = 50 * Minute;
        medium("song").length = 4 * Minute;
        medium("film").length = 90 * Minute;
        player->setResumePositions(&positions);
    }

    // Plays an item the way a user does, by selecting it and then pressing Play.
    void play(int index)
    {
        list.userSelect(index);
        player->PlayBtnClick();
    }
};

} // namespace

class TestResumePlay : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row leaves book at 12:00 in a different way; the test then checks that every way
    // records the position.
    void leftItemResumes_data()
    {
        QTest::addColumn<QString>("leaving");
        QTest::newRow("stop") << "stop";
        QTest::newRow("another item") << "another";
        QTest::newRow("exit") << "exit";
        QTest::newRow("file command") << "file";
    }
    void leftItemResumes()
    {
        QFETCH(QString, leaving);
        ResumeRig r;
        r.play(0);
        // The device reports 12:00 when the item is left, and that is the position that gets kept.
        r.device.setPosition(12 * Minute);
        if (leaving == "stop")
            r.player->StopBtnClick(StopOrigin::Transport);
        else if (leaving == "another")
            r.play(1);
        else if (leaving == "exit")
            r.player->closeDeviceForExit();
        else
            r.player->closeForFileCommand();

        // Cleared so that only the commands from opening book again are checked.
        r.device.commands.clear();
        r.play(0);
        // The seek comes between the open and play, so play starts at 12:00 and not at 0.
        QVERIFY2(r.device.commands.join(',').endsWith("open book.mp3 ,seek 720000,play"),
                 qPrintable(r.device.commands.join(',')));
        QCOMPARE(r.device.position(), 12 * Minute);
        QVERIFY2(r.label3().contains("12:00"), qPrintable(r.label3())); // shown at once
        // The bar is in milliseconds, so 12:00 is the value 720000.
        QCOMPARE(r.scrollBar.value(), int(12 * Minute));
    }

    // Two cases keep nothing: an item no longer than the limit, and one left close to its end.
    void shortItemsAndEndsStartFromTheBeginning()
    {
        ResumeRig r;
        r.play(1); // shorter than the setting
        r.device.setPosition(2 * Minute);
        r.play(2);
        // The film is left 10 s before its end, which is inside the end window that the positions
        // tests set at about 30 s, so it is forgotten.
        r.device.setPosition(90 * Minute - 10000); // the credits
        r.play(1);
        r.device.commands.clear();
        r.play(2);
        QVERIFY(!r.device.commands.join(',').contains("seek"));
        r.play(1);
        QVERIFY(!r.device.commands.join(',').contains("seek"));
        // Neither leaving stored anything.
        QCOMPARE(r.positions.count(), 0);
    }

    // Play moving on by itself to an item that was left opens it the usual
    // way, where it was left, rather than handing it over from its start.
    void itemReachedByItselfResumesToo()
    {
        ResumeRig r;
        // With reverse order, play moves from song (index 1) to book (index 0) when song ends.
        r.settings.Gapless = true;
        r.settings.ReverseOrder = true;
        r.player->setAppReady(true);
        r.play(0);
        r.device.setPosition(12 * Minute);
        r.play(1);
        // Timer 2 runs the delayed open that the selection started.
        r.player->Timer2Timer(); // the delayed open of the user's selection
        // Gapless play has queued nothing, so book is not handed over from its start.
        QVERIFY(r.device.queuedElement().isEmpty());
        r.device.commands.clear();
        // Timer 1 notices the end and Timer 2 then opens the next item, book, which resumes at
        // 12:00.
        r.device.playToEnd();
        r.player->Timer1Timer();
        r.player->Timer2Timer();
        QVERIFY2(r.device.commands.join(',').endsWith("open book.mp3 ,seek 720000,play"),
                 qPrintable(r.device.commands.join(',')));
    }

    void settingOffPlaysFromTheStart()
    {
        ResumeRig r;
        r.play(0);
        r.device.setPosition(12 * Minute);
        r.player->StopBtnClick();
        // Setting the limit to 0 turns resume off, even though a position for book is stored.
        r.settings.ResumeLonger = 0;
        r.device.commands.clear();
        r.play(0);
        QVERIFY(!r.device.commands.join(',').contains("seek"));
    }
};

QTEST_MAIN(TestResumePlay)
#include "tst_resume_play.moc"
