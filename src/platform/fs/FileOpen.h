#pragma once

#include <QString>

class QFile;

namespace sonavex::platform {

// Opens `path` read-only into `file`, also where the name holds bytes that
// are not UTF-8 (QFile would open a different name). False when it cannot be
// opened; `file` then stays closed. Never waits: a FIFO opens at once and
// shows a size of 0.
bool openForReading(QFile &file, const QString &path);

// The size in bytes of the file at `path`, read by opening it; -1 when it
// cannot be opened for reading.
qint64 readableFileSize(const QString &path);

} // namespace sonavex::platform
