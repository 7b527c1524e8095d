#pragma once

#include <QString>

class QWidget;

namespace sonavex {

struct Settings;

// Asks as the desktop's trash would ("Do you want to move ... to the
// trash?", Yes the default), then moves the file there. True exactly when the
// file went to the trash; false for a missing file and for No.
bool DeleteToRecycleBin(const QString &path, QWidget *window);

// Asks whether the write-protected file at `path` is to go all the same
// ("... is READ-ONLY file. Do you still want to delete it?"); true on Yes.
bool confirmReadOnlyDelete(const QString &path, QWidget *window);

// The questions and the deletion of one file or folder, to the trash or
// outright, as DeleteConfirm and DelToRecycle say. A folder goes with
// everything in it, after the same questions as a file.
class DeleteCommand {
public:
    enum class Outcome { Declined, Finished };

    DeleteCommand(const Settings &settings, QWidget *window) : m_settings(settings), m_window(window) {}

    // Declined when a question of the program was answered No: nothing changed
    // and the list is not re-read. A failed outright delete leaves its error
    // in `statusText`; a failed move to the trash says so in a message.
    Outcome run(const QString &path, QString &statusText);

private:
    const Settings &m_settings;
    QWidget *m_window;
};

} // namespace sonavex
