// Moving files to the freedesktop.org trash: Qt's own route for names it can
// reach, our entry writer for names that are not UTF-8, and the guard against
// Qt 6.4 putting the file into ./files when the data folder is missing.

#include "fileops/FileFixture.h"
#include "platform/fs/DriveTable.h"
#include "platform/fs/FileName.h"
#include "platform/fs/Trash.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace sonavex;

namespace {

bool touch(const QString &path, const QByteArray &content)
{
    const int fd = ::open(platform::encodeName(path).constData(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, content.constData(), size_t(content.size())) == content.size();
    return ::close(fd) == 0 && ok;
}

bool exists(const QString &path)
{
    struct stat st;
    return ::lstat(platform::encodeName(path).constData(), &st) == 0;
}

QByteArray contentOf(const QString &path)
{
    const int fd = ::open(platform::encodeName(path).constData(), O_RDONLY);
    QByteArray content(4096, 0);
    const ssize_t n = fd < 0 ? 0 : ::read(fd, content.data(), size_t(content.size()));
    if (fd >= 0)
        ::close(fd);
    content.truncate(qMax<ssize_t>(n, 0));
    return content;
}

} // namespace

class TestTrash : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QString m_dataHome;
    QString m_before;
    int m_round = 0;

private Q_SLOTS:
    void init()
    {
        // A data folder that does not exist yet: the case Qt 6.4 gets wrong.
        m_dataHome = m_tmp.path() + "/data-" + QString::number(++m_round);
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome));
        m_before = QDir::currentPath();
        QDir().mkpath(m_tmp.path() + "/cwd");
        QDir::setCurrent(m_tmp.path() + "/cwd");
    }
    void cleanup() { QDir::setCurrent(m_before); }
    void cleanupTestCase() { testing::removeTree(m_tmp.path()); }

    void homeTrash_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("UTF-8, through Qt") << QString("sång #1.wav");
        QTest::newRow("percent sign, our own entry") << QString("100% sång.wav");
        QTest::newRow("line break, our own entry") << QString("two\nlines.wav");
        QTest::newRow("not UTF-8, our own entry") << platform::decodeName("b\xE9t\xE9 #1 100%.wav");
    }
    void homeTrash()
    {
        QFETCH(QString, name);
        const QString folder = m_tmp.path() + "/music";
        QDir().mkpath(folder);
        const QString path = folder + "/" + name;
        QVERIFY(touch(path, "sound"));

        QString inTrash;
        QVERIFY(platform::moveToTrash(path, &inTrash));

        QVERIFY(!exists(path));
        QCOMPARE(inTrash, m_dataHome + "/Trash/files/" + name);
        QCOMPARE(contentOf(inTrash), QByteArray("sound"));
        const QByteArray info = contentOf(m_dataHome + "/Trash/info/" + name + ".trashinfo");
        QVERIFY2(info.startsWith("[Trash Info]\n"), info.constData());
        const QRegularExpression pathLine("^Path=(.*)$", QRegularExpression::MultilineOption);
        const QByteArray escaped = pathLine.match(QString::fromLatin1(info)).captured(1).toLatin1();
        QCOMPARE(QByteArray::fromPercentEncoding(escaped), platform::encodeName(path));
        QVERIFY(QRegularExpression("^DeletionDate=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$",
                                   QRegularExpression::MultilineOption)
                    .match(QString::fromLatin1(info))
                    .hasMatch());
        // Nothing went astray into the current folder.
        QVERIFY(!exists(m_tmp.path() + "/cwd/files"));
    }

    void sameNameTwice_data() { homeTrash_data(); }
    void sameNameTwice()
    {
        QFETCH(QString, name);
        const QString path = m_tmp.path() + "/" + name;
        QString first, second;
        QVERIFY(touch(path, "one"));
        QVERIFY(platform::moveToTrash(path, &first));
        QVERIFY(touch(path, "two"));
        QVERIFY(platform::moveToTrash(path, &second));
        QVERIFY(first != second);
        QCOMPARE(contentOf(first), QByteArray("one"));
        QCOMPARE(contentOf(second), QByteArray("two"));
        QVERIFY(exists(m_dataHome + "/Trash/info/" + platform::nameOf(second) + ".trashinfo"));
    }

    void missingFileIsNotTrashed_data() { homeTrash_data(); }
    void missingFileIsNotTrashed()
    {
        QFETCH(QString, name);
        QVERIFY(!platform::moveToTrash(m_tmp.path() + "/none-" + name));
    }

    // A file on another file system goes to the trash at the top of its mount.
    void otherVolume()
    {
        QTemporaryDir shm(QStringLiteral("/dev/shm/sonavex-XXXXXX"));
        struct stat a, b;
        if (!shm.isValid() || ::stat("/dev/shm", &a) != 0 || ::stat(QFile::encodeName(m_tmp.path()), &b) != 0 ||
            a.st_dev == b.st_dev)
            QSKIP("needs /dev/shm on a file system of its own");
        const QString name = platform::decodeName("vol\xE9.wav");
        const QString path = shm.path() + "/" + name;
        QVERIFY(touch(path, "x"));
        QString inTrash;
        QVERIFY(platform::moveToTrash(path, &inTrash));
        const QString trash = "/dev/shm/.Trash-" + QString::number(::getuid());
        QVERIFY2(inTrash.startsWith(trash + "/files/"), qPrintable(inTrash));
        const QString info = trash + "/info/" + platform::nameOf(inTrash) + ".trashinfo";
        // The path is relative to the top of the mount there.
        QVERIFY(contentOf(info).contains(
            "\nPath=" + platform::encodeName(path.mid(QString("/dev/shm/").size())).toPercentEncoding("/") + "\n"));
        ::unlink(platform::encodeName(inTrash).constData());
        ::unlink(platform::encodeName(info).constData());
    }
};

QTEST_GUILESS_MAIN(TestTrash)
#include "tst_trash.moc"
