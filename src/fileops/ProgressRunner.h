#pragma once

#include "fileops/TransferRunner.h"

class QWidget;

namespace sonavex {

// Runs a copy or move on a worker thread while the main thread's event loop
// goes on (repaints, play run, timers). User input waits until the job has
// taken longer than a moment; then a window-modal progress dialog names the
// file and its target and shows bytes, rate and time left. It offers Cancel
// (and takes closing it or Escape as Cancel) until the copy is about to take
// the target's place; from then on it shows no Cancel and stays until the
// job ends.
class ProgressRunner : public TransferRunner {
public:
    explicit ProgressRunner(QWidget *window) : m_window(window) {}

    TransferResult run(const QString &title, const QString &what, const Job &job) override;
    // How long a job runs before the dialog appears.
    void setShowDelay(int milliseconds) { m_showDelay = milliseconds; }

private:
    QWidget *m_window;
    int m_showDelay = 400;
};

// "12.5 MB of 1.0 GB (85.2 MB/s, 11 s left)"
QString progressText(qint64 done, qint64 total, qint64 elapsedMs);

} // namespace sonavex
