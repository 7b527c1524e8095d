#pragma once

#include <QObject>
#include <QStringList>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace sonavex {

// The file search: masks, a start folder and whether to go down the tree.
// Execute walks on a worker thread, so listing a huge folder never blocks the
// caller's event loop. After each folder the worker hands that folder's found
// entries to this object's thread and waits for the answer: OnProcess runs
// there, adds nothing to a race, and its Canceled ends the walk before the
// next folder. Every callback runs on the thread that owns this object.
class TFindFile : public QObject {
    Q_OBJECT
public:
    explicit TFindFile(QObject *parent = nullptr);
    // Ends a running walk after its current folder and waits for the worker.
    ~TFindFile() override;

    bool Recurse = false;
    QString Directory;
    QString Filter = QStringLiteral("*.*");

    // After BeforeExecute: Files already holds `folderFound` at its end.
    std::function<void(const QStringList &folderFound, bool &Canceled)> OnProcess;
    std::function<void()> BeforeExecute;
    std::function<void()> AfterExecute;

    // The found entries as full paths, in the order found.
    const QStringList &Files() const { return m_files; }
    void setFiles(const QStringList &files) { m_files = files; }

    // Clears Files, raises BeforeExecute and starts the walk; returns at once.
    // AfterExecute follows from the event loop, also after a cancelled walk.
    // Ignored while a walk runs.
    void Execute();
    bool running() const { return m_running; }

private:
    void takeFolder(const QStringList &found);
    void finish();
    void joinWorker();

    QStringList m_files;
    bool m_running = false;

    // The answer the worker waits for after each folder.
    enum class Answer { Pending, GoOn, Stop };
    std::mutex m_mutex;
    std::condition_variable m_answered;
    Answer m_answer = Answer::Pending;
    std::thread m_worker;
};

} // namespace sonavex
