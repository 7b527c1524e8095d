// Where an entry goes in the freedesktop.org trash: the home trash on the
// data folder's file system, else the trash at the top of the entry's mount,
// found from the real path (links resolved), with the checks on a shared
// $top/.Trash. Mount boundaries are drawn by the test (no mount needed, as
// root or as a user); one case checks a real second file system where there is one.

#include "fileops/FileFixture.h"
#include "platform/fs/FileName.h"
#include "platform/fs/Trash.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <cstdlib>

using namespace sonavex;
using namespace sonavex::testing;

namespace {

// What the test puts at the top of the other mount before the move.
enum class Shared {
    None,
    Sticky,          // $top/.Trash, a sticky folder
    NotSticky,       // $top/.Trash without the sticky bit
    Link,            // $top/.Trash is a link to a sticky folder
    UserFolderLink,  // $top/.Trash/$uid is a link
    UserFolderOther, // $top/.Trash/$uid belongs to another user
};

bool exists(const QString &path)
{
    struct stat st;
    return ::lstat(platform::encodeName(path).constData(), &st) == 0;
}

QByteArray pathInInfo(const QString &info)
{
    const QRegularExpression pathLine("^Path=(.*)$", QRegularExpression::MultilineOption);
    return QByteArray::fromPercentEncoding(
        pathLine.match(QString::fromLatin1(readFile(info))).captured(1).toLatin1());
}

QString infoOf(const QString &inTrash)
{
    const QString trash = platform::folderOf(platform::folderOf(inTrash));
    return trash + "/info/" + platform::nameOf(inTrash) + ".trashinfo";
}

} // namespace

Q_DECLARE_METATYPE(Shared)

class TestTrash : public QObject {
    Q_OBJECT

    const QString m_uid = QString::number(::getuid());

private Q_SLOTS:
    void places_data()
    {
        QTest::addColumn<QString>("file");    // under the scratch folder
        QTest::addColumn<Shared>("shared");
        QTest::addColumn<QString>("trash");   // the trash folder it goes to, under the scratch folder
        QTest::addColumn<QString>("pathKey"); // Path in its info file; relative ones from the scratch folder's mnt/
        const QString own = "mnt/.Trash-" + m_uid;
        QTest::newRow("on the data folder's file system") << "home/music/a.wav" << Shared::None
                                                          << "home/data/Trash" << "/home/music/a.wav";
        QTest::newRow("through a link on the data folder's file system")
            << "home/musiclink/a.wav" << Shared::None << "home/data/Trash" << "/home/music/a.wav";
        QTest::newRow("on another mount") << "mnt/sub/a.wav" << Shared::None << own << "sub/a.wav";
        QTest::newRow("through a link onto another mount") << "home/mntlink/a.wav" << Shared::None << own << "sub/a.wav";
        QTest::newRow("shared trash") << "home/mntlink/a.wav" << Shared::Sticky << "mnt/.Trash/" + m_uid
                                      << "sub/a.wav";
        QTest::newRow("shared trash not sticky") << "mnt/sub/a.wav" << Shared::NotSticky << own << "sub/a.wav";
        QTest::newRow("shared trash is a link") << "mnt/sub/a.wav" << Shared::Link << own << "sub/a.wav";
        QTest::newRow("own folder in the shared trash is a link")
            << "mnt/sub/a.wav" << Shared::UserFolderLink << own << "sub/a.wav";
        QTest::newRow("own folder in the shared trash is another user's")
            << "mnt/sub/a.wav" << Shared::UserFolderOther << own << "sub/a.wav";
    }
    void places()
    {
        QFETCH(QString, file);
        QFETCH(Shared, shared);
        QFETCH(QString, trash);
        QFETCH(QString, pathKey);
        ScratchDir scratch;
        const QString root = QFileInfo(scratch.path()).canonicalFilePath();
        const QString mnt = root + "/mnt";
        for (const QString &folder : {root + "/home/data", root + "/home/music", mnt + "/sub", mnt + "/elsewhere"})
            QDir().mkpath(folder);
        QVERIFY(::symlink("music", platform::encodeName(root + "/home/musiclink").constData()) == 0);
        QVERIFY(::symlink("../mnt/sub", platform::encodeName(root + "/home/mntlink").constData()) == 0);
        const QByteArray sharedTrash = platform::encodeName(mnt + "/.Trash");
        switch (shared) {
        case Shared::None:
            break;
        case Shared::Sticky:
        case Shared::NotSticky:
        case Shared::UserFolderLink:
        case Shared::UserFolderOther:
            QVERIFY(::mkdir(sharedTrash.constData(), 0777) == 0);
            QVERIFY(::chmod(sharedTrash.constData(), shared == Shared::NotSticky ? 0777 : 01777) == 0);
            break;
        case Shared::Link:
            QVERIFY(::mkdir(platform::encodeName(mnt + "/sticky").constData(), 0777) == 0);
            QVERIFY(::chmod(platform::encodeName(mnt + "/sticky").constData(), 01777) == 0);
            QVERIFY(::symlink("sticky", sharedTrash.constData()) == 0);
            break;
        }
        const QByteArray userFolder = sharedTrash + "/" + m_uid.toLatin1();
        if (shared == Shared::UserFolderLink)
            QVERIFY(::symlink("../elsewhere", userFolder.constData()) == 0);
        if (shared == Shared::UserFolderOther) {
            QVERIFY(::mkdir(userFolder.constData(), 0700) == 0);
            if (::chown(userFolder.constData(), ::getuid() == 65534 ? 65533 : 65534, -1) != 0)
                QSKIP("cannot give a folder to another user here (needs root)");
        }
        qputenv("XDG_DATA_HOME", platform::encodeName(root + "/home/data"));
        QVERIFY(writeFile(root + "/" + file, "sound"));

        // Everything whose real path lies under mnt/ is on a file system of its own.
        const QByteArray mountTop = platform::encodeName(mnt);
        const platform::DeviceOf devices = [mountTop](const QByteArray &path) -> std::optional<dev_t> {
            char *real = ::realpath(path.constData(), nullptr);
            if (!real)
                return std::nullopt;
            const QByteArray resolved(real);
            std::free(real);
            return resolved == mountTop || resolved.startsWith(mountTop + "/") ? 2 : 1;
        };
        QString inTrash;
        QVERIFY(platform::moveToTrash(root + "/" + file, &inTrash, devices));

        QVERIFY(!exists(root + "/" + file));
        QCOMPARE(inTrash, root + "/" + trash + "/files/a.wav");
        QCOMPARE(readFile(inTrash), QByteArray("sound"));
        const QString expectedKey = pathKey.startsWith('/') ? root + pathKey : pathKey;
        QCOMPARE(pathInInfo(infoOf(inTrash)), platform::encodeName(expectedKey));
        // No trash inside the folders the user sees, where no desktop trash looks.
        QVERIFY(!exists(mnt + "/sub/.Trash-" + m_uid));
        QVERIFY(!exists(root + "/home/.Trash-" + m_uid));
        QCOMPARE(namesIn(mnt + "/elsewhere"), QStringList());
    }

