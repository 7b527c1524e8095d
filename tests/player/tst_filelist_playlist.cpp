// The left file list with its echo edit as the list the player runs through.

#include "FakeMediaDevice.h"
#include "PlayerParts.h"

#include "browse/FileListBox.h"
#include "core/settings/Settings.h"
#include "player/FileListPlayList.h"
#include "player/PlayerController.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace sonavex;
using namespace sonavex::test;

class TestFileListPlayList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void selectionStartsOneDelayedOpen();
    void oneItemListReplaysAfterTheCyclePause();
};

namespace {

struct Pane : PlayerParts {
    QTemporaryDir dir;
    Settings settings;
    FakeMediaDevice device;
    FileListBox files{&window};
    QLineEdit edit1{&window};
    FileListPlayList list{files, edit1};
    PlayerController player{settings, device, list, w};

    explicit Pane(const QStringList &names)
    {
        for (const QString &name : names) {
            QFile file(dir.filePath(name));
            file.open(QIODevice::WriteOnly);
        }
        QDir(dir.path()).mkdir("sub");
        settings.AutoPlay = settings.AutoDown = settings.AutoLoop = true;
        settings.PlayDelay = 1000;
        settings.CyclePause = 2000;
        files.setEcho(&edit1);
        files.setFileType(FileAttribute::Normal | FileAttribute::Directory);
        files.setDirectory(dir.path());
        QObject::connect(&edit1, &QLineEdit::textChanged, &player, &PlayerController::SelectionAutoPlay);
        player.applyTimerIntervals();
        player.setAppReady(true);
    }
};

} // namespace

void TestFileListPlayList::selectionStartsOneDelayedOpen()
{
    Pane p({"a.wav", "b.wav"});
    QCOMPARE(p.list.count(), 3); // [sub] is listed too
    const int sub = p.files.indexOf("[sub]");
    QVERIFY(sub >= 0);
    QSignalSpy echoes(&p.edit1, &QLineEdit::textChanged);

    p.list.select(p.files.indexOf("a.wav"));
    QCOMPARE(echoes.count(), 1);
    QCOMPARE(p.list.echoText(), "a.wav");
    QCOMPARE(p.list.selectedPath(), p.dir.filePath("a.wav"));
    QCOMPARE(p.label.text(), "Wait...");
    QVERIFY(p.timer(2).isActive());

    p.player.Timer2Timer();
    p.device.playToEnd();
    p.player.Timer1Timer();
    QCOMPARE(p.list.selectedIndex(), p.files.indexOf("b.wav"));
    QCOMPARE(p.list.echoText(), "b.wav");
    QCOMPARE(p.label.text(), "Wait...");

    // A folder entry plays nothing.
    p.timer(2).stop();
    p.list.select(sub);
    QVERIFY(p.list.selectedPath().isEmpty());
    QVERIFY(!p.timer(2).isActive());
    p.player.PlayBtnClick();
    QCOMPARE(p.device.commands.count("play"), 1);
}

void TestFileListPlayList::oneItemListReplaysAfterTheCyclePause()
{
    Pane p({"a.wav"});
    p.files.setFileType(FileAttribute::Normal);
    p.list.select(0);
    for (int round = 0; round < 3; ++round) {
        QVERIFY(p.timer(2).isActive());
        p.player.Timer2Timer();
        p.device.playToEnd();
        p.player.Timer1Timer();
        QCOMPARE(p.label.text(), "Pause...");
        QCOMPARE(p.timer(2).interval(), 2000);
    }
    QCOMPARE(p.device.commands.count("play"), 3);
}

QTEST_MAIN(TestFileListPlayList)
#include "tst_filelist_playlist.moc"
