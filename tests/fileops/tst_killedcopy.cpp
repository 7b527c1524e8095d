// A copy killed half-way onto an existing file: the old file is untouched,
// and the next copy into that folder removes the hidden temporary the killed
// one left, never the temporary of a copy that still runs.

#include "FileFixture.h"

#include "fileops/FileTransfer.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <cstring>
#include <unistd.h>

using namespace sonavex;
using namespace sonavex::testing;

namespace {

constexpr char CopyAndWait[] = "--copy-and-wait";
const QByteArray OldTarget = "the old target, kept whole";
const QString Name = QStringLiteral("song.wav");

// The child: copies `source` onto `target` and, once the first piece is
// written, says so and waits to be killed.
int copyAndWait(const char *source, const char *target)
{
    FileTransfer::copy(QString::fromLocal8Bit(source), QString::fromLocal8Bit(target), [](qint64, qint64, TransferStage) {
        ::write(STDOUT_FILENO, "copying\n", 8);
        for (;;)
            ::pause();
        return true;
    });
    return 1; // never reached: the copy has more than one piece
}

QStringList hiddenNames(const QString &folder)
{
    return namesIn(folder).filter(QRegularExpression(QStringLiteral("^\\.")));
}

} // namespace

class TestKilledCopy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nextCopyRemovesOnlyDeadTemporaries_data();
    void nextCopyRemovesOnlyDeadTemporaries();
};

void TestKilledCopy::nextCopyRemovesOnlyDeadTemporaries_data()
{
    QTest::addColumn<bool>("killed");
    QTest::newRow("copy killed") << true;
    QTest::newRow("copy still running") << false;
}

void TestKilledCopy::nextCopyRemovesOnlyDeadTemporaries()
{
    QFETCH(bool, killed);
    ScratchDir tmp;
    const QString from = tmp.path() + "/from", to = tmp.path() + "/to";
    QDir().mkpath(from);
    QDir().mkpath(to);
    // Three pieces of the copy: the child stops after the first.
    QByteArray data(24 << 20, '\0');
    for (qsizetype i = 0; i < data.size(); i += 4096)
        data[i] = char(i / 4096);
    QVERIFY(writeFile(from + "/" + Name, data));
    QVERIFY(writeFile(to + "/" + Name, OldTarget));

    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {CopyAndWait, from + "/" + Name, to + "/" + Name});
    QVERIFY(child.waitForStarted());
    QVERIFY2(child.waitForReadyRead(60000), "the copy did not start");
    QCOMPARE(child.readAllStandardOutput(), "copying\n");
    if (killed) {
        child.kill(); // SIGKILL: no clean-up of its own
        QVERIFY(child.waitForFinished());
    }

    // Mid-copy the target is the old file; the new data lies in a temporary.
    QCOMPARE(readFile(to + "/" + Name), OldTarget);
    const QStringList left = hiddenNames(to);
    QCOMPARE(left.size(), 1);

    QVERIFY(writeFile(from + "/other.wav", "other"));
    QVERIFY(FileTransfer::copy(from + "/other.wav", to + "/other.wav").succeeded());
    QCOMPARE(hiddenNames(to), killed ? QStringList() : left);
    QCOMPARE(readFile(to + "/" + Name), OldTarget);
    QCOMPARE(readFile(from + "/" + Name), data);

    if (!killed) {
        child.kill();
        QVERIFY(child.waitForFinished());
    }
}

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], CopyAndWait) == 0)
        return copyAndWait(argv[2], argv[3]);
    QCoreApplication app(argc, argv);
    TestKilledCopy test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_killedcopy.moc"
