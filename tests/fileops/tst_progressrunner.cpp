// A long copy runs on a worker thread: the event loop goes on, a progress
// dialog appears after a moment and its Cancel reaches the job.

#include "fileops/ProgressRunner.h"

#include <QApplication>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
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
        const TransferResult result = runner.run("Copy file", "a.wav -> /music", [](const TransferProgress &progress) {
            progress(10, 10, TransferStage::Copying);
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
        const TransferResult result = runner.run("Copy file", "a.wav -> /music", [&](const TransferProgress &progress) {
            // Goes on until told to stop (or gives up after a long while).
            for (int i = 1; i < 5000; ++i) {
                ++pieces;
                if (!progress(qint64(i) << 20, qint64(5000) << 20, TransferStage::Copying))
                    return TransferResult::failed(TransferFailure::Cancelled);
                QThread::msleep(2);
            }
            return TransferResult::done();
        });

        QCOMPARE(result.failure, TransferFailure::Cancelled);
        // What goes where, bytes, speed and time left.
        QVERIFY2(label.startsWith("Copy file\na.wav -> /music\n"), qPrintable(label));
        QVERIFY2(QRegularExpression(" of .* \\(.*MB/s, .* left\\)$").match(label).hasMatch(), qPrintable(label));
        QVERIFY(ticks > 0);
        QVERIFY(pieces < 5000);
    }

    // Cancel, closing the dialog and Escape are taken until the copy is about
    // to replace the target; from then on the dialog offers no Cancel, stays
    // open, and the job finishes.
    void cancelEndsAtTheReplace_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel button") << "button";
        QTest::newRow("closing the dialog") << "close";
        QTest::newRow("Escape") << "escape";
    }
    void cancelEndsAtTheReplace()
    {
        QFETCH(QString, how);
        QWidget window;
        window.show();
        ProgressRunner runner(&window);
        runner.setShowDelay(0);
        std::atomic<bool> replacing{false};
        bool buttonAfterReplacing = false;
        bool hiddenAfterReplacing = false;
        int tries = 0;
        int ticksSinceReplacing = 0;
        QTimer user;
        connect(&user, &QTimer::timeout, [&] {
            auto *dialog = window.findChild<QProgressDialog *>("TransferProgress");
            // A person reacts a moment after the stage changed, not within the same event.
            if (!dialog || !dialog->isVisible() || !replacing || ++ticksSinceReplacing < 2)
                return;
            auto *cancel = dialog->findChild<QPushButton *>();
            buttonAfterReplacing |= cancel && cancel->isVisible();
            if (how == "button" && cancel)
                QTest::mouseClick(cancel, Qt::LeftButton);
            else if (how == "close")
                dialog->close();
            else if (how == "escape")
                QTest::keyClick(dialog, Qt::Key_Escape);
            ++tries;
            // Tied to `user`, so a check still queued when this row ends is dropped.
            QTimer::singleShot(0, &user, [&, shown = QPointer<QProgressDialog>(dialog)] {
                hiddenAfterReplacing |= shown && !shown->isVisible();
            });
        });
        user.start(20);

        bool toldToStop = false;
        const TransferResult result = runner.run("Copy file", "a.wav -> /music", [&](const TransferProgress &progress) {
            progress(100, 100, TransferStage::Copying);
            if (!progress(100, 100, TransferStage::Replacing))
                return TransferResult::failed(TransferFailure::Cancelled);
            replacing = true;
            // The flush and rename take a while; the user tries to cancel meanwhile.
            for (int i = 0; i < 60; ++i) {
                QThread::msleep(10);
                toldToStop |= !progress(100, 100, TransferStage::Copying);
            }
            return TransferResult::done();
        });

        QVERIFY(result.succeeded());
        QVERIFY(tries > 0);
        QVERIFY(!toldToStop);
        QVERIFY(!buttonAfterReplacing);
        QVERIFY(!hiddenAfterReplacing);
    }

    // Before the replace Cancel still counts, also when pressed during the last piece.
    void cancelBeforeTheReplaceCounts()
    {
        QWidget window;
        window.show();
        ProgressRunner runner(&window);
        runner.setShowDelay(0);
        std::atomic<bool> flushing{false};
        QTimer user;
        connect(&user, &QTimer::timeout, [&] {
            auto *dialog = window.findChild<QProgressDialog *>("TransferProgress");
            if (dialog && dialog->isVisible() && flushing)
                if (auto *cancel = dialog->findChild<QPushButton *>())
                    QTest::mouseClick(cancel, Qt::LeftButton);
        });
        user.start(20);
        const TransferResult result = runner.run("Copy file", "a.wav -> /music", [&](const TransferProgress &progress) {
            progress(100, 100, TransferStage::Copying);
            flushing = true; // every piece is copied; the flush takes a while
            QThread::msleep(400);
            if (!progress(100, 100, TransferStage::Replacing))
                return TransferResult::failed(TransferFailure::Cancelled);
            return TransferResult::done();
        });
        QCOMPARE(result.failure, TransferFailure::Cancelled);
    }

    void progressText_data()
    {
        QTest::addColumn<qint64>("done");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<QString>("text");
        const qint64 mb = 1000 * 1000;
        QTest::newRow("no time yet") << qint64(0) << qint64(1000) << qint64(0) << "0 bytes of 1.0 kB";
        QTest::newRow("nothing copied yet") << qint64(0) << qint64(1000) << qint64(500) << "0 bytes of 1.0 kB";
        QTest::newRow("above 2 GiB") << 3000 * mb << 4000 * mb << qint64(2000) << "3.0 GB of 4.0 GB (1.5 GB/s, 1 s left)";
        QTest::newRow("seconds left") << 10 * mb << 100 * mb << qint64(1000) << "10.0 MB of 100.0 MB (10.0 MB/s, 9 s left)";
        QTest::newRow("minutes left") << 10 * mb << 2000 * mb << qint64(1000)
                                      << "10.0 MB of 2.0 GB (10.0 MB/s, 3 min 19 s left)";
        QTest::newRow("hours left") << 1 * mb << 8000 * mb << qint64(1000) << "1.0 MB of 8.0 GB (1.0 MB/s, 2 h 13 min left)";
        QTest::newRow("all copied") << 5 * mb << 5 * mb << qint64(1000) << "5.0 MB of 5.0 MB (5.0 MB/s)";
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
