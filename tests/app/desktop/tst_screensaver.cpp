// The screen saver stays away while a video plays, against a stand-in
// screen saver service on a private bus.

#include "PrivateBus.h"
#include "player/PlayerRig.h"

#include "app/desktop/RemotePlayer.h"
#include "app/desktop/ScreenSaver.h"
#include "player/video/AviWin.h"

#include <QtTest>

using namespace sonavex;
using namespace sonavex::test;

namespace {

// Exported on the private bus under the freedesktop screen saver interface name, with every slot
// callable over D-Bus. It appends one line to log for each call it receives, so a test can compare
// the exact order of Inhibit and UnInhibit calls.
class StandInScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QStringList log;
    // Cookie that the next Inhibit returns. Each Inhibit then increments it, so the first hold
    // gets 7 and a second would get 8.
    uint next = 7;

public Q_SLOTS:
    // Records the application name and the cookie it hands out. The second argument is ignored.
    uint Inhibit(const QString &application, const QString &)
    {
        log << QStringLiteral("Inhibit %1 -> %2").arg(application).arg(next);
        return next++;
    }
    void UnInhibit(uint cookie) { log << QStringLiteral("UnInhibit %1").arg(cookie); }
};

// Builds a player over "a.avi" and "b.avi" and a RemotePlayer over it, then ties an inhibitor to
// the remote and the video window. Tests change the play state through player and the visibility
// through videoWindow, then read service.log.
struct VideoRig : PlayerRig {
    PrivateBus bus;
    StandInScreenSaver service;
    RemotePlayer remote;
    TAviWin videoWindow{0, 0};
    // Held by pointer so the "exit" row can destroy it mid-test and check that destruction gives
    // the hold back.
    std::unique_ptr<ScreenSaverInhibitor> inhibitor;

    explicit VideoRig(bool serviceRuns = true)
        : PlayerRig({"a.avi", "b.avi"}),
          remote({.player = player.get(), .device = &device, .list = &list, .settings = &settings,
                  .timeDisplay = &label, .positionBar = &scrollBar, .positionTimer = &timer(1),
                  .window = &window})
    {
        player->setAppReady(true);
        // With serviceRuns false nothing is exported or registered on the bus, so the inhibitor's
        // calls get an error answer; silentWithoutTheService relies on this.
        if (serviceRuns) {
            QDBusConnection side = bus.connect();
            side.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &service,
                                QDBusConnection::ExportAllSlots);
            side.registerService(QStringLiteral("org.freedesktop.ScreenSaver"));
        }
        inhibitor = std::make_unique<ScreenSaverInhibitor>(bus.connect());
        // From here on, the hold should follow the remote's changed signal and the window's
        // visibility.
        inhibitWhileVideoPlays(*inhibitor, remote, videoWindow);
    }
    // Plays the first item; the position timer's next tick sees it playing.
    void play()
    {
        list.userSelect(0);
        player->PlayBtnClick();
        Q_EMIT remote.changed();
    }
};

} // namespace

class ScreenSaverTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void heldWhileAVideoPlaysInSight_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("pause") << "pause";
        QTest::newRow("stop") << "stop";
        QTest::newRow("end of the item") << "end";
        QTest::newRow("window hidden") << "hide";
        QTest::newRow("exit") << "exit";
    }
    void heldWhileAVideoPlaysInSight()
    {
        QFETCH(QString, action);
        VideoRig rig;
        rig.play();
        QCoreApplication::processEvents();
        QVERIFY(rig.service.log.isEmpty()); // the window is not on screen yet
        rig.videoWindow.show();
        // QTRY is needed because the cookie comes back in a D-Bus answer: holds() only turns true
        // once that answer has been processed by the event loop.
        QTRY_VERIFY(rig.inhibitor->holds());
        QCOMPARE(rig.service.log, QStringList{"Inhibit Sonavex -> 7"});

        if (action == "pause") {
            rig.player->PauseBtnClick();
        } else if (action == "stop") {
            rig.player->StopBtnClick();
        } else if (action == "end") {
            // playToEnd moves the device to the end, and Timer1Timer lets the player notice it
            // before the remote reports a change.
            rig.device.playToEnd();
            rig.player->Timer1Timer();
            Q_EMIT rig.remote.changed(); // the position timer's tick
        } else if (action == "hide") {
            rig.videoWindow.hide();
        } else {
            // Destroying the inhibitor has to send the UnInhibit by itself.
            rig.inhibitor.reset();
        }
        // Each action must end in exactly one UnInhibit, carrying the cookie 7 that the Inhibit
        // returned.
        QTRY_COMPARE(rig.service.log, (QStringList{"Inhibit Sonavex -> 7", "UnInhibit 7"}));
        // The "exit" row has reset the pointer, so there is nothing left to ask.
        if (rig.inhibitor)
            QVERIFY(!rig.inhibitor->holds());
    }

    // Let go before the service answered: the hold it grants is given back.
    void releasedWhileTheAnswerIsUnderway()
    {
        VideoRig rig;
        rig.videoWindow.show();
        rig.play();
        // Shown, played and hidden without running the event loop, so the Inhibit answer is still
        // on its way when the hold is dropped. The expected log shows that the cookie granted
        // later is returned at once.
        rig.videoWindow.hide();
        QTRY_COMPARE(rig.service.log, (QStringList{"Inhibit Sonavex -> 7", "UnInhibit 7"}));
        QVERIFY(!rig.inhibitor->holds());
    }

    void silentWithoutTheService()
    {
        VideoRig rig(false);
        rig.videoWindow.show();
        rig.play();
        QTest::qWait(50); // lets the error answer arrive
        QVERIFY(!rig.inhibitor->holds());
    }
};

QTEST_MAIN(ScreenSaverTest)
#include "tst_screensaver.moc"
