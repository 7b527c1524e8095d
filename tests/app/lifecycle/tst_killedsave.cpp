// The program killed while it saves its state: the settings file and the
// resume positions read back as the last save or the one before it, whole,
// never a mix of the two.

#include "core/settings/Settings.h"
#include "platform/SettingsStore.h"
#include "player/resume/ResumePositions.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>
#include <cstring>
#include <memory>
#include <unistd.h>

using namespace sonavex;

namespace {

constexpr char SaveForever[] = "--save-forever";

// A file rewritten whole at each save; every value of save number `round`
// (from 1) names that round.
class SavedFile {
public:
    virtual ~SavedFile() = default;
    virtual void save(int round) = 0;
    // The round the file on disk holds whole, -1 for anything else.
    virtual int roundOnDisk() const = 0;
};

class SettingsFile : public SavedFile {
public:
    explicit SettingsFile(const QString &path) : m_path(path), m_store(path) {}

    void save(int round) override
    {
        Settings s;
        PersistedLists lists;
        fill(round, s, lists);
        SaveSettings(m_store, false, s, lists);
    }

    int roundOnDisk() const override
    {
        platform::IniSettingsStore store(m_path);
        Settings s;
        PersistedLists lists;
        LoadSettings(store, false, QStringLiteral("/"), s, lists);
        const int round = s.Volumer.section(QLatin1Char(' '), 1).toInt();
        Settings expected;
        PersistedLists expectedLists;
        fill(round, expected, expectedLists);
        return lists.Favorites == expectedLists.Favorites ? round : -1;
    }

private:
    static constexpr int Entries = 2000; // a file of some 400 kB: a save takes a while

    static void fill(int round, Settings &s, PersistedLists &lists)
    {
        s.Volumer = QStringLiteral("round %1").arg(round);
        lists.Favorites.clear();
        for (int i = 0; i < Entries; ++i)
            lists.Favorites << QStringLiteral("/music/round %1/%2/").arg(round).arg(i).leftJustified(200, QLatin1Char('x'));
    }

    QString m_path;
    platform::IniSettingsStore m_store;
};

// Each save leaves one of a full list of items at the save's number, so the
// file after save n holds every item at the last save that left it.
class PositionsFile : public SavedFile {
public:
    explicit PositionsFile(const QString &path) : m_path(path), m_positions(path) {}

    void save(int round) override { m_positions.leave(item(round - 1), round, Length, LimitMinutes); }

    int roundOnDisk() const override
    {
        const ResumePositions read(m_path);
        int round = 0;
        for (int i = 0; i < Items; ++i)
            round = qMax<int>(round, read.startOf(item(i), Length, LimitMinutes));
        for (int i = 0; i < Items; ++i) {
            // The save that last left item i, 0 when none has yet.
            const int last = round - (round - 1 - i + Items) % Items;
            if (read.startOf(item(i), Length, LimitMinutes) != qMax(last, 0))
                return -1;
        }
        return round;
    }

private:
    static constexpr int Items = ResumePositions::MaxItems;
    static constexpr qint64 Length = 1000LL * 3600 * 1000;
    static constexpr int LimitMinutes = 1;

    // Long names: a file of some 100 kB.
    static QString item(int round)
    {
        return QStringLiteral("/films/%1.mkv").arg(round % Items).leftJustified(200, QLatin1Char('x'));
    }

    QString m_path;
    ResumePositions m_positions;
};

std::unique_ptr<SavedFile> savedFile(const QByteArray &kind, const QString &path)
{
    if (kind == "settings")
        return std::make_unique<SettingsFile>(path);
    return std::make_unique<PositionsFile>(path);
}

// The child: saves round after round, telling each finished round.
int saveForever(const char *kind, const char *path)
{
    const std::unique_ptr<SavedFile> file = savedFile(kind, QString::fromLocal8Bit(path));
    for (int round = 1;; ++round) {
        file->save(round);
        const QByteArray line = QByteArray::number(round) + '\n';
        ::write(STDOUT_FILENO, line.constData(), size_t(line.size()));
    }
}

} // namespace

class TestKilledSave : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void killDuringSaveLeavesAWholeFile_data();
    void killDuringSaveLeavesAWholeFile();
};

void TestKilledSave::killDuringSaveLeavesAWholeFile_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::newRow("settings") << QByteArray("settings");
    QTest::newRow("resume positions") << QByteArray("positions");
}

void TestKilledSave::killDuringSaveLeavesAWholeFile()
{
    QFETCH(QByteArray, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(kind));
    // Kills at different moments of a save.
    for (int kill = 0; kill < 10; ++kill) {
        // Each child counts its rounds from 1 again.
        QFile::remove(path);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {SaveForever, QString::fromLatin1(kind), path});
        QVERIFY(child.waitForStarted());
        QByteArray told;
        while (told.count('\n') < 2) {
            QVERIFY2(child.waitForReadyRead(60000), "the child saves nothing");
            told += child.readAllStandardOutput();
        }
        QThread::usleep(QRandomGenerator::global()->bounded(20000));
        child.kill();
        QVERIFY(child.waitForFinished());
        told += child.readAllStandardOutput();
        const int lastTold = told.trimmed().split('\n').last().toInt();

        const int round = savedFile(kind, path)->roundOnDisk();
        QVERIFY2(round == lastTold || round == lastTold + 1,
                 qPrintable(QStringLiteral("told %1, read %2").arg(lastTold).arg(round)));
    }
}

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], SaveForever) == 0)
        return saveForever(argv[2], argv[3]);
    QCoreApplication app(argc, argv);
    TestKilledSave test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_killedsave.moc"
