// The program killed while it saves its settings: the file read back is
// the last save or the one before it, whole, never a mix of the two.

#include "core/settings/Settings.h"
#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>
#include <cstring>
#include <unistd.h>

using namespace sonavex;

namespace {

constexpr char SaveForever[] = "--save-forever";
constexpr int Entries = 2000; // a file of some 400 kB: a save takes a while

// Every value of save number `round` names that round.
void fill(int round, Settings &s, PersistedLists &lists)
{
    s.Volumer = QStringLiteral("round %1").arg(round);
    lists.Favorites.clear();
    for (int i = 0; i < Entries; ++i)
        lists.Favorites << QStringLiteral("/music/round %1/%2/").arg(round).arg(i).leftJustified(200, QLatin1Char('x'));
}

// The child: saves round after round, telling each finished round.
int saveForever(const char *path)
{
    platform::IniSettingsStore store(QString::fromLocal8Bit(path));
    Settings s;
    PersistedLists lists;
    for (int round = 1;; ++round) {
        fill(round, s, lists);
        SaveSettings(store, false, s, lists);
        const QByteArray line = QByteArray::number(round) + '\n';
        ::write(STDOUT_FILENO, line.constData(), size_t(line.size()));
    }
}

} // namespace

class TestKilledSave : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void killDuringSaveLeavesAWholeFile();
};

void TestKilledSave::killDuringSaveLeavesAWholeFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Sonavex.ini");
    // Kills at different moments of a save.
    for (int kill = 0; kill < 10; ++kill) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {SaveForever, path});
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

        platform::IniSettingsStore store(path);
        Settings s;
        PersistedLists lists;
        LoadSettings(store, false, QStringLiteral("/"), s, lists);
        const int round = s.Volumer.section(QLatin1Char(' '), 1).toInt();
        QVERIFY2(round == lastTold || round == lastTold + 1, qPrintable(s.Volumer));
        Settings expected;
        PersistedLists expectedLists;
        fill(round, expected, expectedLists);
        QCOMPARE(lists.Favorites, expectedLists.Favorites);
    }
}

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], SaveForever) == 0)
        return saveForever(argv[2]);
    QCoreApplication app(argc, argv);
    TestKilledSave test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_killedsave.moc"
