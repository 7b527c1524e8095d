// Gapless play: the next sound file is handed to the device ahead of time and
// takes over in the same stream; everything else keeps its own way.

#include "PlayerRig.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace sonavex;
using namespace sonavex::test;

namespace {

// Plays the run through as the device and the timers would: each delayed
// open adds "wait" or "pause", each open its name, each queued file taking
// over "~name", each return to the start "rewind".
void run(PlayerRig &r, int limit = 12)
{
    PlayerController &p = *r.player;
    for (int guard = 0; guard < 100 && r.trace.size() < limit; ++guard) {
        if (r.timer(2).isActive()) {
            r.trace << (r.label3() == "Pause..." ? "pause" : "wait");
            p.Timer2Timer();
            continue;
        }
        if (p.state().playState != PlayState::Started)
            return;
        // A tick while the item plays: what follows may change.
        r.device.setPosition(1);
        p.Timer1Timer();
        if (r.device.playIntoQueued())
            continue;
        r.device.playToEnd();
        const QStringList before = r.trace;
        p.Timer1Timer();
        if (r.trace == before && !r.timer(2).isActive())
            return;
    }
}

PlayerRig &gapless(PlayerRig &r)
{
    r.settings.Gapless = true;
    r.player->setAppReady(true);
    return r;
}

} // namespace

