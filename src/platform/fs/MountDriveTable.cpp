#include "platform/fs/MountDriveTable.h"

#include "platform/fs/FileName.h"
#include "platform/fs/FolderReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>

namespace sonavex::platform {

namespace {

bool isUnder(const QByteArray &path, const char *folder)
{
    const QByteArrayView f(folder);
    return path == f || (path.startsWith(f) && path.at(f.size()) == '/');
}

// Mount points that belong to the system rather than to the user; package
// images (snaps) would otherwise take one letter each.
bool isSystemPlace(const QByteArray &mountPoint)
{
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
    if (mount.mountPoint == "/")
        return dtFixed;
    if (isSystemPlace(mount.mountPoint))
        return std::nullopt;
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
    return std::nullopt;
}

QList<Drive> assignDriveLetters(const QList<MountInfoEntry> &mounts,
                                const std::function<bool(const MountInfoEntry &)> &isRemovable)
{
    // The last mount on a mount point is the one a path reaches.
    QMap<QByteArray, ExcDrv> top;
    QMap<QByteArray, QByteArray> sources;
    for (const MountInfoEntry &mount : mounts) {
        if (auto kind = driveKindOf(mount, isRemovable(mount))) {
            top[mount.mountPoint] = *kind;
            sources[mount.mountPoint] = mount.source;
        } else {
            top.remove(mount.mountPoint);
        }
    }
    QList<Drive> drives;
    drives.append({QChar(u'C'), top.value("/", dtFixed), QStringLiteral("/"), QString()});
    char16_t letter = u'D';
    for (auto it = top.cbegin(); it != top.cend() && letter <= u'Z'; ++it) {
        if (it.key() == "/")
            continue;
        drives.append({QChar(letter++), it.value(), decodeName(it.key()), QString()});
    }
    return drives;
}

namespace {

bool blockDeviceRemovable(const MountInfoEntry &mount)
{
    // A partition has no "removable" of its own; its disk has.
    const QString device = QStringLiteral("/sys/dev/block/%1:%2/").arg(mount.major).arg(mount.minor);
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
        label.replace(QLatin1String("\\x20"), QLatin1String(" "));
        labels.insert(link.canonicalFilePath(), label);
    }
    return labels;
}

} // namespace

QList<Drive> MountDriveTable::drives() const
{
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    QList<MountInfoEntry> mounts;
    if (file.open(QIODevice::ReadOnly))
        mounts = parseMountInfo(file.readAll());
    // Single files bound into place are no drives.
    mounts.removeIf([](const MountInfoEntry &m) { return !isFolder(decodeName(m.mountPoint)); });
    QList<Drive> drives = assignDriveLetters(mounts, blockDeviceRemovable);

    const QMap<QString, QString> labels = labelsByDevice();
    for (Drive &drive : drives) {
        for (const MountInfoEntry &mount : mounts)
            if (decodeName(mount.mountPoint) == drive.root && mount.source.startsWith("/dev/"))
                drive.label = labels.value(QFileInfo(decodeName(mount.source)).canonicalFilePath());
    }
    return drives;
}

} // namespace sonavex::platform
