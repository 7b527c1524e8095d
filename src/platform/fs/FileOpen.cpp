#include "platform/fs/FileOpen.h"

#include "platform/fs/FileName.h"

#include <QFile>
#include <fcntl.h>
#include <unistd.h>

namespace sonavex::platform {

bool openForReading(QFile &file, const QString &path)
{
    // A FIFO without a writer would block the open for good: open without
    // waiting, then read as usual. Regular files do not see the difference.
    const int fd = ::open(encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

qint64 readableFileSize(const QString &path)
{
    QFile file;
    return openForReading(file, path) ? file.size() : -1;
}

} // namespace sonavex::platform
