// Copies one large file (1 GiB unless a size in MiB is given) with the
// program's copy and with cp, alternating, each to a target that does not
// exist yet and from a source dropped from the page cache first. Prints the
// median of each and their ratio.
//
// Usage: bench_copy [size in MiB] [folder]

#include "Median.h"
#include "fileops/FileTransfer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace sonavex;

namespace {

constexpr int Rounds = 3;

bool makeSource(const QString &path, qint64 bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    QByteArray block(1 << 20, 0);
    for (qsizetype i = 0; i < block.size(); ++i)
        block[i] = char(i * 131 + 7);
    bool ok = true;
    for (qint64 done = 0; ok && done < bytes; done += block.size())
        ok = ::write(fd, block.constData(), size_t(block.size())) == block.size();
    ok = ::fsync(fd) == 0 && ok;
    return ::close(fd) == 0 && ok;
}

// Writes the last copy out and drops both files from the page cache, so
// every round starts cold and pays for its own writing.
void settle(const QString &source, const QString &target)
{
    for (const QString &path : {source, target}) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        if (fd < 0)
            continue;
        ::fdatasync(fd);
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
}

// The time to reach the disk counts for both.
bool flushed(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    const bool ok = fd >= 0 && ::fdatasync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const qint64 mib = argc > 1 ? QByteArray(argv[1]).toLongLong() : 1024;
    QTemporaryDir tmp(argc > 2 ? QString::fromLocal8Bit(argv[2]) + "/bench_copy-XXXXXX"
                               : QDir::currentPath() + "/bench_copy-XXXXXX");
    if (!tmp.isValid() || mib <= 0) {
        std::fprintf(stderr, "bench_copy: no scratch folder\n");
        return 1;
    }
    const QString source = tmp.path() + "/source.bin";
    const QString target = tmp.path() + "/target.bin";
    if (!makeSource(source, mib << 20)) {
        std::fprintf(stderr, "bench_copy: cannot write %lld MiB\n", mib);
        return 1;
    }

    QList<double> ours, cp;
    for (int round = 0; round < Rounds; ++round) {
        for (const bool baseline : {true, false}) {
            QFile::remove(target);
            settle(source, target);
            QElapsedTimer clock;
            clock.start();
            const bool copied = baseline ? QProcess::execute(QStringLiteral("cp"), {source, target}) == 0
                                         : FileTransfer::copy(source, target).succeeded();
            const bool ok = copied && flushed(target);
            if (!ok) {
                std::fprintf(stderr, "bench_copy: a copy failed\n");
                return 1;
            }
            (baseline ? cp : ours).append(clock.nsecsElapsed() / 1e9);
        }
    }
    const double a = median(ours), b = median(cp);
    std::printf("copy of %lld MiB to a new target (median of %d, to the disk):\n", mib, Rounds);
    std::printf("  cp            %7.3f s  %7.1f MiB/s\n", b, mib / b);
    std::printf("  FileTransfer  %7.3f s  %7.1f MiB/s\n", a, mib / a);
    std::printf("  ratio         %7.2f x cp\n", a / b);
    return 0;
}
