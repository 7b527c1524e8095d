// Trash entries by name. Every name goes to the trash through our own entry
// writer; a name whose ".trashinfo" would pass the file system's name limit
// (246 to 255 bytes) gets a shortened unique name in the trash while its
// .trashinfo keeps the full path; no name makes the move wait or loop. This
// program has a short timeout of its own, so a hang fails it and nothing else.

#include "fileops/FileFixture.h"
#include "platform/fs/FileName.h"
#include "platform/fs/Trash.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>

using namespace sonavex;
using namespace sonavex::testing;

namespace {

constexpr int InfoSuffixSize = 10; // ".trashinfo"

// A name of exactly `size` bytes ending in ".wav".
QString nameOfSize(qsizetype size, char fill = 'L')
{
    return QString(size - 4, QChar::fromLatin1(fill)) + ".wav";
}

bool exists(const QString &path)
{
    struct stat st;
    return ::lstat(platform::encodeName(path).constData(), &st) == 0;
}

// The Path value of an info file, unescaped.
QByteArray pathInInfo(const QByteArray &info)
{
    const QRegularExpression pathLine("^Path=(.*)$", QRegularExpression::MultilineOption);
    return QByteArray::fromPercentEncoding(pathLine.match(QString::fromLatin1(info)).captured(1).toLatin1());
}

} // namespace

class TestTrashNames : public QObject {
    Q_OBJECT

    ScratchDir m_tmp;
    QString m_dataHome;
    int m_round = 0;

    QString trashFiles() const { return m_dataHome + "/Trash/files"; }
    QString infoOf(const QString &inTrash) const
    {
        return m_dataHome + "/Trash/info/" + platform::nameOf(inTrash) + ".trashinfo";
    }

