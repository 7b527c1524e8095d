#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace sonavex {

// The file search: masks, a start folder and whether to go down the tree.
// Execute walks on a worker thread, so listing a huge folder never blocks the
// caller's event loop. The worker hands each folder's found entries to this
// object's thread, which takes them in batches and goes through them folder
// by folder: OnProcess runs after each, and its Canceled ends the search
// right there, before the next folder counts. The worker may list a few
// folders ahead; what it read beyond the end is dropped. Every callback runs
// on the thread that owns this object.
class TFindFile : public QObject {
    Q_OBJECT
public:
    explicit TFindFile(QObject *parent = nullptr);
    // Ends a running walk and waits for the workers.
    ~TFindFile() override;

    bool Recurse = false;
    QString Directory;
    QString Filter = QStringLiteral("*.*");

    // After each folder; Files already holds `folderFound` at its end.
    std::function<void(const QStringList &folderFound, bool &Canceled)> OnProcess;
    std::function<void()> BeforeExecute;
    std::function<void()> AfterExecute;

    // The found entries as full paths, in the order found.
    const QStringList &Files() const { return m_files; }
    void setFiles(const QStringList &files) { m_files = files; }

    // Clears Files, raises BeforeExecute and starts the walk; returns at once.
    // AfterExecute follows from the event loop, also after a cancelled walk.
    // A walk still running is ended first, so no folder of it reaches Files.
    void Execute();
    bool running() const { return m_run != nullptr; }
    // Ends the running walk here and now, as a Canceled from OnProcess
    // would: what it has not handed over yet is dropped, and AfterExecute
    // runs before this returns. Does nothing when no walk runs.
    void Cancel();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    struct Run;
    struct Worker {
        std::thread thread;
        std::shared_ptr<Run> run;
    };

    void walk(const std::shared_ptr<Run> &run, const QString &directory, const QString &filter, bool recurse);
    void wake(const std::shared_ptr<Run> &run);
    void drain(const std::shared_ptr<Run> &run);
    void finish();
    void joinExitedWorkers();

    QStringList m_files;
    std::shared_ptr<Run> m_run;
    std::vector<Worker> m_workers;
    QBasicTimer m_takeTimer;
    bool m_draining = false;
};

} // namespace sonavex
