#pragma once

#include "fileops/TransferResult.h"

#include <QString>

class QWidget;

namespace sonavex {

struct Settings;
class TransferRunner;

// What a copy or move came to.
enum class CopyMoveOutcome {
    NoSource, // the source does not exist (or none was given): nothing asked, nothing reported
    Declined, // a question was answered with anything but OK
    Done,
    Failed,   // reported to the user, data untouched
};

// The questions and the transfer of one copy or move: the source file into a
// folder, asked as ConfirmDrag and ConfirmOverWrite say. A target that is
// write-protected is replaced only after the read-only question of delete,
// whatever those settings say. A failure is shown in a message that says why.
class CopyMoveCommand {
public:
    CopyMoveCommand(const Settings &settings, TransferRunner &runner, QWidget *window = nullptr)
        : m_settings(settings), m_runner(runner), m_window(window)
    {
    }

    CopyMoveOutcome run(const QString &source, const QString &folder, bool move);
    // The result of the last transfer that ran.
    const TransferResult &lastResult() const { return m_last; }

private:
    bool confirmed(const QString &source, const QString &target, bool move) const;
    bool replaceReadOnlyConfirmed(const QString &source, const QString &target) const;

    const Settings &m_settings;
    TransferRunner &m_runner;
    QWidget *m_window;
    TransferResult m_last;
};

} // namespace sonavex
