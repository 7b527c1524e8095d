/*
 * Checks the mount-table code: parsing mountinfo-style text into entries, picking a drive kind for
 * one mount, and assigning drive letters over a list of mounts. Each data-driven test takes its
 * rows from the matching _data slot through QFETCH into one call, so a new case needs only a new
 * row.
 */
#include "platform/fs/MountDriveTable.h"
#include "platform/fs/MountInfo.h"

#include <QTest>

using namespace sonavex;
using namespace sonavex::platform;

// QTest needs this so MountInfoEntry can sit in a QVariant, which the QList<MountInfoEntry> column
// and QFETCH rely on.
Q_DECLARE_METATYPE(sonavex::platform::MountInfoEntry)

class TestMountInfo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parse_data();
    void parse();
    void driveKind_data();
    void driveKind();
    void letters();
};

void TestMountInfo::parse_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<MountInfoEntry>>("expected");

    // Entry fields in order: mount id, parent id, major, minor, root, mount point, file system
    // type, source; the mount options are not kept.
    QTest::newRow("root ext4")
        << QByteArray("27 1 254:0 / / rw,relatime - ext4 /dev/vda rw,discard\n")
        << QList<MountInfoEntry>{{27, 1, 254, 0, "/", "/", "ext4", "/dev/vda"}};
    // Optional fields such as master:1 run up to the lone "-", so the type and source come after
    // it; the missing trailing newline must not drop the line.
    QTest::newRow("optional fields")
        << QByteArray("36 35 98:0 /mnt1 /mnt2 rw,noatime master:1 shared:7 - ext3 /dev/root rw,errors=continue")
        << QList<MountInfoEntry>{{36, 35, 98, 0, "/mnt1", "/mnt2", "ext3", "/dev/root"}};
    // Octal escapes in the mount point decode: \040 to a space, \011 to a tab, \134 to a
    // backslash.
    QTest::newRow("octal escapes")
        << QByteArray("40 27 8:17 / /media/My\\040Disk\\011x\\134y rw - vfat /dev/sdb1 rw")
        << QList<MountInfoEntry>{{40, 27, 8, 17, "/", "/media/My Disk\tx\\y", "vfat", "/dev/sdb1"}};
    QTest::newRow("network source")
        << QByteArray("50 27 0:52 / /mnt/share rw - cifs //server/share rw,vers=3.0")
        << QList<MountInfoEntry>{{50, 27, 0, 52, "/", "/mnt/share", "cifs", "//server/share"}};
    // Only the proc line survives: "garbage" and the blank line lack fields, "x:y" is no numeric
    // device, and the sysfs line has no "-" separator.
    QTest::newRow("malformed lines skipped")
        << QByteArray("garbage\n\n1 2 x:y / / rw - ext4 /dev/a rw\n21 27 0:20 / /proc rw - proc proc rw\n"
                      "22 27 0:21 / /sys rw sysfs sysfs rw\n")
        << QList<MountInfoEntry>{{21, 27, 0, 20, "/", "/proc", "proc", "proc"}};
    QTest::newRow("empty") << QByteArray() << QList<MountInfoEntry>{};
}

void TestMountInfo::parse()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<MountInfoEntry>, expected);
    QCOMPARE(parseMountInfo(text), expected);
}

