#pragma once

#include "fileops/TransferResult.h"

#include <QString>
#include <functional>

namespace sonavex {

// Where a copy stands when it tells its progress.
enum class TransferStage {
    Copying,   // after each piece
    Replacing, // once, just before the copy takes the target's place
};

// Told the bytes copied so far and the total after each piece of a copy, and
// once more at Replacing; returning false cancels it. Past a true answer at
// Replacing the copy can no longer be cancelled. May be called from a worker
// thread.
using TransferProgress = std::function<bool(qint64 done, qint64 total, TransferStage stage)>;

// Whether an existing target may be replaced.
enum class ExistingTarget { Replace, Keep };

// Copies and moves one file without ever losing data. A copy is written to a
// hidden temporary file in the target's folder and renamed over the target
// only when it is complete, with the source's permissions and times: a full
// disk, a read error or a cancel leaves an existing target as it was and
// nothing partial behind. Paths are decoded names (platform::decodeName).
class FileTransfer {
public:
    // Durable copies are flushed to the disk before they take the target's
    // place (used when the source is deleted afterwards, and for replacing).
    static TransferResult copy(const QString &source, const QString &target, const TransferProgress &progress = {},
                               ExistingTarget existing = ExistingTarget::Replace);
    // Renames within one file system; across file systems moves by copy.
    // With Keep a folder is renamed too (within its file system only).
    static TransferResult move(const QString &source, const QString &target, const TransferProgress &progress = {},
                               ExistingTarget existing = ExistingTarget::Replace);
    // A move as across file systems: copies durably, checks the copy's size
    // and deletes the source only then. A source that is gone by then was
    // moved all the same.
    static TransferResult moveByCopy(const QString &source, const QString &target,
                                     const TransferProgress &progress = {},
                                     ExistingTarget existing = ExistingTarget::Replace);
    // Both names reach one file (the same name, a hard link, or a symbolic link).
    static bool sameFile(const QString &a, const QString &b);
};

} // namespace sonavex
