// The whole road with the GStreamer device: a selection in the left file list
// plays three short WAV files in list order, and the device ends open at the
// end of the third; the third ".cda" of a list plays track 3 of a CD image.

#include "GstPlayerRig.h"
#include "PlayerParts.h"
#include "SkipOrFail.h"
#include "platform/media/MediaFixtures.h"

#include "browse/FileListBox.h"
#include "core/settings/Settings.h"
#include "platform/media/engine/GstMediaDevice.h"
#include "player/FileListPlayList.h"
#include "player/PlayerController.h"

#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace sonavex;

namespace {

// a.wav, b.wav and c.wav of `seconds` each.
bool makeWavFiles(const QTemporaryDir &dir, const char *seconds)
{
    for (const char *name : {"a.wav", "b.wav", "c.wav"}) {
        if (QProcess::execute("sox", {"-n", "-r", "44100", "-c", "2", "-b", "16", dir.filePath(name), "synth",
                                      seconds, "sine", "440"})
            != 0)
            return false;
    }
    return true;
}

} // namespace

class TestPlayerGst : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void threeFilesPlayInListOrder();
    void thirdCdTrackPlaysTrackThree();
    void threeFilesFollowWithoutAGap();
    void aBrokenFileHandedOverEndsPlay();
};

void TestPlayerGst::threeFilesPlayInListOrder()
{
    QTemporaryDir dir;
    if (!makeWavFiles(dir, "0.4"))
        SKIP_OR_FAIL("sox is missing: cannot make the WAV files");

    test::GstPlayerRig r(dir.path(), "*.wav");
    QCOMPARE(r.files.count(), 3);
    r.start();

    r.files.setItemIndex(0);
    QCOMPARE(r.parts.label.text(), "Wait...");
    QTRY_VERIFY_WITH_TIMEOUT(r.playing.size() == 3 && r.atTheEnd(), 20000);
    QCOMPARE(r.playing.at(0), QStringLiteral("Playing file: %1 (Size: %2)")
                                  .arg(dir.filePath("a.wav"))
                                  .arg(QFileInfo(dir.filePath("a.wav")).size()));
    QVERIFY(r.playing.at(1).contains("b.wav"));
    QVERIFY(r.playing.at(2).contains("c.wav"));
    QCOMPARE(r.parts.history.item(0)->text(), dir.filePath("c.wav"));
    QVERIFY(r.device.isOpen());
    QCOMPARE(r.files.itemIndex(), 2);
    QCOMPARE(r.player.state().playState, PlayState::Started);
    QCOMPARE(r.parts.label.text(), "00:00 of 00:00");
}

// With gapless play the delayed open never comes: each file takes over from
// the one before in the same stream, and the window follows each.
void TestPlayerGst::threeFilesFollowWithoutAGap()
{
    QTemporaryDir dir;
    if (!makeWavFiles(dir, "0.3"))
        SKIP_OR_FAIL("sox is missing: cannot make the WAV files");
    test::GstPlayerRig r(dir.path(), "*.wav");
    r.settings.Gapless = true;
    r.settings.PlayDelay = 600000; // a delayed open would never come in time
    r.start();

    r.files.setItemIndex(0);
    r.player.playSelectionAtOnce();
    QTRY_VERIFY_WITH_TIMEOUT(r.playing.size() == 3 && r.atTheEnd(), 20000);
    QVERIFY(r.playing.at(0).contains("a.wav"));
    QVERIFY(r.playing.at(1).contains("b.wav"));
    QVERIFY(r.playing.at(2).contains("c.wav"));
    QCOMPARE(r.parts.history.item(0)->text(), dir.filePath("c.wav"));
    QCOMPARE(r.files.itemIndex(), 2);
    QVERIFY(!r.parts.timers[1].isActive());
    QVERIFY(qAbs(r.device.length() - 300) <= 5);
}

// An empty MIDI file handed over without a gap breaks the stream half-way:
// play ends there and the device closes, where pausing the broken stream
// used to wait for ever.
void TestPlayerGst::aBrokenFileHandedOverEndsPlay()
{
    QTemporaryDir dir;
    if (!makeWavFiles(dir, "0.3"))
        SKIP_OR_FAIL("sox is missing: cannot make the WAV files");
    QVERIFY(QFile::remove(dir.filePath("b.wav")));
    QFile broken(dir.filePath("b.mid"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.close();
    test::GstPlayerRig r(dir.path(), "*.wav;*.mid");
    r.settings.Gapless = true;
    r.start();

    r.files.setItemIndex(0);
    r.player.playSelectionAtOnce();
    QTRY_VERIFY_WITH_TIMEOUT(!r.playing.isEmpty(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(r.files.itemIndex() > 0 && r.device.mode() != media::Mode::Playing, 20000);
    QCOMPARE(r.device.close(), media::NoError);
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
