#include "search/FindFile.h"

#include "search/FolderSearch.h"

#include <QScopedValueRollback>
#include <QTimerEvent>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace sonavex {

namespace {
// Folders the worker may list before the owner has taken them: enough to
// take many per wake-up, few enough that a stop wastes little reading.
constexpr size_t ReadAhead = 64;
// While a walk runs the owner takes what is ready this often, so the count on
// screen moves steadily without a wake-up per folder. The worker wakes it
// sooner only when half the read-ahead is waiting, and at the end.
constexpr int TakeIntervalMs = 20;
} // namespace

// One search, shared by its worker and the owner.
struct TFindFile::Run {
    std::mutex mutex;
    std::condition_variable roomFreed;
    std::deque<QStringList> ready; // listed, not yet taken
    bool stop = false;             // the owner wants no more folders
    bool walkDone = false;         // no more folders come
    bool wakePending = false;      // a drain is on its way to the owner
    std::atomic<bool> exited = false;

    void requestStop()
    {
        {
            std::lock_guard lock(mutex);
            stop = true;
            ready.clear();
        }
        roomFreed.notify_all();
    }
};

TFindFile::TFindFile(QObject *parent) : QObject(parent) {}

TFindFile::~TFindFile()
{
    for (Worker &worker : m_workers) {
        worker.run->requestStop();
        worker.thread.join();
    }
}

void TFindFile::joinExitedWorkers()
{
    std::erase_if(m_workers, [](Worker &worker) {
        if (!worker.run->exited)
            return false;
        worker.thread.join();
        return true;
    });
}

void TFindFile::Execute()
{
    Cancel();
    joinExitedWorkers();
    m_files.clear();
    if (BeforeExecute)
        BeforeExecute();
    auto run = std::make_shared<Run>();
    m_run = run;
    m_takeTimer.start(TakeIntervalMs, this);
    m_workers.push_back({std::thread([this, run, directory = Directory, filter = Filter, recurse = Recurse] {
                             walk(run, directory, filter, recurse);
                         }),
                         run});
}

void TFindFile::walk(const std::shared_ptr<Run> &run, const QString &directory, const QString &filter, bool recurse)
{
    walkFolders(directory, filter, recurse, [&](const QStringList &found) {
        {
            std::unique_lock lock(run->mutex);
            run->roomFreed.wait(lock, [&] { return run->stop || run->ready.size() < ReadAhead; });
            if (run->stop)
                return false;
            run->ready.push_back(found);
            if (run->ready.size() < ReadAhead / 2)
                return true;
        }
        wake(run);
        return true;
    });
    {
        std::lock_guard lock(run->mutex);
        run->walkDone = true;
    }
    wake(run);
    run->exited = true;
}

void TFindFile::wake(const std::shared_ptr<Run> &run)
{
    {
        std::lock_guard lock(run->mutex);
        if (run->wakePending)
            return;
        run->wakePending = true;
    }
    QMetaObject::invokeMethod(this, [this, run] { drain(run); }, Qt::QueuedConnection);
}

void TFindFile::drain(const std::shared_ptr<Run> &run)
{
    // News of a stopped search, or a callback that runs the event loop.
    if (run != m_run || m_draining)
        return;
    const QScopedValueRollback draining(m_draining, true);
    for (;;) {
        std::deque<QStringList> batch;
        bool done = false;
        {
            std::lock_guard lock(run->mutex);
            batch.swap(run->ready);
            done = run->walkDone;
            run->wakePending = false;
        }
        run->roomFreed.notify_all();
        if (batch.empty() && !done)
            return;
        for (const QStringList &found : batch) {
            m_files.append(found);
            bool canceled = false;
            if (OnProcess)
                OnProcess(found, canceled);
            // OnProcess may have ended this walk itself (Cancel, a new Execute).
            if (run != m_run)
                return;
            if (canceled) {
                Cancel();
                return;
            }
        }
        if (done) {
            finish();
            return;
        }
    }
}

void TFindFile::Cancel()
{
    if (m_run) {
        m_run->requestStop();
        finish();
    }
}

void TFindFile::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_takeTimer.timerId())
        return QObject::timerEvent(event);
    // A copy: what drain calls may end this run and drop m_run.
    if (const std::shared_ptr<Run> run = m_run)
        drain(run);
}

void TFindFile::finish()
{
    m_takeTimer.stop();
    m_run.reset();
    if (AfterExecute)
        AfterExecute();
}

} // namespace sonavex
