#include "fileops/ProgressRunner.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocale>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>

namespace sonavex {

namespace {

constexpr int Steps = 1000;
constexpr int RefreshMs = 100;

// What a job may still be told.
enum class JobState { Running, Cancelled, Replacing };

// "11 s left", "3 min 5 s left", "2 h 7 min left"
QString timeLeftText(qint64 seconds)
{
    if (seconds < 60)
        return QStringLiteral("%1 s left").arg(seconds);
    if (seconds < 3600)
        return QStringLiteral("%1 min %2 s left").arg(seconds / 60).arg(seconds % 60);
    return QStringLiteral("%1 h %2 min left").arg(seconds / 3600).arg(seconds % 3600 / 60);
}

// A progress dialog that stays open until the job has ended. Cancel, closing
// the window and Escape only ask the job to stop (the canceled signal).
class TransferDialog final : public QProgressDialog {
public:
    TransferDialog(const QString &title, QWidget *parent)
        : QProgressDialog(title, QStringLiteral("Cancel"), 0, Steps, parent)
    {
        // By itself the dialog would hide at once when cancelled.
        disconnect(this, &QProgressDialog::canceled, this, nullptr);
    }
    void reject() override { Q_EMIT canceled(); }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        event->ignore();
        Q_EMIT canceled();
    }
};

} // namespace

QString progressText(qint64 done, qint64 total, qint64 elapsedMs)
{
    const QLocale c = QLocale::c();
    QString text = c.formattedDataSize(done, 1, QLocale::DataSizeSIFormat) + QStringLiteral(" of ") +
                   c.formattedDataSize(total, 1, QLocale::DataSizeSIFormat);
    if (elapsedMs <= 0 || done <= 0)
        return text;
    const qint64 rate = done * 1000 / elapsedMs;
    text += QStringLiteral(" (") + c.formattedDataSize(rate, 1, QLocale::DataSizeSIFormat) + QStringLiteral("/s");
    if (done < total && rate > 0)
        text += QStringLiteral(", ") + timeLeftText((total - done + rate - 1) / rate);
    return text + QStringLiteral(")");
}

TransferResult ProgressRunner::run(const QString &title, const QString &what, const Job &job)
{
    std::atomic<qint64> done{0};
    std::atomic<qint64> total{0};
    std::atomic<JobState> state{JobState::Running};
    TransferResult result;
    // Takes the dialog's refresh to the main thread when the stage changes.
    QObject relay;
    std::function<void()> refresh;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        result = job([&](qint64 d, qint64 t, TransferStage stage) {
            done = d;
            total = t;
            if (stage == TransferStage::Copying)
                return state.load() != JobState::Cancelled;
            // The last answer: after it nothing cancels, and Cancel goes at once.
            JobState running = JobState::Running;
            if (!state.compare_exchange_strong(running, JobState::Replacing))
                return false;
            QMetaObject::invokeMethod(&relay, [&] {
                if (refresh)
                    refresh();
            }, Qt::QueuedConnection);
            return true;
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
        TransferDialog dialog(title, m_window);
        dialog.setObjectName(QStringLiteral("TransferProgress"));
        dialog.setWindowTitle(title);
        dialog.setWindowModality(Qt::WindowModal);
        dialog.setAutoClose(false);
        dialog.setAutoReset(false);
        dialog.setMinimumDuration(0);
        bool cancelShown = true;
        refresh = [&] {
            const qint64 t = total;
            dialog.setValue(t > 0 ? int(done * Steps / t) : 0);
            dialog.setLabelText(title + QStringLiteral("\n") + what + QStringLiteral("\n") +
                                progressText(done, t, clock.elapsed()));
            if (cancelShown && state.load() != JobState::Running) {
                dialog.setCancelButton(nullptr);
                cancelShown = false;
            }
        };
        QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] {
            JobState running = JobState::Running;
            if (state.compare_exchange_strong(running, JobState::Cancelled))
                refresh();
        });
        QTimer refresher;
        QObject::connect(&refresher, &QTimer::timeout, &dialog, refresh);
        refresher.start(RefreshMs);
        refresh();
        dialog.show();
        if (!worker->isFinished())
            loop.exec();
        refresh = nullptr;
    }
    worker->wait();
    return result;
}

} // namespace sonavex
