// Where long items were left: the rule, the file and its limits.

#include "platform/fs/FileName.h"
#include "player/resume/ResumePositions.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace sonavex;

namespace {
constexpr qint64 Minute = 60000;
}

class TestResumePositions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives the limit in minutes, the item's length and where it was left in
    // milliseconds, and where startOf must then start.
    void rule_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<qint64>("length");
        QTest::addColumn<qint64>("leftAt");
        QTest::addColumn<qint64>("startsAt");
        QTest::newRow("long item") << 20 << 40 * Minute << 10 * Minute << 10 * Minute;
        // The length must be strictly greater than the limit: 20 minutes against a limit of 20 is
        // not kept.
        QTest::newRow("exactly the limit is not longer") << 20 << 20 * Minute << 5 * Minute << 0LL;
        QTest::newRow("short item") << 20 << 3 * Minute << Minute << 0LL;
        QTest::newRow("setting 0: never") << 0 << 300 * Minute << 10 * Minute << 0LL;
        QTest::newRow("at the start") << 20 << 40 * Minute << 0LL << 0LL;
        // 29 s before the end counts as finished and gives 0, while 31 s before it, in the next
        // row, is kept, so the end window falls between the two.
        QTest::newRow("within 30 s of the end") << 20 << 40 * Minute << 40 * Minute - 29000 << 0LL;
        QTest::newRow("31 s before the end") << 20 << 40 * Minute << 40 * Minute - 31000 << 40 * Minute - 31000;
        QTest::newRow("at the end") << 20 << 40 * Minute << 40 * Minute << 0LL;
    }
    void rule()
    {
        QFETCH(int, limit);
        QFETCH(qint64, length);
        QFETCH(qint64, leftAt);
        QFETCH(qint64, startsAt);
        // Each row gets a fresh folder, so no row sees what another left.
        QTemporaryDir dir;
        ResumePositions positions(dir.filePath("positions"));
        // leave records the position and startOf applies the same rule when asked.
        positions.leave("/m/book.mp3", leftAt, length, limit);
        QCOMPARE(positions.startOf("/m/book.mp3", length, limit), startsAt);
        // What is kept survives a restart.
        QCOMPARE(ResumePositions(dir.filePath("positions")).startOf("/m/book.mp3", length, limit), startsAt);
    }

    // Leaving an item at its end removes the earlier 10-minute entry, so nothing is kept for it.
    void finishingAnItemForgetsIt()
    {
        QTemporaryDir dir;
        ResumePositions positions(dir.filePath("positions"));
        positions.leave("/m/film.mkv", 10 * Minute, 90 * Minute, 20);
        positions.leave("/m/film.mkv", 90 * Minute, 90 * Minute, 20);
        QCOMPARE(positions.startOf("/m/film.mkv", 90 * Minute, 20), 0);
        QCOMPARE(positions.count(), 0);
    }

    // Names are bytes: one that is not UTF-8, and one with a newline and a
    // tab, come back as the same items, each apart from the other.
    void namesKeepTheirBytes()
    {
        QTemporaryDir dir;
        // decodeName turns bytes that are not UTF-8 into a QString; utf8 looks the same but must
        // stay a separate item.
        const QString latin1 = platform::decodeName("/m/caf\xe9.ogg");
        const QString utf8 = QStringLiteral("/m/caf\u00e9.ogg");
        // The store uses tab and NUL as separators (see damagedRecordsAreSkipped), so a name
        // holding a tab or newline has to come back whole.
        const QString odd = QStringLiteral("/m/two\nlines\tand tab.ogg");
        {
            // The folders in this path do not exist in the fresh directory, and the reload below
            // shows they are made.
            ResumePositions positions(dir.filePath("state/sonavex/positions"));
            positions.leave(latin1, 5 * Minute, 60 * Minute, 20);
            positions.leave(utf8, 7 * Minute, 60 * Minute, 20);
            positions.leave(odd, 9 * Minute, 60 * Minute, 20);
        }
        // A second store reads the file that the first one wrote before it went out of scope.
        const ResumePositions again(dir.filePath("state/sonavex/positions"));
        QCOMPARE(again.startOf(latin1, 60 * Minute, 20), 5 * Minute);
        QCOMPARE(again.startOf(utf8, 60 * Minute, 20), 7 * Minute);
        QCOMPARE(again.startOf(odd, 60 * Minute, 20), 9 * Minute);
    }

    void keepsTheMostRecentlyLeft()
    {
        QTemporaryDir dir;
        ResumePositions positions(dir.filePath("positions"));
        // Fills the store two past its limit, all at one minute, so 0.mp3 and 1.mp3, the oldest,
        // drop out.
        for (int i = 0; i < ResumePositions::MaxItems + 2; ++i)
            positions.leave(QStringLiteral("/m/%1.mp3").arg(i), Minute, 60 * Minute, 20);
        // Leaving an old one again makes it recent.
        positions.leave("/m/2.mp3", 2 * Minute, 60 * Minute, 20);
        // Trace: 2.mp3 was moved to the newest place and new.mp3 pushes out the oldest entry left,
        // 3.mp3, so 0 and 3 start at 0 while 2 keeps 2 minutes and 4 keeps 1.
        positions.leave("/m/new.mp3", Minute, 60 * Minute, 20);
        const ResumePositions again(dir.filePath("positions"));
        QCOMPARE(again.count(), ResumePositions::MaxItems);
        QCOMPARE(again.startOf("/m/0.mp3", 60 * Minute, 20), 0);
        QCOMPARE(again.startOf("/m/3.mp3", 60 * Minute, 20), 0);
        QCOMPARE(again.startOf("/m/2.mp3", 60 * Minute, 20), 2 * Minute);
        QCOMPARE(again.startOf("/m/4.mp3", 60 * Minute, 20), Minute);
        QCOMPARE(again.startOf("/m/new.mp3", 60 * Minute, 20), Minute);
    }

    void damagedRecordsAreSkipped()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath("positions"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Records are NUL-separated "position<tab>name" entries. "garbage" has no tab, -5 is
        // negative, "12x" is not a number and the last record has an empty name, so only b.mp3 at
        // 600000 ms (10 minutes) is kept.
        file.write(QByteArray("garbage", 7) + '\0' + "-5\t/m/a.mp3" + '\0' + "600000\t/m/b.mp3" + '\0' +
                   "12x\t/m/c.mp3" + '\0' + "700000\t");
        file.close();
        const ResumePositions positions(dir.filePath("positions"));
        QCOMPARE(positions.count(), 1);
        QCOMPARE(positions.startOf("/m/b.mp3", 60 * Minute, 20), 10 * Minute);
    }

    // An absolute XDG_STATE_HOME is used as it stands, while a relative one is ignored in favour
    // of ~/.local/state; the old value is put back at the end.
    void stateFolderFollowsTheEnvironment()
    {
        const QByteArray saved = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", "/tmp/st");
        QCOMPARE(ResumePositions::defaultFile(), "/tmp/st/sonavex/positions");
        qputenv("XDG_STATE_HOME", "relative/st");
        QCOMPARE(ResumePositions::defaultFile(), QDir::homePath() + "/.local/state/sonavex/positions");
        qputenv("XDG_STATE_HOME", saved);
    }
};

QTEST_GUILESS_MAIN(TestResumePositions)
#include "tst_resume_positions.moc"
