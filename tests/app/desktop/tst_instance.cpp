// One Sonavex per session bus: a later start hands its parameters over.

#include "PrivateBus.h"

#include "app/desktop/InstanceService.h"
#include "platform/fs/FileName.h"

#include <QSignalSpy>
#include <QTest>

using namespace sonavex;
using sonavex::test::PrivateBus;

class InstanceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void laterStartHandsOverItsBytes()
    {
        PrivateBus bus;
        auto running = InstanceService::claim(bus.connect());
        QVERIFY(running);
        QSignalSpy opened(running.get(), &InstanceService::openRequested);

        // A second start, on its own connection, does not get the name.
        QDBusConnection later = bus.connect();
        QVERIFY(!InstanceService::claim(later));
        const QList<QByteArray> arguments{"sonavex", "b\xe9n.wav", "dir/second.flac"};
        QVERIFY(handOverToRunning(later, arguments, "/home/u/M\xfcsik"));
        QTRY_COMPARE(opened.size(), 1);
        QCOMPARE(opened.at(0).at(0).value<QList<QByteArray>>(), arguments);
        // A folder name that is not UTF-8 keeps its bytes.
        QCOMPARE(platform::encodeName(opened.at(0).at(1).toString()), QByteArray("/home/u/M\xfcsik"));
    }

    void nameFreeAgainAfterExit()
    {
        PrivateBus bus;
        QDBusConnection later = bus.connect();
        QVERIFY(!handOverToRunning(later, {"sonavex"}, "/"));
        InstanceService::claim(bus.connect()).reset();
        QVERIFY(InstanceService::claim(later));
    }

    void noBusMeansOwnInstance()
    {
        const QDBusConnection none = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent"), "none");
        QVERIFY(!InstanceService::claim(none));
        QVERIFY(!handOverToRunning(none, {"sonavex", "a.wav"}, "/"));
    }
};

QTEST_GUILESS_MAIN(InstanceTest)
#include "tst_instance.moc"
