#pragma once

#include "fileops/FileTransfer.h"

#include <QString>
#include <functional>

namespace sonavex {

// Runs a copy or move. The program's runner shows progress while it takes
// long; tests run the job in place.
class TransferRunner {
public:
    using Job = std::function<TransferResult(const TransferProgress &progress)>;
    virtual ~TransferRunner() = default;
    // `title` names the operation in a progress window ("Copy file"),
    // `what` the file and where it goes ("a.wav -> /music").
    virtual TransferResult run(const QString &title, const QString &what, const Job &job) = 0;
};

// Runs the job on the calling thread, without a window.
class DirectRunner : public TransferRunner {
public:
    TransferResult run(const QString &, const QString &, const Job &job) override { return job(m_progress); }
    // What the job is told after each piece (tests cancel through it).
    void setProgress(TransferProgress progress) { m_progress = std::move(progress); }

private:
    TransferProgress m_progress;
};

} // namespace sonavex
