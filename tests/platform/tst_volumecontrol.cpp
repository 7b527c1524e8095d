// Starting or raising the desktop's volume control.

#include "platform/VolumeControl.h"
#include "platform/X11Windows.h"

#include <QSet>
#include <QTest>

using namespace sonavex::platform;

class TestVolumeControl : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives the programs the predicate reports as present and the path expected; the
    // plain program wins when both exist and is still named when neither does.
    void defaultProgram_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("program");
        QTest::newRow("both") << QStringList{"/usr/bin/pavucontrol", "/usr/bin/pavucontrol-qt"} << "/usr/bin/pavucontrol";
        QTest::newRow("only the Qt one") << QStringList{"/usr/bin/pavucontrol-qt"} << "/usr/bin/pavucontrol-qt";
        QTest::newRow("none") << QStringList{} << "/usr/bin/pavucontrol";
    }

    void defaultProgram()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, program);
        // The lambda answers existence from `present`, so no real file system is consulted.
        QCOMPARE(defaultVolumeProgram([&](const QString &path) { return present.contains(path); }), program);
    }

    // `running` is what the raise callback returns; `done` is the ordered log of callbacks the
    // call must make.
    void showing_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("running");
        QTest::addColumn<QStringList>("done");
        QTest::newRow("missing program: nothing") << false << true << QStringList{};
        QTest::newRow("running: brought to the front") << true << true << QStringList{"raise Volume Control"};
        // Order matters: a raise by window title is tried first, and a start follows only when it
        // fails.
        QTest::newRow("not running: started")
            << true << false << QStringList{"raise Volume Control", "start /opt/mixer"};
    }

    void showing()
    {
        QFETCH(bool, exists);
        QFETCH(bool, running);
        QFETCH(QStringList, done);
        QStringList log;
        // The three callbacks check the program exists, raise a window by title and start the
        // program.
        VolumeControlDesktop desktop{
            [&](const QString &) { return exists; },
            [&](const QString &title) {
                log << "raise " + title;
                return running;
            },
            [&](const QString &program) {
                log << "start " + program;
                return false; // a failed start is ignored
            }};
        // The result follows `exists` alone: the start callback's false does not change it.
        QCOMPARE(showVolumeControl("/opt/mixer", desktop), exists);
        QCOMPARE(log, done);
    }

    // With no window titled "Volume Control" to find, raising reports failure.
    void offscreenHasNoWindowsToRaise() { QVERIFY(!raiseTopLevelWindow(QStringLiteral("Volume Control"))); }
};

QTEST_MAIN(TestVolumeControl)
#include "tst_volumecontrol.moc"
