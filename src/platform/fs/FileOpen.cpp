#include "platform/fs/FileOpen.h"

#include "platform/fs/FileName.h"

#include <QFile>
#include <fcntl.h>
#include <unistd.h>

namespace sonavex::platform {

bool openForReading(QFile &file, const QString &path)
{
    const int fd = ::open(encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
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
