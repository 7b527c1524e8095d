// SIGTERM at logout reaches the event loop as a signal.

#include "platform/TerminationWatch.h"

#include <QSignalSpy>
#include <QtTest>

#include <csignal>

using namespace sonavex::platform;

class TestTermination : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sigtermBecomesOneSignal()
    {
        TerminationWatch watch;
        QSignalSpy spy(&watch, &TerminationWatch::terminationRequested);
        // Two before the loop runs: the program is asked once to end.
        std::raise(SIGTERM);
        std::raise(SIGTERM);
        QVERIFY(spy.wait());
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestTermination)
#include "tst_termination.moc"
