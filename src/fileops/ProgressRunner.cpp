#include "fileops/ProgressRunner.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocale>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <memory>

namespace sonavex {

namespace {
constexpr int Steps = 1000;
constexpr int RefreshMs = 100;
} // namespace

QString progressText(qint64 done, qint64 total, qint64 elapsedMs)
{
    const QLocale c = QLocale::c();
    QString text = c.formattedDataSize(done, 1, QLocale::DataSizeSIFormat) + QStringLiteral(" of ") +
                   c.formattedDataSize(total, 1, QLocale::DataSizeSIFormat);
    if (elapsedMs > 0)
        text += QStringLiteral(" (") +
                c.formattedDataSize(done * 1000 / elapsedMs, 1, QLocale::DataSizeSIFormat) + QStringLiteral("/s)");
    return text;
}

TransferResult ProgressRunner::run(const QString &title, const Job &job)
{
    std::atomic<qint64> done{0};
    std::atomic<qint64> total{0};
    std::atomic<bool> cancelled{false};
    TransferResult result;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        result = job([&](qint64 d, qint64 t) {
            done = d;
            total = t;
            return !cancelled.load();
        });
    }));

    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    QTimer moment;
    moment.setSingleShot(true);
    QObject::connect(&moment, &QTimer::timeout, &loop, &QEventLoop::quit);
    moment.start(m_showDelay);
    worker->start();
    // Until the dialog shows, keys and clicks wait: the window stays as it is.
    loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (!worker->isFinished()) {
        QProgressDialog dialog(title, QStringLiteral("Cancel"), 0, Steps, m_window);
        dialog.setObjectName(QStringLiteral("TransferProgress"));
        dialog.setWindowTitle(title);
        dialog.setWindowModality(Qt::WindowModal);
        dialog.setAutoClose(false);
        dialog.setAutoReset(false);
        dialog.setMinimumDuration(0);
        QObject::connect(&dialog, &QProgressDialog::canceled, [&] { cancelled = true; });
        QTimer refresh;
        QObject::connect(&refresh, &QTimer::timeout, &dialog, [&] {
            const qint64 t = total;
            dialog.setValue(t > 0 ? int(done * Steps / t) : 0);
            dialog.setLabelText(title + QStringLiteral("\n") + progressText(done, t, clock.elapsed()));
        });
        refresh.start(RefreshMs);
        dialog.show();
        if (!worker->isFinished())
            loop.exec();
    }
    worker->wait();
    return result;
}

} // namespace sonavex