    // A link goes to the trash as the link; what it leads to stays.
    void linkIsTrashedAsTheLink()
    {
        ScratchDir scratch;
        const QString root = QFileInfo(scratch.path()).canonicalFilePath();
        QDir().mkpath(root + "/music");
        QVERIFY(writeFile(root + "/music/a.wav", "sound"));
        QVERIFY(::symlink("music", platform::encodeName(root + "/link").constData()) == 0);
        qputenv("XDG_DATA_HOME", platform::encodeName(root + "/data"));

        QString inTrash;
        QVERIFY(platform::moveToTrash(root + "/link", &inTrash));

        QCOMPARE(inTrash, root + "/data/Trash/files/link");
        QVERIFY(QFileInfo(inTrash).isSymLink());
        QCOMPARE(readFile(root + "/music/a.wav"), QByteArray("sound"));
        QCOMPARE(pathInInfo(infoOf(inTrash)), platform::encodeName(root + "/link"));
    }

    // A real second file system where the machine has one: /dev/shm.
    void otherVolume_data()
    {
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("directly") << false;
        QTest::newRow("through a link") << true;
    }
    void otherVolume()
    {
        QFETCH(bool, throughLink);
        ScratchDir tmp;
        ScratchDir shm(QStringLiteral("/dev/shm/sonavex-XXXXXX"));
        if (!shm.isValid() || deviceOf("/dev/shm") == deviceOf(tmp.path()))
            QSKIP("needs /dev/shm on a file system of its own");
        qputenv("XDG_DATA_HOME", platform::encodeName(tmp.path() + "/data"));
        const QString name = platform::decodeName("vol\xE9.wav");
        QVERIFY(writeFile(shm.path() + "/" + name, "x"));
        QVERIFY(::symlink(platform::encodeName(shm.path()).constData(),
                          platform::encodeName(tmp.path() + "/link").constData()) == 0);
        const QString path = (throughLink ? tmp.path() + "/link" : shm.path()) + "/" + name;

        QString inTrash;
        QVERIFY(platform::moveToTrash(path, &inTrash));

        const QString trash = "/dev/shm/.Trash-" + m_uid;
        QVERIFY2(inTrash.startsWith(trash + "/files/"), qPrintable(inTrash));
        // The path is relative to the top of the mount there.
        const QString info = infoOf(inTrash);
        QCOMPARE(pathInInfo(info), platform::encodeName(shm.path().mid(QString("/dev/shm/").size()) + "/" + name));
        QVERIFY(!exists(shm.path() + "/.Trash-" + m_uid));
        ::unlink(platform::encodeName(inTrash).constData());
        ::unlink(platform::encodeName(info).constData());
    }
};

QTEST_GUILESS_MAIN(TestTrash)
#include "tst_trash.moc"
