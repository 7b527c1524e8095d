#pragma once

// Small files with exact byte names for the file command tests.

#include "platform/fs/FileName.h"

#include <QByteArray>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sonavex::testing {

// "bété.wav" in Latin-1: a name that is not UTF-8.
inline const QString LatinName = platform::decodeName("b\xE9t\xE9.wav");

inline bool writeFile(const QString &path, const QByteArray &content, mode_t mode = 0644)
{
    const int fd = ::open(platform::encodeName(path).constData(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, mode);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, content.constData(), size_t(content.size())) == content.size();
    return ::close(fd) == 0 && ok;
}

// The content, or "<missing>".
inline QByteArray readFile(const QString &path)
{
    const int fd = ::open(platform::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return "<missing>";
    QByteArray content;
    char buffer[65536];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        content.append(buffer, n);
    ::close(fd);
    return content;
}

// Removes a folder and everything in it by the names' bytes (QDir cannot
// reach names that are not UTF-8).
inline void removeTree(const QString &folder)
{
    ::nftw(
        platform::encodeName(folder).constData(),
        [](const char *path, const struct stat *, int, struct FTW *) {
            ::remove(path);
            return 0;
        },
        16, FTW_DEPTH | FTW_PHYS);
}

// A temporary folder that removeTree() takes away.
struct ScratchDir {
    QTemporaryDir dir;
    explicit ScratchDir(const QString &pattern = QString())
        : dir(pattern.isEmpty() ? QDir::tempPath() + "/sonavex-test-XXXXXX" : pattern)
    {
        dir.setAutoRemove(false);
    }
    ~ScratchDir()
    {
        if (dir.isValid())
            removeTree(dir.path());
    }
    bool isValid() const { return dir.isValid(); }
    QString path() const { return dir.path(); }
};

// Every name in a folder (hidden ones too), sorted.
inline QStringList namesIn(const QString &folder)
{
    QStringList names;
    if (DIR *dir = ::opendir(platform::encodeName(folder).constData())) {
        while (const dirent *entry = ::readdir(dir)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                names << platform::decodeName(name);
        }
        ::closedir(dir);
    }
    names.sort();
    return names;
}

inline dev_t deviceOf(const QString &path)
{
    struct stat st;
    return ::stat(platform::encodeName(path).constData(), &st) == 0 ? st.st_dev : 0;
}

// A small tmpfs of our own: read-only stands in for "no permission" (the
// tests run as root, which passes every permission check).
struct ScratchMount {
    QString path;
    bool mounted = false;

    explicit ScratchMount(const QString &where) : path(where)
    {
        QDir().mkpath(path);
        mounted = ::mount("sonavex-test", platform::encodeName(path).constData(), "tmpfs", 0, "size=1m") == 0;
    }
    bool makeReadOnly()
    {
        return ::mount(nullptr, platform::encodeName(path).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) ==
               0;
    }
    ~ScratchMount()
    {
        if (mounted)
            ::umount2(platform::encodeName(path).constData(), MNT_DETACH);
    }
};

// Takes the write right of a folder away for its lifetime (for everyone but
// root), so that nothing can be made or removed in it.
struct LockedFolder {
    QByteArray path;
    explicit LockedFolder(const QString &folder) : path(platform::encodeName(folder))
    {
        ::chmod(path.constData(), 0555);
    }
    ~LockedFolder() { ::chmod(path.constData(), 0755); }
};

} // namespace sonavex::testing
