#pragma once

#include "fileops/TransferResult.h"

#include <QString>
#include <functional>

namespace sonavex {

// Told the bytes copied so far and the total after each piece of a copy;
// returning false cancels it. May be called from a worker thread.
using TransferProgress = std::function<bool(qint64 done, qint64 total)>;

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
    // Renames within one file system; across file systems copies, checks the
    // copy's size and deletes the source only then.
    static TransferResult move(const QString &source, const QString &target, const TransferProgress &progress = {},
                               ExistingTarget existing = ExistingTarget::Replace);
    // Both names reach one file (the same name, a hard link, or a symbolic link).
    static bool sameFile(const QString &a, const QString &b);
};

} // namespace sonavex
