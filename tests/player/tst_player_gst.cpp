// The whole road with the GStreamer device: a selection in the left file list
// plays three short WAV files in list order, and the device ends open at the
// end of the third.

#include "PlayerParts.h"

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
};

void TestPlayerGst::threeFilesPlayInListOrder()
{
    QTemporaryDir dir;
    for (const char *name : {"a.wav", "b.wav", "c.wav"}) {
        const int made = QProcess::execute("sox", {"-n", "-r", "44100", "-c", "2", "-b", "16", dir.filePath(name),
                                                   "synth", "0.4", "sine", "440"});
        if (made != 0)
            QSKIP("sox is missing: cannot make the WAV files");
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
    QCOMPARE(player.state().PlayState, 1);
    QCOMPARE(parts.label.text(), "00:00 of 00:00");
}

QTEST_MAIN(TestPlayerGst)
#include "tst_player_gst.moc"
