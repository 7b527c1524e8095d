#pragma once

#include <QByteArray>

namespace sonavex {

// The hidden file a copy grows in beside its target. The copy holds a lock
// on it for as long as it lives, so a temporary nobody holds was left by a
// copy that died (killed, crashed, the power cut) and may be removed.
class CopyTemporary {
public:
    // Makes the temporary for `target` (encoded name) and locks it; fd() < 0
    // with errno set when it cannot be made.
    explicit CopyTemporary(const QByteArray &target);
    // Removes the file unless it has taken its target's place, then lets go of the lock.
    ~CopyTemporary();
    CopyTemporary(const CopyTemporary &) = delete;
    CopyTemporary &operator=(const CopyTemporary &) = delete;

    int fd() const { return m_fd; }
    const QByteArray &path() const { return m_path; }
    // Closes the file for writing (the lock stays); false with errno when the
    // close reports a late write error.
    bool close();
    // The file now stands under another name: it is no longer removed.
    void placed() { m_placed = true; }

    // Removes the temporaries in `folder` (encoded name) that no live copy holds.
    static void removeStale(const QByteArray &folder);

private:
    QByteArray m_path;
    int m_fd = -1;
    int m_lock = -1; // a second handle on the file, holding its lock past close()
    bool m_made = false;
    bool m_placed = false;
};

} // namespace sonavex
