#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace sonavex::platform {

// File names are bytes on Linux. Names that are valid UTF-8 become ordinary
// text; every byte that is not part of a valid UTF-8 sequence becomes the
// lone surrogate U+DC80..U+DCFF, so encodeName() gives back the exact bytes.
// QFile::decodeName would turn such bytes into U+FFFD and lose the name, so
// paths that may hold such names must reach the system through encodeName().
QString decodeName(QByteArrayView bytes);
QByteArray encodeName(const QString &name);

// True when `name` holds bytes that are not UTF-8: Qt's own file classes
// (QFile, QDir, QFileInfo, QUrl::fromLocalFile) cannot reach such a name and
// would reach a different one; use encodeName() with the system calls, or refuse.
bool hasEscapedBytes(const QString &name);

// The name as shown to the user: escaped bytes appear as U+FFFD.
QString displayName(const QString &name);

// A folder joined with a name by "/", without a second "/" when the folder
// already ends in one. An absolute name stays as it is.
QString joinPath(const QString &folder, const QString &name);

// The folder part of a path ("/a/b.wav" gives "/a", "/b.wav" gives "/") and
// the name part ("b.wav").
QString folderOf(const QString &path);
QString nameOf(const QString &path);

} // namespace sonavex::platform