class TestGapless : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void playRun_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("modes");
        QTest::addColumn<int>("first");
        QTest::addColumn<QString>("run");
        const QStringList abc{"a.wav", "b.mp3", "c.ogg"};
        QTest::newRow("list order") << abc << "" << 0 << "wait a ~b ~c";
        QTest::newRow("reverse order") << abc << "reverse" << 2 << "wait c ~b ~a";
        QTest::newRow("continuous: the wrap keeps its pause") << abc << "loop" << 1 << "wait b ~c pause a ~b ~c pause a ~b ~c pause a";
        QTest::newRow("repeat N: the last play hands over")
            << abc << "ntimes=2" << 0 << "wait a rewind ~b rewind ~c rewind";
        QTest::newRow("repeat one") << abc << "repeat" << 0 << "wait a rewind rewind rewind rewind rewind rewind rewind rewind rewind rewind";
        QTest::newRow("introduction") << abc << "intro" << 0 << "wait a wait b wait c";
        QTest::newRow("without auto play nothing follows") << abc << "noautoplay" << 0 << "";
        QTest::newRow("video and pictures open as ever")
            << QStringList{"a.wav", "v.avi", "c.wav", "e.wav", "f.cda", "g.wav"} << "" << 0
            << "wait a wait v wait c ~e wait cd wait g";
    }
    void playRun()
    {
        QFETCH(QStringList, items);
        QFETCH(QString, modes);
        QFETCH(int, first);
        QFETCH(QString, run);
        PlayerRig r(items, modes);
        r.device.trackStarts = {0};
        r.device.trackLengths = {4000};
        gapless(r).list.userSelect(first);
        ::run(r, 12);
        QCOMPARE(r.trace.join(' '), run);
    }

    // The window follows the file that sounds, not the one queued.
    void takeOverShowsTheNewItem()
    {
        PlayerRig r({"a.wav", "b.wav"}, "skip");
        r.medium("b").length = 7000;
        QStringList captions, opened;
        QObject::connect(r.player.get(), &PlayerController::captionChanged, [&](const QString &c) { captions << c; });
        QObject::connect(r.player.get(), &PlayerController::fileOpened, [&](const QString &f) { opened << f; });
        gapless(r).list.userSelect(0);
        r.player->Timer2Timer();
        QCOMPARE(r.device.commands, (QStringList{"open a.wav ", "queue b.wav", "play"}));
        QCOMPARE(r.list.selectedIndex(), 0);
        QCOMPARE(opened.size(), 1);

        r.device.playIntoQueued();
        QCOMPARE(r.list.selectedIndex(), 1);
        QVERIFY(!r.timer(2).isActive()); // no delayed open
        QCOMPARE(opened, (QStringList{r.dir.filePath("a.wav"), r.dir.filePath("b.wav")}));
        QCOMPARE(r.history.item(0)->text(), r.dir.filePath("b.wav"));
        QVERIFY(captions.last().endsWith("b.wav"));
        QVERIFY(r.status().startsWith("Playing file: " + r.dir.filePath("b.wav")));
        QCOMPARE(r.scrollBar.maximum(), 7000);
        QCOMPARE(r.label3(), "00:00 of 00:07");
        QVERIFY(r.timer(4).isActive()); // its own skip-bad check
        QCOMPARE(r.player->state().CurrentFile, r.dir.filePath("b.wav"));
        QVERIFY(!r.device.commands.contains("open b.wav "));
    }

    void queuedItemIsDroppedWhenNoLongerNext()
    {
        // A selection of the user's own.
        {
            PlayerRig r({"a.wav", "b.wav", "c.wav"});
            gapless(r).list.userSelect(0);
            r.player->Timer2Timer();
            r.list.userSelect(2);
            QVERIFY(r.device.queuedElement().isEmpty());
            QCOMPARE(r.device.commands.last(), "unqueue");
            r.player->Timer2Timer();
            QCOMPARE(r.player->state().CurrentFile, r.dir.filePath("c.wav"));
        }
        // Stop.
        {
            PlayerRig r({"a.wav", "b.wav"});
            gapless(r).list.userSelect(0);
            r.player->Timer2Timer();
            r.player->StopBtnClick();
            QVERIFY(!r.device.isOpen());
            QVERIFY(r.device.queuedElement().isEmpty());
        }
        // A mode changed while the item plays: the next tick queues anew.
        {
            PlayerRig r({"a.wav", "b.wav", "c.wav"});
            gapless(r).list.userSelect(1);
            r.player->Timer2Timer();
            QCOMPARE(QFileInfo(r.device.queuedElement()).fileName(), "c.wav");
            r.settings.ReverseOrder = true;
            r.device.setPosition(1);
            r.player->Timer1Timer();
            QCOMPARE(QFileInfo(r.device.queuedElement()).fileName(), "a.wav");
            r.settings.IntroPlay = true;
            r.player->Timer1Timer();
            QVERIFY(r.device.queuedElement().isEmpty());
        }
        // A drag that holds the end.
        {
            PlayerRig r({"a.wav", "b.wav"});
            gapless(r).list.userSelect(0);
            r.player->Timer2Timer();
            r.player->setDragging(true);
            QVERIFY(r.device.queuedElement().isEmpty());
        }
    }

    // Already handed to the stream when the list changed: it is stopped as it
    // starts and play goes on as at the end of the item.
    void handedOverButNoLongerNext()
    {
        PlayerRig r({"a.wav", "b.wav", "c.wav"});
        gapless(r).list.userSelect(1);
        r.player->Timer2Timer();
        r.settings.ReverseOrder = true;
        r.device.playIntoQueued();
        QCOMPARE(r.device.commands.last(), "stop");
        QCOMPARE(r.list.selectedIndex(), 0);
        QCOMPARE(r.label3(), "Wait...");
        r.player->Timer2Timer();
        QCOMPARE(r.player->state().CurrentFile, r.dir.filePath("a.wav"));
    }

    // Shuffle hands over the item its round draws, each once per round.
    void shuffleDrawsTheQueuedItem()
    {
        const QStringList items{"a.wav", "b.wav", "c.wav", "d.wav", "e.wav"};
        for (quint32 seed = 1; seed <= 10; ++seed) {
            PlayerRig r(items, "shuffle");
            QRandomGenerator random(seed);
            r.player->setShuffleDraw([&random](int bound) { return int(random.bounded(bound)); });
            gapless(r).list.userSelect(int(seed % 5));
            ::run(r, 20);
            QCOMPARE(r.trace.size(), 6);
            QCOMPARE(r.trace.at(0), "wait");
            QStringList played;
            for (const QString &word : r.trace.mid(1))
                played << QString(word).remove('~');
            QCOMPARE(r.trace.mid(2).join("").count('~'), 4);
            std::sort(played.begin(), played.end());
            QCOMPARE(played.join(""), "abcde");
        }
    }
};

QTEST_MAIN(TestGapless)
#include "tst_gapless.moc"