void TestMountInfo::driveKind_data()
{
    QTest::addColumn<QByteArray>("mountPoint");
    QTest::addColumn<QByteArray>("fsType");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<bool>("removable");
    QTest::addColumn<int>("kind"); // -1: no drive

    QTest::newRow("root") << QByteArray("/") << QByteArray("overlay") << QByteArray("overlay") << false << int(dtFixed);
    QTest::newRow("disk") << QByteArray("/home") << QByteArray("ext4") << QByteArray("/dev/sda2") << false << int(dtFixed);
    QTest::newRow("usb stick") << QByteArray("/media/u/STICK") << QByteArray("vfat") << QByteArray("/dev/sdb1") << true << int(dtFloppy);
    QTest::newRow("usb under run/media") << QByteArray("/run/media/u/S") << QByteArray("exfat") << QByteArray("/dev/sdc1") << true << int(dtFloppy);
    QTest::newRow("iso9660") << QByteArray("/media/cdrom") << QByteArray("iso9660") << QByteArray("/dev/sr0") << true << int(dtCDROM);
    QTest::newRow("udf") << QByteArray("/media/dvd") << QByteArray("udf") << QByteArray("/dev/sr1") << true << int(dtCDROM);
    QTest::newRow("nfs") << QByteArray("/net/music") << QByteArray("nfs4") << QByteArray("srv:/music") << false << int(dtNetwork);
    QTest::newRow("sshfs") << QByteArray("/mnt/ssh") << QByteArray("fuse.sshfs") << QByteArray("u@h:/") << false << int(dtNetwork);
    // tmpfs is a drive at /tmp but not under /run or at /dev/shm, and overlay only at the root.
    QTest::newRow("tmpfs where users browse") << QByteArray("/tmp") << QByteArray("tmpfs") << QByteArray("tmpfs") << false << int(dtRAM);
    QTest::newRow("tmpfs under run") << QByteArray("/run/user/1000") << QByteArray("tmpfs") << QByteArray("tmpfs") << false << -1;
    QTest::newRow("dev/shm") << QByteArray("/dev/shm") << QByteArray("tmpfs") << QByteArray("tmpfs") << false << -1;
    QTest::newRow("proc") << QByteArray("/proc") << QByteArray("proc") << QByteArray("proc") << false << -1;
    QTest::newRow("cgroup") << QByteArray("/sys/fs/cgroup") << QByteArray("cgroup2") << QByteArray("cgroup2") << false << -1;
    QTest::newRow("snap image") << QByteArray("/snap/core/1") << QByteArray("squashfs") << QByteArray("/dev/loop3") << false << -1;
    QTest::newRow("overlay elsewhere") << QByteArray("/var/lib/x") << QByteArray("overlay") << QByteArray("overlay") << false << -1;
}

void TestMountInfo::driveKind()
{
    QFETCH(QByteArray, mountPoint);
    QFETCH(QByteArray, fsType);
    QFETCH(QByteArray, source);
    QFETCH(bool, removable);
    QFETCH(int, kind);
    MountInfoEntry mount{1, 0, 8, 1, "/", mountPoint, fsType, source};
    const auto got = driveKindOf(mount, removable);
    // An empty optional maps to -1 to match the kind column.
    QCOMPARE(got ? int(*got) : -1, kind);
}

void TestMountInfo::letters()
{
    const QList<MountInfoEntry> mounts{
        {1, 0, 8, 1, "/", "/", "ext4", "/dev/sda1"},
        {2, 1, 0, 20, "/", "/proc", "proc", "proc"},
        {3, 1, 8, 2, "/", "/srv", "ext4", "/dev/sda2"},
        {4, 1, 8, 17, "/", "/media/stick", "vfat", "/dev/sdb1"},
        {5, 1, 0, 30, "/", "/home", "tmpfs", "tmpfs"},
        {6, 5, 8, 3, "/", "/home", "ext4", "/dev/sda3"}, // mounted over the tmpfs
    };
    // Only the vfat stick (minor 17) counts as removable.
    const auto removable = [](const MountInfoEntry &m) { return m.minor == 17; };
    const QList<Drive> drives = assignDriveLetters(mounts, removable);
    QStringList got;
    for (const Drive &d : drives)
        got << QStringLiteral("%1 %2 %3").arg(d.letter).arg(int(d.type)).arg(d.root);
    // Letters start at C in mount-point order, not table order; /proc gets none, and /home appears
    // once, as the ext4 mounted over the tmpfs.
    QCOMPARE(got, (QStringList{"C 3 /", "D 3 /home", "E 2 /media/stick", "F 3 /srv"}));
}

// No QApplication is created; parsing needs none.
QTEST_APPLESS_MAIN(TestMountInfo)
#include "tst_mountinfo.moc"