    // Checks one trashed entry: where it went, under which name, and its info file.
    void checkEntry(const QString &path, const QString &inTrash, bool shortened, const QByteArray &content)
    {
        const QString name = platform::nameOf(path);
        QVERIFY(!exists(path));
        QCOMPARE(platform::folderOf(inTrash), trashFiles());
        const QByteArray entry = platform::encodeName(platform::nameOf(inTrash));
        QVERIFY2(entry.size() + InfoSuffixSize <= NAME_MAX, entry.constData());
        if (!shortened) {
            // The name itself, or the name with a number added.
            const QByteArray whole = platform::encodeName(name);
            QVERIFY2(entry == whole || entry.startsWith(whole + "."), entry.constData());
        } else {
            // The start of the name, a mark, and the extension when short.
            const qsizetype mark = entry.lastIndexOf('~');
            QVERIFY2(mark > 0, entry.constData());
            QVERIFY(platform::encodeName(name).startsWith(entry.left(mark)));
            const qsizetype dot = name.lastIndexOf('.');
            if (dot > 0 && name.size() - dot <= 16)
                QVERIFY2(entry.endsWith(platform::encodeName(name.mid(dot))), entry.constData());
            // Cut before a character, not inside one: a UTF-8 name stays UTF-8.
            QCOMPARE(platform::hasEscapedBytes(platform::decodeName(entry)), platform::hasEscapedBytes(name));
        }
        QCOMPARE(readFile(inTrash), content);
        const QByteArray info = readFile(infoOf(inTrash));
        QVERIFY2(info.startsWith("[Trash Info]\n"), info.constData());
        QCOMPARE(pathInInfo(info), platform::encodeName(path));
        QVERIFY(QRegularExpression("^DeletionDate=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$",
                                   QRegularExpression::MultilineOption)
                    .match(QString::fromLatin1(info))
                    .hasMatch());
    }

private Q_SLOTS:
    void init()
    {
        // A data folder that does not exist yet.
        m_dataHome = m_tmp.path() + "/data-" + QString::number(++m_round);
        qputenv("XDG_DATA_HOME", platform::encodeName(m_dataHome));
    }

    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("shortened");
        QTest::newRow("UTF-8") << QString("sång #1.wav") << false;
        QTest::newRow("percent sign") << QString("100% sång.wav") << false;
        QTest::newRow("line break") << QString("two\nlines.wav") << false;
        QTest::newRow("not UTF-8") << platform::decodeName("b\xE9t\xE9 #1 100%.wav") << false;
        QTest::newRow("245 bytes, the longest kept") << nameOfSize(245) << false;
        for (int size = 246; size <= 255; ++size)
            QTest::addRow("%d bytes", size) << nameOfSize(size) << true;
        // 1 + 125 * 2 + 4 bytes: the cut falls inside a two-byte character.
        QTest::newRow("255 bytes of two-byte characters") << "x" + QString(125, QChar(0xE5)) + ".wav" << true;
        QTest::newRow("255 bytes, not UTF-8") << platform::decodeName(QByteArray(251, '\xE9') + ".wav") << true;
        QTest::newRow("255 bytes, no extension") << QString(255, 'n') << true;
        QTest::newRow("255 bytes, long extension") << QString(200, 'a') + "." + QString(54, 'b') << true;
    }
    void names()
    {
        QFETCH(QString, name);
        QFETCH(bool, shortened);
        QCOMPARE(platform::encodeName(name).size() + InfoSuffixSize > NAME_MAX, shortened);
        const QString folder = m_tmp.path() + "/music";
        QDir().mkpath(folder);
        const QString path = folder + "/" + name;
        QVERIFY(writeFile(path, "sound"));

        QString inTrash;
        QVERIFY(platform::moveToTrash(path, &inTrash));

        checkEntry(path, inTrash, shortened, "sound");
        if (!shortened)
            QCOMPARE(platform::nameOf(inTrash), name);
    }

    void sameNameTwice_data() { names_data(); }
    void sameNameTwice()
    {
        QFETCH(QString, name);
        QFETCH(bool, shortened);
        const QString path = m_tmp.path() + "/" + name;
        QString first, second;
        QVERIFY(writeFile(path, "one"));
        QVERIFY(platform::moveToTrash(path, &first));
        QVERIFY(writeFile(path, "two"));
        QVERIFY(platform::moveToTrash(path, &second));
        QVERIFY(first != second);
        checkEntry(path, first, shortened, "one");
        // The second takes a name of its own, shortened once it would not fit.
        const bool secondShortened = platform::encodeName(name).size() + 2 + InfoSuffixSize > NAME_MAX;
        checkEntry(path, second, secondShortened, "two");
    }

    void missingFileIsNotTrashed_data() { names_data(); }
    void missingFileIsNotTrashed()
    {
        QFETCH(QString, name);
        QVERIFY(!platform::moveToTrash(m_tmp.path() + "/none/" + name));
        QVERIFY(!platform::moveToTrash(m_tmp.path() + "/" + name));
    }

    // Every name the writer may take is taken: it gives up at once and the file stays.
    void noFreeNameFailsAtOnce()
    {
        const QString info = m_dataHome + "/Trash/info/";
        QDir().mkpath(info);
        QDir().mkpath(m_dataHome + "/Trash/files");
        QVERIFY(writeFile(info + "x.wav.trashinfo", "taken"));
        for (int n = 2; n <= platform::TrashNameAttempts; ++n)
            QVERIFY(writeFile(info + "x.wav." + QString::number(n) + ".trashinfo", "taken"));
        const QString path = m_tmp.path() + "/x.wav";
        QVERIFY(writeFile(path, "kept"));

        QElapsedTimer clock;
        clock.start();
        QVERIFY(!platform::moveToTrash(path));
        QVERIFY(clock.elapsed() < 5000);
        QCOMPARE(readFile(path), QByteArray("kept"));
        QCOMPARE(namesIn(m_dataHome + "/Trash/files"), QStringList());
        QCOMPARE(namesIn(info).size(), platform::TrashNameAttempts);
    }
};

QTEST_GUILESS_MAIN(TestTrashNames)
#include "tst_trashnames.moc"
