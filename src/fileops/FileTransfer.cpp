#include "fileops/FileTransfer.h"

#include "fileops/CopyTemporary.h"
#include "fileops/FileOpsLog.h"
#include "platform/fs/FileName.h"

#include <QByteArray>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace sonavex {

namespace {

constexpr qint64 PieceSize = 8 << 20;   // progress and cancel granularity
constexpr size_t BufferSize = 1 << 20;  // read/write fallback

class Fd {
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return m_fd; }
    // Closes now; false with errno when the close reports a late write error.
    bool close()
    {
        const int fd = std::exchange(m_fd, -1);
        return fd < 0 || ::close(fd) == 0;
    }
    void reset() { close(); }

private:
    int m_fd;
};

bool sameInode(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool isCaseChange(const QString &source, const QString &target)
{
    return platform::folderOf(source) == platform::folderOf(target) &&
           platform::nameOf(source).compare(platform::nameOf(target), Qt::CaseInsensitive) == 0;
}

// Renames `from` onto `to`; with Keep an existing `to` makes it fail with EEXIST.
int placeFile(const QByteArray &from, const QByteArray &to, ExistingTarget existing)
{
    if (existing == ExistingTarget::Replace)
        return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without the no-replace flag: a hard link fails on an existing name.
    if (::link(from.constData(), to.constData()) == 0)
        return ::unlink(from.constData()) == 0 ? 0 : errno;
    return errno;
}

bool writeAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        data += written;
        size -= size_t(written);
    }
    return true;
}

// Copies `total` bytes; the kernel copies within itself where it can.
TransferResult copyData(int in, int out, qint64 total, const TransferProgress &progress)
{
    qint64 done = 0;
    bool inKernel = true;
    std::unique_ptr<char[]> buffer;
    while (done < total) {
        const qint64 want = std::min(PieceSize, total - done);
        qint64 piece = 0;
        if (inKernel) {
            const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, size_t(want), 0);
            if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP ||
                          errno == EPERM)) {
                inKernel = false;
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return TransferResult::fromErrno(errno);
            piece = n;
        } else {
            if (!buffer)
                buffer = std::make_unique<char[]>(BufferSize);
            while (piece < want) {
                const ssize_t n = ::read(in, buffer.get(), size_t(std::min<qint64>(BufferSize, want - piece)));
                if (n < 0 && errno == EINTR)
                    continue;
                if (n < 0)
                    return TransferResult::fromErrno(errno);
                if (n == 0)
                    break;
                if (!writeAll(out, buffer.get(), size_t(n)))
                    return TransferResult::fromErrno(errno);
                piece += n;
            }
        }
        if (piece == 0)
            return TransferResult::failed(TransferFailure::SourceChanged); // shorter than it was
        done += piece;
        if (progress && !progress(done, total, TransferStage::Copying))
            return TransferResult::failed(TransferFailure::Cancelled);
    }
    return TransferResult::done();
}

