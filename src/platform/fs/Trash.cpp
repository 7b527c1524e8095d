#include "platform/fs/Trash.h"

#include "platform/PlatformLog.h"
#include "platform/fs/DriveTable.h"
#include "platform/fs/FileName.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sonavex::platform {

namespace {

const QByteArray InfoSuffix = ".trashinfo";
// An extension this long or shorter stays on a shortened name.
constexpr qsizetype KeptExtension = 16;

// The user's data folder ($XDG_DATA_HOME), made when missing.
QByteArray dataHome()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QDir().mkpath(folder);
    return encodeName(folder);
}

std::optional<dev_t> statDevice(const QByteArray &path)
{
    struct stat st;
    if (::stat(path.constData(), &st) != 0)
        return std::nullopt;
    return st.st_dev;
}

// A folder of ours, not a link (made 0700 when missing); false when it is not one.
bool ensureFolder(const QByteArray &path)
{
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st;
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid();
}

QByteArray parentOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

// The top folder of the mount that holds `folder` (a real path on `device`).
QByteArray mountTop(const QByteArray &folder, dev_t device, const DeviceOf &deviceOf)
{
    QByteArray top = folder;
    while (top != "/") {
        const QByteArray parent = parentOf(top);
        if (deviceOf(parent) != device)
            break;
        top = parent;
    }
    return top;
}

struct TrashPlace {
    QByteArray folder;  // holds files/ and info/
    QByteArray pathKey; // the Path value before escaping
};

// Chooses the trash folder for `file` (its folder a real path) in the order
// the freedesktop trash rules give.
bool trashPlaceFor(const QByteArray &file, dev_t device, const DeviceOf &deviceOf, TrashPlace &place)
{
    const QByteArray home = dataHome();
    if (deviceOf(home) == device) {
        place = {home + "/Trash", file};
        return ensureFolder(place.folder);
    }
    const QByteArray top = mountTop(parentOf(file), device, deviceOf);
    const QByteArray relative = file.mid(top == "/" ? 1 : top.size() + 1);
    const QByteArray uid = QByteArray::number(::getuid());
    // An administrator's shared $top/.Trash (a sticky folder, not a link) first;
    // the user's folder in it must be the user's own folder, not a link.
    struct stat shared;
    const QByteArray sharedTrash = (top == "/" ? QByteArray() : top) + "/.Trash";
    if (::lstat(sharedTrash.constData(), &shared) == 0 && S_ISDIR(shared.st_mode) && (shared.st_mode & S_ISVTX)) {
        place = {sharedTrash + "/" + uid, relative};
        if (ensureFolder(place.folder))
            return true;
        qCDebug(lcPlatform) << "not a trash folder of ours:" << place.folder;
    }
    place = {(top == "/" ? QByteArray() : top) + "/.Trash-" + uid, relative};
    return ensureFolder(place.folder);
}

// The longest name an entry of `trash` may have: its info file adds ".trashinfo".
qsizetype nameBudget(const QByteArray &trash)
{
    const auto limit = [](const QByteArray &folder) {
        const long max = ::pathconf(folder.constData(), _PC_NAME_MAX);
        return max > 0 ? qsizetype(max) : qsizetype(NAME_MAX);
    };
    return std::min(limit(trash + "/files"), limit(trash + "/info") - InfoSuffix.size());
}

// The first `size` bytes of `bytes`, cut before a UTF-8 character rather
// than inside one (bytes that are not UTF-8 are cut anywhere).
QByteArray cutBeforeCharacter(const QByteArray &bytes, qsizetype size)
{
    const qsizetype at = std::clamp<qsizetype>(size, 0, bytes.size());
    const auto continuation = [&](qsizetype i) { return i > 0 && i < bytes.size() && (uchar(bytes[i]) & 0xC0) == 0x80; };
    qsizetype cut = at;
    while (continuation(cut) && at - cut < 3) // at most three continuation bytes
        --cut;
    return bytes.left(continuation(cut) ? at : cut);
}

// The name of the entry in the trash on the attempt `n` (1 first): the name,
// then "name.2", "name.3"...; a name that does not fit is cut and marked
// with "~" (and the number) before a short extension: "Long nam~2.wav".
QByteArray entryName(const QByteArray &name, int n, qsizetype budget)
{
    const QByteArray number = n == 1 ? QByteArray() : QByteArray::number(n);
    if (name.size() + (n == 1 ? 0 : 1 + number.size()) <= budget)
        return n == 1 ? name : name + "." + number;
    const qsizetype dot = name.lastIndexOf('.');
    const QByteArray extension =
        dot > 0 && name.size() - dot <= KeptExtension ? name.mid(dot) : QByteArray();
    const QByteArray mark = "~" + number;
    const QByteArray stem = name.left(name.size() - extension.size());
    return cutBeforeCharacter(stem, budget - mark.size() - extension.size()) + mark + extension;
}

// The absolute path with its folder's links resolved; the last name stays.
QByteArray realPathOf(const QString &path)
{
    const QByteArray file = encodeName(QDir::isAbsolutePath(path) ? path : joinPath(currentFolder(), path));
    const QByteArray name = file.mid(file.lastIndexOf('/') + 1);
    if (name.isEmpty() || name == "." || name == "..")
        return {};
    char *real = ::realpath(parentOf(file).constData(), nullptr);
    if (!real)
        return {};
    QByteArray folder(real);
    std::free(real);
    return (folder == "/" ? QByteArray() : folder) + "/" + name;
}

} // namespace

bool moveToTrash(const QString &path, QString *inTrash)
{
    return moveToTrash(path, inTrash, statDevice);
}

// Reserves the .trashinfo name first (a new file, never an existing one),
// then moves the entry to the files/ name of the same stem.
bool moveToTrash(const QString &path, QString *inTrash, const DeviceOf &deviceOf)
{
    const QByteArray file = realPathOf(path);
    struct stat st;
    if (file.isEmpty() || ::lstat(file.constData(), &st) != 0)
        return false;
    const std::optional<dev_t> device = deviceOf(parentOf(file));
    TrashPlace place;
    if (!device || !trashPlaceFor(file, *device, deviceOf, place) || !ensureFolder(place.folder + "/files") ||
        !ensureFolder(place.folder + "/info")) {
        qCDebug(lcPlatform) << "no trash folder for" << path << errno;
        return false;
    }
    const QByteArray name = file.mid(file.lastIndexOf('/') + 1);
    const qsizetype budget = nameBudget(place.folder);
    const QByteArray info = "[Trash Info]\nPath=" + place.pathKey.toPercentEncoding("/") + "\nDeletionDate=" +
                            QDateTime::currentDateTime().toString(Qt::ISODate).left(19).toLatin1() + "\n";
    for (int n = 1; n <= TrashNameAttempts; ++n) {
        const QByteArray entry = entryName(name, n, budget);
        const QByteArray infoPath = place.folder + "/info/" + entry + InfoSuffix;
        const QByteArray target = place.folder + "/files/" + entry;
        const int fd = ::open(infoPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0) {
            qCDebug(lcPlatform) << "no trash entry for" << path << errno;
            return false;
        }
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
    qCDebug(lcPlatform) << "no free name in the trash for" << path;
    return false;
}

} // namespace sonavex::platform
