/*
 * Turns the kernel's mount table into lettered drives. refresh reads the table through m_read and
 * drops mounts that are not folders. driveKindOf then classifies each mount, m_letters hands out
 * letters, and volume labels come from /dev/disk/by-label. The letter book lives across refreshes,
 * so a mount point keeps its letter. The default constructor also watches the table and refreshes
 * on each change.
 */
#include "platform/fs/MountDriveTable.h"

#include "platform/fs/FileName.h"
#include "platform/fs/FolderReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMap>
#include <QSet>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace sonavex::platform {

namespace {

Q_LOGGING_CATEGORY(lcDrives, "sonavex.platform.drives")

bool isUnder(const QByteArray &path, const char *folder)
{
    const QByteArrayView f(folder);
    // The byte after the prefix must be '/', so "/runner" is not under "/run"; the index is in
    // range because path is longer than f here.
    return path == f || (path.startsWith(f) && path.at(f.size()) == '/');
}

// Mount points that belong to the system rather than to the user; package
// images (snaps) would otherwise take one letter each.
bool isSystemPlace(const QByteArray &mountPoint)
{
    // Everything under /run counts as system except /run/media.
    if (isUnder(mountPoint, "/run"))
        return !isUnder(mountPoint, "/run/media");
    return isUnder(mountPoint, "/proc") || isUnder(mountPoint, "/sys") || isUnder(mountPoint, "/dev")
           || isUnder(mountPoint, "/snap");
}

bool isNetworkType(const QByteArray &type)
{
    static const QSet<QByteArray> types{"nfs", "nfs4", "cifs", "smb3", "smbfs", "ncpfs", "9p", "afs",
                                        "ceph", "glusterfs", "davfs", "fuse.sshfs", "fuse.rclone",
                                        "fuse.glusterfs", "fuse.davfs2", "fuse.s3fs"};
    return types.contains(type);
}

} // namespace

std::optional<ExcDrv> driveKindOf(const MountInfoEntry &mount, bool removable)
{
    // The root is tested first, so it is Fixed whatever its filesystem type.
    if (mount.mountPoint == "/")
        return dtFixed;
    if (isSystemPlace(mount.mountPoint))
        return std::nullopt;
    // This must come before the /dev/ test below, which would otherwise make an optical disc Fixed
    // or Floppy.
    if (mount.fsType == "iso9660" || mount.fsType == "udf" || mount.source.startsWith("/dev/sr"))
        return dtCDROM;
    if (isNetworkType(mount.fsType))
        return dtNetwork;
    if (mount.fsType == "squashfs")
        return std::nullopt;
    if (mount.fsType == "tmpfs" || mount.fsType == "ramfs")
        return dtRAM;
    if (mount.source.startsWith("/dev/"))
        return removable ? dtFloppy : dtFixed;
    // A mount whose source is not under /dev/ and that matched nothing above gets no drive.
    return std::nullopt;
}

QChar DriveLetterBook::letterFor(const QByteArray &key)
{
    QChar letter = m_letters.value(key);
    // A key seen before always gets its old letter back; once letters past Z are used up, a new
    // key gets a null QChar and no drive.
    if (letter.isNull() && m_next <= u'Z') {
        letter = QChar(m_next++);
        m_letters.insert(key, letter);
    }
    return letter;
}

QList<Drive> DriveLetterBook::assign(const QList<MountInfoEntry> &mounts,
                                     const std::function<bool(const MountInfoEntry &)> &isRemovable,
                                     const QList<media::AudioDisc> &discs)
{
    // The last mount on a mount point is the one a path reaches.
    QMap<QByteArray, ExcDrv> top;
    for (const MountInfoEntry &mount : mounts) {
        // A later mount that is no drive removes an earlier drive on the same point.
        if (auto kind = driveKindOf(mount, isRemovable(mount)))
            top[mount.mountPoint] = *kind;
        else
            top.remove(mount.mountPoint);
    }
    QMap<QChar, Drive> byLetter;
    // The root drive is always placed at C, as Fixed when no mount on / survived.
    byLetter.insert(u'C', {QChar(u'C'), top.value("/", dtFixed), QStringLiteral("/"), QString()});
    for (auto it = top.cbegin(); it != top.cend(); ++it) {
        if (it.key() == "/")
            continue;
        // QMap visits mount points in byte order, so new ones in one refresh take letters in that
        // order.
        const QChar letter = letterFor(it.key());
        if (!letter.isNull())
            byLetter.insert(letter, {letter, it.value(), decodeName(it.key()), QString()});
    }
    for (const media::AudioDisc &disc : discs) {
        // Keyed by the drive, which no mount point can be mistaken for.
        const QChar letter = letterFor("audio disc " + encodeName(disc.device));
        if (!letter.isNull())
            byLetter.insert(letter, {letter, dtCDROM, disc.folder, QStringLiteral("Audio CD")});
    }
    return byLetter.values();
}

