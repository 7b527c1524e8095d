// A long copy runs on a worker thread: the event loop goes on, a progress
// dialog appears after a moment and its Cancel reaches the job.

#include "fileops/ProgressRunner.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <atomic>

using namespace sonavex;

class TestProgressRunner : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void quickJobShowsNothing()
    {
        QWidget window;
        ProgressRunner runner(&window);
        bool dialogSeen = false;
        QTimer probe;
        connect(&probe, &QTimer::timeout, [&] { dialogSeen |= window.findChild<QProgressDialog *>() != nullptr; });
        probe.start(1);
        const TransferResult result = runner.run("Copy file", [](const TransferProgress &progress) {
            progress(10, 10);
            return TransferResult::done();
        });
        QVERIFY(result.succeeded());
        QVERIFY(!dialogSeen);
    }

    void longJobShowsProgressAndCancels()
    {
        QWidget window;
        window.show();
        ProgressRunner runner(&window);
        runner.setShowDelay(0);
        int ticks = 0;
        QTimer playTimer; // stands for the player's timers
        connect(&playTimer, &QTimer::timeout, [&] { ++ticks; });
        playTimer.start(5);
        QString label;
        QTimer user;
        connect(&user, &QTimer::timeout, [&] {
            auto *dialog = window.findChild<QProgressDialog *>("TransferProgress");
            if (!dialog || !dialog->isVisible() || !dialog->labelText().contains(" of "))
                return;
            label = dialog->labelText();
            if (auto *cancel = dialog->findChild<QPushButton *>())
                QTest::mouseClick(cancel, Qt::LeftButton);
        });
        user.start(20);

        std::atomic<int> pieces{0};
        const TransferResult result = runner.run("Copy file", [&](const TransferProgress &progress) {
            // Goes on until told to stop (or gives up after a long while).
            for (int i = 1; i < 5000; ++i) {
                ++pieces;
                if (!progress(qint64(i) << 20, qint64(5000) << 20))
                    return TransferResult::failed(TransferFailure::Cancelled);
                QThread::msleep(2);
            }
            return TransferResult::done();
        });

        QCOMPARE(result.failure, TransferFailure::Cancelled);
        QVERIFY2(label.startsWith("Copy file\n"), qPrintable(label));
        QVERIFY(label.contains("MB/s"));
        QVERIFY(ticks > 0);
        QVERIFY(pieces < 5000);
    }

    void progressText_data()
    {
        QTest::addColumn<qint64>("done");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<QString>("text");
        QTest::newRow("no time yet") << qint64(0) << qint64(1000) << qint64(0) << "0 bytes of 1.0 kB";
        QTest::newRow("above 2 GiB") << qint64(3) * 1000 * 1000 * 1000 << qint64(4) * 1000 * 1000 * 1000
                                     << qint64(2000) << "3.0 GB of 4.0 GB (1.5 GB/s)";
    }
    void progressText()
    {
        QFETCH(qint64, done);
        QFETCH(qint64, total);
        QFETCH(qint64, elapsed);
        QFETCH(QString, text);
        QCOMPARE(sonavex::progressText(done, total, elapsed), text);
    }
};

QTEST_MAIN(TestProgressRunner)
#include "tst_progressrunner.moc"
