#include "platform/fs/Trash.h"

#include "platform/PlatformLog.h"
#include "platform/fs/DriveTable.h"
#include "platform/fs/FileName.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sonavex::platform {

namespace {

// The user's data folder ($XDG_DATA_HOME), made when missing.
QByteArray dataHome()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QDir().mkpath(folder);
    return encodeName(folder);
}

bool isOwnFolder(const QByteArray &path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid();
}

// A folder of ours (made 0700 when missing); false when it is not one.
bool ensureFolder(const QByteArray &path)
{
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    return isOwnFolder(path);
}

// The top folder of the mount that holds `path` (whose device is `device`).
QByteArray mountTop(const QByteArray &path, dev_t device)
{
    QByteArray top = path;
    while (top.size() > 1) {
        const qsizetype slash = top.lastIndexOf('/');
        const QByteArray parent = slash <= 0 ? QByteArray("/") : top.left(slash);
        struct stat st;
        if (::stat(parent.constData(), &st) != 0 || st.st_dev != device)
            break;
        top = parent;
    }
    return top;
}

struct TrashPlace {
    QByteArray folder;  // holds files/ and info/
    QByteArray pathKey; // the Path value before escaping
};

// Chooses the trash folder for a file in the order the freedesktop trash rules give.
bool trashPlaceFor(const QByteArray &file, const struct stat &st, TrashPlace &place)
{
    const QByteArray home = dataHome();
    struct stat homeSt;
    if (::stat(home.constData(), &homeSt) == 0 && homeSt.st_dev == st.st_dev) {
        place = {home + "/Trash", file};
        return ensureFolder(place.folder);
    }
    const QByteArray top = mountTop(file.left(file.lastIndexOf('/')), st.st_dev);
    const QByteArray relative = file.mid(top == "/" ? 1 : top.size() + 1);
    const QByteArray uid = QByteArray::number(::getuid());
    // An administrator's shared $top/.Trash (a sticky folder, not a link) first.
    struct stat shared;
    const QByteArray sharedTrash = top + "/.Trash";
    if (::lstat(sharedTrash.constData(), &shared) == 0 && S_ISDIR(shared.st_mode) && (shared.st_mode & S_ISVTX)) {
        place = {sharedTrash + "/" + uid, relative};
        if (ensureFolder(place.folder))
            return true;
    }
    place = {(top == "/" ? QByteArray() : top) + "/.Trash-" + uid, relative};
    return ensureFolder(place.folder);
}

// Writes the trash entry ourselves: reserve the .trashinfo name, then move.
bool writeTrashEntry(const QString &path, QString *inTrash)
{
    const QByteArray file = encodeName(QDir::isAbsolutePath(path) ? path : joinPath(currentFolder(), path));
    struct stat st;
    if (::lstat(file.constData(), &st) != 0)
        return false;
    TrashPlace place;
    if (!trashPlaceFor(file, st, place) || !ensureFolder(place.folder + "/files") ||
        !ensureFolder(place.folder + "/info")) {
        qCDebug(lcPlatform) << "no trash folder for" << path << errno;
        return false;
    }
    const QByteArray name = file.mid(file.lastIndexOf('/') + 1);
    const QByteArray info = "[Trash Info]\nPath=" + place.pathKey.toPercentEncoding("/") + "\nDeletionDate=" +
                            QDateTime::currentDateTime().toString(Qt::ISODate).left(19).toLatin1() + "\n";
    for (int n = 1; n < 10000; ++n) {
        const QByteArray entry = n == 1 ? name : name + "." + QByteArray::number(n);
        const QByteArray infoPath = place.folder + "/info/" + entry + ".trashinfo";
        const QByteArray target = place.folder + "/files/" + entry;
        const int fd = ::open(infoPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return false;
        const bool written = ::write(fd, info.constData(), size_t(info.size())) == info.size();
        if (::close(fd) != 0 || !written) {
            ::unlink(infoPath.constData());
            return false;
        }
        struct stat taken;
        if (::lstat(target.constData(), &taken) == 0) {
            ::unlink(infoPath.constData());
            continue;
        }
        if (::rename(file.constData(), target.constData()) != 0) {
            qCDebug(lcPlatform) << "could not trash" << path << errno;
            ::unlink(infoPath.constData());
            return false;
        }
        if (inTrash)
            *inTrash = decodeName(target);
        return true;
    }
    return false;
}

// Qt 6.4 writes the Path line without escaping: a '%' would read back as an
// escape and a line break would end the line, so such names get our entry too.
bool qtWritesPathWrongly(const QString &path)
{
    return path.contains(u'%') || path.contains(u'\n') || path.contains(u'\r');
}

} // namespace

bool moveToTrash(const QString &path, QString *inTrash)
{
    if (hasEscapedBytes(path) || qtWritesPathWrongly(path))
        return writeTrashEntry(path, inTrash);
    // Qt 6.4 moves the file into ./files of the current folder (and reports
    // success) when the data folder does not exist yet: make it first.
    dataHome();
    QString where;
    if (!QFile::moveToTrash(path, &where))
        return false;
    if (!QDir::isAbsolutePath(where)) {
        qCDebug(lcPlatform) << "trash went astray to" << where << "; putting back" << path;
        QFile::rename(QDir::current().absoluteFilePath(where), path);
        return false;
    }
    if (inTrash)
        *inTrash = where;
    return true;
}

} // namespace sonavex::platform
