#pragma once

// Small folder trees made at test time.

#include "platform/fs/FileName.h"

#include <QDir>
#include <QStringList>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

namespace sonavex::testing {

// Creates each path below `root`; a path ending in "/" is a folder.
inline void makeTree(const QString &root, const QStringList &paths)
{
    for (const QString &path : paths) {
        const QString full = root + u'/' + path;
        if (path.endsWith(u'/')) {
            QDir().mkpath(full);
            continue;
        }
        QDir().mkpath(platform::folderOf(full));
        const int fd = ::open(platform::encodeName(full).constData(), O_CREAT | O_WRONLY, 0644);
        QVERIFY2(fd >= 0, qPrintable(full));
        ::close(fd);
    }
}

// The paths with the root taken off, for short comparisons.
inline QStringList relative(const QString &root, const QStringList &paths)
{
    QStringList out;
    for (const QString &path : paths)
        out << (path.startsWith(root + u'/') ? path.mid(root.size() + 1) : path);
    return out;
}

} // namespace sonavex::testing
