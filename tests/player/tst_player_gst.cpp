// The whole road with the GStreamer device: a selection in the left file list
// plays three short WAV files in list order, and the device ends open at the
// end of the third; the third ".cda" of a list plays track 3 of a CD image.

#include "PlayerParts.h"
#include "platform/media/MediaFixtures.h"
#include "SkipOrFail.h"

#include "browse/FileListBox.h"
#include "core/settings/Settings.h"
#include "platform/media/GstMediaDevice.h"
#include "player/FileListPlayList.h"
#include "player/PlayerController.h"

#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace sonavex;

class TestPlayerGst : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void threeFilesPlayInListOrder();
    void thirdCdTrackPlaysTrackThree();
    void threeFilesFollowWithoutAGap();
};

void TestPlayerGst::threeFilesPlayInListOrder()
{
    QTemporaryDir dir;
    for (const char *name : {"a.wav", "b.wav", "c.wav"}) {
        const int made = QProcess::execute("sox", {"-n", "-r", "44100", "-c", "2", "-b", "16", dir.filePath(name),
                                                   "synth", "0.4", "sine", "440"});
        if (made != 0)
            SKIP_OR_FAIL("sox is missing: cannot make the WAV files");
    }

    Settings settings;
    settings.AutoPlay = true;
    settings.AutoDown = true;
    settings.PlayDelay = 100;
    settings.CyclePause = 100;
    settings.TimeRefreshRate = 50;

    test::PlayerParts parts;
    FileListBox files(&parts.window);
    QLineEdit edit1(&parts.window);
    files.setEcho(&edit1);
    files.setMask("*.wav");
    files.setDirectory(dir.path());
    QCOMPARE(files.count(), 3);

    media::GstMediaDevice device;
    FileListPlayList list(files, edit1);
    PlayerController player(settings, device, list, parts.w);
    parts.recordHistory(player);
    connect(&edit1, &QLineEdit::textChanged, &player, &PlayerController::SelectionAutoPlay);
    connect(&parts.timers[0], &QTimer::timeout, &player, &PlayerController::Timer1Timer);
    connect(&parts.timers[1], &QTimer::timeout, &player, &PlayerController::Timer2Timer);
    QStringList playing;
    connect(&player, &PlayerController::idleStatusTextChanged, [&](const QString &line) { playing << line; });
    player.applyTimerIntervals();
    player.setAppReady(true);

    files.setItemIndex(0);
    QCOMPARE(parts.label.text(), "Wait...");
    QTRY_VERIFY_WITH_TIMEOUT(playing.size() == 3 && device.position() > 0 &&
                                 device.position() == device.length(),
                             20000);
    QCOMPARE(playing.at(0), QStringLiteral("Playing file: %1 (Size: %2)")
                                .arg(dir.filePath("a.wav"))
                                .arg(QFileInfo(dir.filePath("a.wav")).size()));
    QVERIFY(playing.at(1).contains("b.wav"));
    QVERIFY(playing.at(2).contains("c.wav"));
    QCOMPARE(parts.history.item(0)->text(), dir.filePath("c.wav"));
    QVERIFY(device.isOpen());
    QCOMPARE(files.itemIndex(), 2);
    QCOMPARE(player.state().playState, PlayState::Started);
    QCOMPARE(parts.label.text(), "00:00 of 00:00");
}