QList<Drive> assignDriveLetters(const QList<MountInfoEntry> &mounts,
                                const std::function<bool(const MountInfoEntry &)> &isRemovable)
{
    return DriveLetterBook().assign(mounts, isRemovable);
}

namespace {

bool blockDeviceRemovable(const MountInfoEntry &mount)
{
    // A partition has no "removable" of its own; its disk has.
    const QString device = QStringLiteral("/sys/dev/block/%1:%2/").arg(mount.major).arg(mount.minor);
    // The first file that opens decides; when neither opens, the device counts as not removable.
    for (const QString &candidate : {device + QLatin1String("removable"), device + QLatin1String("../removable")}) {
        QFile file(candidate);
        if (file.open(QIODevice::ReadOnly))
            return file.readAll().trimmed() == "1";
    }
    return false;
}

// Labels from /dev/disk/by-label, keyed by the device they point to.
QMap<QString, QString> labelsByDevice()
{
    QMap<QString, QString> labels;
    const QDir byLabel(QStringLiteral("/dev/disk/by-label"));
    for (const QFileInfo &link : byLabel.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        QString label = link.fileName();
        // Only the \x20 escape in link names is turned back into a space.
        label.replace(QLatin1String("\\x20"), QLatin1String(" "));
        // canonicalFilePath follows the link to its device, the same key refresh looks up.
        labels.insert(link.canonicalFilePath(), label);
    }
    return labels;
}

QByteArray readMountInfo()
{
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Single files bound into place are no drives. A network mount is taken for
// a folder unasked: a stalled server would hold up the check.
bool isFolderMount(const MountInfoEntry &mount)
{
    return isNetworkType(mount.fsType) || isFolder(decodeName(mount.mountPoint));
}

} // namespace

MountDriveTable::MountDriveTable() : m_read(readMountInfo)
{
    // Only this constructor watches; a table given a reader changes only when refresh() is called.
    refresh();
    watch();
}

MountDriveTable::MountDriveTable(Reader read) : m_read(std::move(read))
{
    refresh();
}

MountDriveTable::~MountDriveTable()
{
    // The notifier goes before its descriptor is closed, so it never watches a closed fd.
    m_watch.reset();
    if (m_watchFd >= 0)
        ::close(m_watchFd);
}

void MountDriveTable::refresh()
{
    QList<MountInfoEntry> mounts = parseMountInfo(m_read());
    mounts.removeIf([](const MountInfoEntry &m) { return !isFolderMount(m); });
    QList<Drive> drives = m_letters.assign(mounts, blockDeviceRemovable, media::audioDiscFolders().discs());

    const QMap<QString, QString> labels = labelsByDevice();
    for (Drive &drive : drives) {
        // The last matching mount with a /dev/ source sets the label, and a device without a label
        // gives an empty one; other roots keep the label they have.
        for (const MountInfoEntry &mount : mounts)
            if (decodeName(mount.mountPoint) == drive.root && mount.source.startsWith("/dev/"))
                drive.label = labels.value(QFileInfo(decodeName(mount.source)).canonicalFilePath());
    }
    m_drives = std::move(drives);
}

void MountDriveTable::mountTableChanged()
{
    qCDebug(lcDrives) << "mount table changed; reading the drives again";
    refresh();
}

// The kernel marks the open mount table with POLLPRI whenever a filesystem
// is mounted or unmounted; a socket notifier of the Exception kind waits for it.
void MountDriveTable::watch()
{
    // Without an application there is no event loop for the notifier, so the table is read once
    // and not watched.
    if (!QCoreApplication::instance())
        return;
    m_watchFd = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    if (m_watchFd < 0) {
        qCDebug(lcDrives) << "cannot watch the mount table:" << strerror(errno);
        return;
    }
    m_watch = std::make_unique<QSocketNotifier>(m_watchFd, QSocketNotifier::Exception);
    // The notifier is the context object, so the connection ends when m_watch is reset.
    QObject::connect(m_watch.get(), &QSocketNotifier::activated, m_watch.get(), [this] { mountTableChanged(); });
}

} // namespace sonavex::platform