TransferResult copyInto(const QString &source, const QString &target, const TransferProgress &progress,
                        ExistingTarget existing, bool durable)
{
    const QByteArray from = platform::encodeName(source);
    const QByteArray to = platform::encodeName(target);
    // O_NONBLOCK: opening a named pipe must not hang; it is refused below.
    Fd in(::open(from.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (in.get() < 0)
        return TransferResult::fromErrno(errno);
    struct stat st;
    if (::fstat(in.get(), &st) != 0)
        return TransferResult::fromErrno(errno);
    if (!S_ISREG(st.st_mode))
        return TransferResult::failed(TransferFailure::NotAFile);

    struct stat old;
    const bool targetExists = ::stat(to.constData(), &old) == 0;
    if (targetExists && sameInode(st, old))
        return TransferResult::failed(TransferFailure::SameFile);
    if (targetExists && S_ISDIR(old.st_mode))
        return TransferResult::failed(TransferFailure::TargetIsFolder);
    if (targetExists && existing == ExistingTarget::Keep)
        return TransferResult::fromErrno(EEXIST);
    ::posix_fadvise(in.get(), 0, 0, POSIX_FADV_SEQUENTIAL);

    // A copy into this folder that died left its temporary behind.
    CopyTemporary::removeStale(platform::encodeName(platform::folderOf(target)));
    // Whatever happens from here on, no partial file stays behind.
    CopyTemporary out(to);
    if (out.fd() < 0)
        return TransferResult::fromErrno(errno);

    TransferResult result = copyData(in.get(), out.fd(), st.st_size, progress);
    if (!result.succeeded())
        return result;
    struct stat now;
    if (::fstat(in.get(), &now) != 0)
        return TransferResult::fromErrno(errno);
    struct stat written;
    if (::fstat(out.fd(), &written) != 0)
        return TransferResult::fromErrno(errno);
    if (now.st_size != st.st_size || written.st_size != st.st_size)
        return TransferResult::failed(TransferFailure::SourceChanged);

    // Set-id bits only stay on a copy that keeps the source's owner, as with cp.
    mode_t mode = st.st_mode & 07777;
    if (st.st_uid != ::geteuid() || st.st_gid != ::getegid())
        mode &= ~mode_t(S_ISUID | S_ISGID);
    if (::fchmod(out.fd(), mode) != 0)
        qCDebug(lcFileOps) << "permissions not kept on" << target << errno;
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    if (::futimens(out.fd(), times) != 0)
        qCDebug(lcFileOps) << "times not kept on" << target << errno;
    if ((durable || targetExists) && ::fsync(out.fd()) != 0)
        return TransferResult::fromErrno(errno);
    if (!out.close())
        return TransferResult::fromErrno(errno);

    // The last moment to cancel: the old target is still as it was.
    if (progress && !progress(st.st_size, st.st_size, TransferStage::Replacing))
        return TransferResult::failed(TransferFailure::Cancelled);
    if (const int error = placeFile(out.path(), to, existing))
        return TransferResult::fromErrno(error);
    out.placed();
    return TransferResult::done();
}

} // namespace

TransferResult FileTransfer::copy(const QString &source, const QString &target, const TransferProgress &progress,
                                  ExistingTarget existing)
{
    return copyInto(source, target, progress, existing, false);
}

TransferResult FileTransfer::move(const QString &source, const QString &target, const TransferProgress &progress,
                                  ExistingTarget existing)
{
    const QByteArray from = platform::encodeName(source);
    const QByteArray to = platform::encodeName(target);
    struct stat st;
    if (::lstat(from.constData(), &st) != 0)
        return TransferResult::fromErrno(errno);
    const bool folder = S_ISDIR(st.st_mode);
    if (folder && existing == ExistingTarget::Replace)
        return TransferResult::failed(TransferFailure::NotAFile);
    // Both panes on one folder. A rename to the unchanged name does nothing.
    if (from == to)
        return existing == ExistingTarget::Keep ? TransferResult::done()
                                                : TransferResult::failed(TransferFailure::SameFile);
    struct stat old;
    if (::stat(to.constData(), &old) == 0) {
        // A rename onto another name of the same file would delete nothing
        // and report success; it is refused before anything happens. Only a
        // change of letter case on a file system that ignores case is a rename.
        struct stat followed;
        if (::stat(from.constData(), &followed) == 0 && sameInode(followed, old)) {
            if (existing == ExistingTarget::Keep && isCaseChange(source, target))
                return ::rename(from.constData(), to.constData()) == 0 ? TransferResult::done()
                                                                       : TransferResult::fromErrno(errno);
            return TransferResult::failed(TransferFailure::SameFile);
        }
        if (S_ISDIR(old.st_mode))
            return TransferResult::failed(TransferFailure::TargetIsFolder);
    }

    const int renamed = placeFile(from, to, existing);
    if (renamed != EXDEV || folder)
        return renamed == 0 ? TransferResult::done() : TransferResult::fromErrno(renamed);
    return moveByCopy(source, target, progress, existing);
}

TransferResult FileTransfer::moveByCopy(const QString &source, const QString &target, const TransferProgress &progress,
                                        ExistingTarget existing)
{
    const QByteArray from = platform::encodeName(source);
    const QByteArray to = platform::encodeName(target);
    struct stat st;
    if (::lstat(from.constData(), &st) != 0)
        return TransferResult::fromErrno(errno);
    // The source is deleted at the end: find out before copying whether it can be.
    const QString sourceFolder = platform::folderOf(source);
    if (::access(sourceFolder.isEmpty() ? "." : platform::encodeName(sourceFolder).constData(), W_OK) != 0)
        return TransferResult::fromErrno(errno);
    TransferResult copied = copyInto(source, target, progress, existing, true);
    if (!copied.succeeded())
        return copied;
    struct stat placed;
    if (::stat(to.constData(), &placed) != 0 || placed.st_size != st.st_size)
        return TransferResult::failed(TransferFailure::SourceNotDeleted, EIO);
    // Gone already (deleted by someone else meanwhile): the move has happened all the same.
    if (::unlink(from.constData()) != 0 && errno != ENOENT)
        return TransferResult::failed(TransferFailure::SourceNotDeleted, errno);
    return TransferResult::done();
}

bool FileTransfer::sameFile(const QString &a, const QString &b)
{
    struct stat sa, sb;
    return ::stat(platform::encodeName(a).constData(), &sa) == 0 &&
           ::stat(platform::encodeName(b).constData(), &sb) == 0 && sameInode(sa, sb);
}

} // namespace sonavex