// With gapless play the delayed open never comes: each file takes over from
// the one before in the same stream, and the window follows each.
void TestPlayerGst::threeFilesFollowWithoutAGap()
{
    QTemporaryDir dir;
    for (const char *name : {"a.wav", "b.wav", "c.wav"}) {
        const int made = QProcess::execute("sox", {"-n", "-r", "44100", "-c", "2", "-b", "16", dir.filePath(name),
                                                   "synth", "0.3", "sine", "440"});
        if (made != 0)
            QSKIP("sox is missing: cannot make the WAV files");
    }
    Settings settings;
    settings.AutoPlay = true;
    settings.AutoDown = true;
    settings.Gapless = true;
    settings.PlayDelay = 600000; // a delayed open would never come in time
    settings.TimeRefreshRate = 50;

    test::PlayerParts parts;
    FileListBox files(&parts.window);
    QLineEdit edit1(&parts.window);
    files.setEcho(&edit1);
    files.setMask("*.wav");
    files.setDirectory(dir.path());
    media::GstMediaDevice device;
    FileListPlayList list(files, edit1);
    PlayerController player(settings, device, list, parts.w);
    parts.recordHistory(player);
    connect(&edit1, &QLineEdit::textChanged, &player, &PlayerController::SelectionAutoPlay);
    connect(&parts.timers[0], &QTimer::timeout, &player, &PlayerController::Timer1Timer);
    QStringList playing;
    connect(&player, &PlayerController::idleStatusTextChanged, [&](const QString &line) { playing << line; });
    player.applyTimerIntervals();
    player.setAppReady(true);

    files.setItemIndex(0);
    player.playSelectionAtOnce();
    QTRY_VERIFY_WITH_TIMEOUT(playing.size() == 3 && device.position() > 0 && device.position() == device.length(),
                             20000);
    QVERIFY(playing.at(0).contains("a.wav"));
    QVERIFY(playing.at(1).contains("b.wav"));
    QVERIFY(playing.at(2).contains("c.wav"));
    QCOMPARE(parts.history.item(0)->text(), dir.filePath("c.wav"));
    QCOMPARE(files.itemIndex(), 2);
    QVERIFY(!parts.timers[1].isActive());
    QVERIFY(qAbs(device.length() - 300) <= 5);
}

// Track 3 of odd.cue starts 59 sectors (786 2/3 ms) in: a start rounded down
// to 786 ms lies in track 2.
void TestPlayerGst::thirdCdTrackPlaysTrackThree()
{
    MediaFixtures fixtures;
    if (!fixtures.ready())
        SKIP_OR_FAIL("sox or a GStreamer encoder is missing: cannot make the CD image");
    QTemporaryDir dir;
    for (const char *name : {"Track01.cda", "Track02.cda", "Track03.cda"}) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    Settings settings;
    settings.TimeRefreshRate = 50;
    settings.AutoRepeat = true;

    test::PlayerParts parts;
    FileListBox files(&parts.window);
    QLineEdit edit1(&parts.window);
    files.setEcho(&edit1);
    files.setMask("*.cda");
    files.setDirectory(dir.path());
    media::GstMediaDevice device;
    FileListPlayList list(files, edit1);
    PlayerController player(settings, device, list, parts.w);
    player.setCdDriveOf([&](const QString &) { return fixtures.path("odd.cue"); });
    connect(&parts.timers[0], &QTimer::timeout, &player, &PlayerController::Timer1Timer);
    player.applyTimerIntervals();

    files.setItemIndex(2);
    player.PlayBtnClick();
    QCOMPARE(player.state().IsCDTrack, true);
    QCOMPARE(player.state().TrackStart, 787);
    QCOMPARE(player.state().TrackLength, 2213);
    QCOMPARE(player.state().TrackLengthText, "00:02");
    QTRY_VERIFY(parts.label.text().startsWith("[3] 00:01 of 00:02"));

    // Repeat seeks back to the track's start read in milliseconds: track 3
    // again, from the same sector at every round.
    for (int round = 0; round < 2; ++round) {
        device.seek(player.state().TrackStart + player.state().TrackLength);
        player.Timer1Timer();
        QCOMPARE(device.position() - player.state().TrackStart < 100, true);
        device.setTimeFormat(media::TimeFormat::Tmsf);
        QCOMPARE(device.position() & 0xFF, 3);
        device.setTimeFormat(media::TimeFormat::Milliseconds);
    }
}

QTEST_MAIN(TestPlayerGst)
#include "tst_player_gst.moc"
