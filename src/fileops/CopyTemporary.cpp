#include "fileops/CopyTemporary.h"

#include "fileops/FileOpsLog.h"

#include <QScopeGuard>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace sonavex {

namespace {

constexpr qsizetype NameKeep = 200; // bytes of the target's name kept in the temporary's name
constexpr char Marker[] = ".sonavex-";
constexpr qsizetype UniqueLength = 6; // the XXXXXX of mkostemp

QByteArray nameOf(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

bool isTemporaryName(const QByteArray &name)
{
    const qsizetype marker = name.size() - UniqueLength - qsizetype(sizeof Marker - 1);
    return name.startsWith('.') && marker > 0 && name.mid(marker, sizeof Marker - 1) == Marker;
}

} // namespace

CopyTemporary::CopyTemporary(const QByteArray &target)
    : m_path(folderOf(target) + "/." + nameOf(target).left(NameKeep) + Marker + QByteArray(UniqueLength, 'X'))
{
    m_fd = ::mkostemp(m_path.data(), O_CLOEXEC);
    m_made = m_fd >= 0;
    if (!m_made)
        return;
    // A second handle on the same open file keeps the lock once the copy
    // closes its own; it goes only with this object.
    m_lock = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
    if (m_lock < 0 || ::flock(m_lock, LOCK_EX | LOCK_NB) != 0)
        qCDebug(lcFileOps) << "temporary not locked" << m_path << errno;
}

CopyTemporary::~CopyTemporary()
{
    if (m_made && !m_placed)
        ::unlink(m_path.constData());
    close();
    if (m_lock >= 0)
        ::close(m_lock);
}

bool CopyTemporary::close()
{
    const int fd = std::exchange(m_fd, -1);
    return fd < 0 || ::close(fd) == 0;
}

void CopyTemporary::removeStale(const QByteArray &folder)
{
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return;
    const auto closeDir = qScopeGuard([dir] { ::closedir(dir); });
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (!isTemporaryName(name))
            continue;
        const int fd = ::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        const auto closeFile = qScopeGuard([fd] { ::close(fd); });
        // Held: a copy is writing it. Otherwise the name must still be this
        // very file, not one a new copy has just made under it.
        struct stat held, named;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode) ||
            ::fstatat(::dirfd(dir), entry->d_name, &named, AT_SYMLINK_NOFOLLOW) != 0 ||
            held.st_dev != named.st_dev || held.st_ino != named.st_ino)
            continue;
        if (::unlinkat(::dirfd(dir), entry->d_name, 0) == 0)
            qCDebug(lcFileOps) << "removed the temporary of a copy that did not end" << folder + '/' + name;
    }
}

} // namespace sonavex
