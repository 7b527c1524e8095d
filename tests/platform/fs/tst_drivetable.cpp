// The process-wide drive table over the mounted filesystems: letters that
// stay for the run, queries that never read the mount table, and a new
// reading when the kernel reports a change.

#include "platform/fs/DriveTable.h"
#include "platform/fs/FileSystemError.h"
#include "platform/fs/MountDriveTable.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <sched.h>
#include <sys/mount.h>

using namespace sonavex;
using namespace sonavex::platform;

namespace {

// A mountinfo line of a local disk partition on `mountPoint`.
QByteArray diskLine(int id, const QString &mountPoint)
{
    return QStringLiteral("%1 1 8:%1 / %2 rw - ext4 /dev/sdz%1 rw\n").arg(id).arg(mountPoint).toUtf8();
}

QString letters(const QList<Drive> &drives)
{
    QStringList out;
    for (const Drive &drive : drives)
        out << QStringLiteral("%1=%2").arg(drive.letter).arg(QDir(drive.root).dirName());
    return out.join(' ');
}

} // namespace

class TestDriveTable : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString folder(const QString &name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    void initTestCase()
    {
        for (const char *name : {"a", "b", "c", "d", "a/sub"})
            QVERIFY(QDir().mkpath(folder(name)));
    }

    // A USB stick mounted between two others takes the next free letter
    // instead of shifting theirs; a letter once given is never given again.
    void lettersStayForTheRun()
    {
        const QByteArray root = "1 0 8:0 / / rw - ext4 /dev/sdz0 rw\n";
        QList<QByteArray> readings{
            root + diskLine(2, folder("a")) + diskLine(4, folder("c")),
            root + diskLine(2, folder("a")) + diskLine(3, folder("b")) + diskLine(4, folder("c")),
            root + diskLine(3, folder("b")) + diskLine(4, folder("c")),
            root + diskLine(2, folder("a")) + diskLine(3, folder("b")) + diskLine(4, folder("c"))
                + diskLine(5, folder("d")),
        };
        int read = 0;
        MountDriveTable table([&] { return readings.value(read++); });
        QCOMPARE(letters(table.drives()), QStringLiteral("C= D=a E=c"));
        table.refresh();
        QCOMPARE(letters(table.drives()), QStringLiteral("C= D=a E=c F=b"));
        table.refresh(); // a gone: D stays free
        QCOMPARE(letters(table.drives()), QStringLiteral("C= E=c F=b"));
        table.refresh(); // a back on its letter, d new
        QCOMPARE(letters(table.drives()), QStringLiteral("C= D=a E=c F=b G=d"));
        QCOMPARE(read, 4);
    }

    // Folder changes ask for the drive of a path many times: the mount table
    // is read once, then only on refresh.
    void queriesDoNotReadTheTable()
    {
        int reads = 0;
        const QByteArray text = "1 0 8:0 / / rw - ext4 /dev/sdz0 rw\n" + diskLine(2, folder("a"));
        auto previous = setDriveTable(std::make_unique<MountDriveTable>([&] {
            ++reads;
            return text;
        }));
        for (int i = 0; i < 100; ++i) {
            QCOMPARE(driveOfPath(folder("a/sub")), QChar(u'D'));
            QCOMPARE(driveType(u'D'), dtFixed);
        }
        QCOMPARE(reads, 1);
        refreshDrives();
        QCOMPARE(reads, 2);
        setDriveTable(std::move(previous));
    }

    // A folder remembered on C before a stick was mounted over it lies on the
    // stick's drive now: C goes back to its root.
    void rememberedFolderLiesOnItsDrive()
    {
        const QString before = currentFolder();
        QByteArray text = "1 0 8:0 / / rw - ext4 /dev/sdz0 rw\n";
        auto previous = setDriveTable(std::make_unique<MountDriveTable>([&] { return text; }));
        setCurrentFolder(folder("a/sub"));
        QCOMPARE(currentFolderOnDrive(u'C'), folder("a/sub"));

        text += diskLine(2, folder("a"));
        refreshDrives();
        QCOMPARE(currentFolderOnDrive(u'C'), QStringLiteral("/"));
        QCOMPARE(currentFolderOnDrive(u'D'), folder("a"));
        setCurrentFolder(before);
        setDriveTable(std::move(previous));
    }

    // A folder reached through a symbolic link is remembered as reached, on
    // the drive its path lies on, not on the link target's.
    void folderThroughALinkIsRememberedAsReached()
    {
        const QString before = currentFolder();
        const QByteArray text = "1 0 8:0 / / rw - ext4 /dev/sdz0 rw\n" + diskLine(2, folder("a"));
        auto previous = setDriveTable(std::make_unique<MountDriveTable>([&] { return text; }));
        const QString link = folder("b/to-sub");
        QVERIFY(QFile::link(folder("a/sub"), link));
        setCurrentFolder(folder("a"));
        setCurrentFolder(link);
        QCOMPARE(currentFolderOnDrive(u'C'), link);
        QCOMPARE(currentFolderOnDrive(u'D'), folder("a"));
        setCurrentFolder(before);
        setDriveTable(std::move(previous));
    }

    // A real mount in a mount namespace of this process alone: the table
    // follows without being asked, and the other letters stay.
    void mountIsSeenWhenItHappens()
    {
        if (::unshare(CLONE_NEWNS) != 0)
            QSKIP("cannot make a mount namespace here (needs root, and a single thread)");
        // Nothing done here may reach the system's own namespace.
        QVERIFY(::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0);
        auto previous = setDriveTable(std::make_unique<MountDriveTable>());
        const QList<Drive> before = driveTable().drives();
        const QString point = folder("d");
        QCOMPARE(driveOfPath(point), QChar(u'C'));

        QVERIFY(::mount("sonavex-test", point.toUtf8().constData(), "tmpfs", 0, nullptr) == 0);
        QTRY_VERIFY(driveOfPath(point) != QChar(u'C'));
        const QChar letter = driveOfPath(point);
        QCOMPARE(driveType(letter), dtRAM);
        for (const Drive &drive : before)
            QCOMPARE(driveRoot(drive.letter), drive.root);

        QVERIFY(::umount(point.toUtf8().constData()) == 0);
        QTRY_COMPARE(driveOfPath(point), QChar(u'C'));
        setDriveTable(std::move(previous));
    }
};

QTEST_GUILESS_MAIN(TestDriveTable)
#include "tst_drivetable.moc"
