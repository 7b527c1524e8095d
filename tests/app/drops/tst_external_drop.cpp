/*
 * Checks decideExternalDrop, which turns the dropped URLs plus the AcceptDropped, DropAction and
 * DragDropMode settings into an outcome and the list of files it applies to. Payload creates a
 * temporary folder with the named pieces, builds the dropped URLs from piece names, and maps the
 * expected piece names back to paths. This lets each data row state both its input and its
 * expected files by name. The rows show that the result keeps the dropped order and skips web
 * addresses, missing files and folders, and that plain files count only for copy and move.
 */
#include "app/drops/ExternalDrop.h"
#include "core/settings/Settings.h"
#include "fileops/FileFixture.h"
#include "platform/fs/FileUrl.h"

#include <QTest>

using namespace sonavex;
using namespace sonavex::testing;

// Lets DropOutcome serve as a test data column.
Q_DECLARE_METATYPE(DropOutcome)

namespace {

using O = DropOutcome;

// The payload pieces by name: "wav" and "latin" (a name that is not UTF-8)
// are media files, "txt" a plain file, "folder" a folder, "gone.wav" a
// file that is not there, "web" a URL that is not a local file.
struct Payload {
    QTemporaryDir dir;
    // Names without a special case, such as "folder" or "gone.wav", map straight under the folder.
    // gone.wav is never written, so it stays missing.
    QString path(const QString &piece) const
    {
        if (piece == QLatin1String("latin"))
            return dir.path() + u'/' + LatinName;
        if (piece == QLatin1String("wav"))
            return dir.path() + QStringLiteral("/a.wav");
        if (piece == QLatin1String("txt"))
            return dir.path() + QStringLiteral("/notes.txt");
        return dir.path() + u'/' + piece;
    }
    Payload()
    {
        writeFile(path("wav"), "RIFF");
        writeFile(path("latin"), "RIFF");
        writeFile(path("txt"), "text");
        QDir(dir.path()).mkdir(QStringLiteral("folder"));
    }
    ~Payload() { removeTree(dir.path()); } // QTemporaryDir cannot reach names that are not UTF-8
    QList<QUrl> urls(const QStringList &pieces) const
    {
        QList<QUrl> urls;
        for (const QString &piece : pieces)
            urls.append(piece == QLatin1String("web") ? QUrl(QStringLiteral("https://example.org/a.wav"))
                                                       : platform::fileUrl(path(piece)));
        return urls;
    }
};

} // namespace

class TestExternalDrop : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decision_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<int>("dropAction");
        QTest::addColumn<int>("dragDropMode");
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<DropOutcome>("outcome");
        QTest::addColumn<QStringList>("files");
        using L = QStringList;
        // Non-file pieces come first, so rows using all show that they are skipped. For example,
        // the first media file found is "latin", not "wav".
        const L all{"web", "gone.wav", "folder", "txt", "latin", "wav"};

        // Columns are AcceptDropped, DropAction, DragDropMode, the dropped pieces, and the
        // expected outcome and files. As the rows show, action 0 plays, 1 lists, 2 copies or moves
        // by DragDropMode, 3 shows the folder, and any other action is refused.
        QTest::newRow("not accepted") << false << 0 << 0 << L{"wav"} << O::Refused << L{};
        QTest::newRow("play: nothing dropped") << true << 0 << 0 << L{} << O::Refused << L{};
        QTest::newRow("play: a web address") << true << 0 << 0 << L{"web"} << O::Refused << L{};
        QTest::newRow("play: a missing file") << true << 0 << 0 << L{"gone.wav"} << O::Refused << L{};
        QTest::newRow("play: a folder") << true << 0 << 0 << L{"folder"} << O::Refused << L{};
        QTest::newRow("play: a plain file") << true << 0 << 0 << L{"txt"} << O::Refused << L{};
        QTest::newRow("play: first media file") << true << 0 << 0 << all << O::Play << L{"latin"};
        // The drop mode only matters for action 2: with action 0 even mode 2 still plays.
        QTest::newRow("play: drop mode plays no part") << true << 0 << 2 << L{"wav"} << O::Play << L{"wav"};
        QTest::newRow("list: the media files") << true << 1 << 0 << all << O::List << L{"latin", "wav"};
        QTest::newRow("list: a folder") << true << 1 << 0 << L{"folder"} << O::Refused << L{};
        QTest::newRow("copy: every file") << true << 2 << 0 << all << O::Copy << L{"txt", "latin", "wav"};
        QTest::newRow("move: every file") << true << 2 << 1 << all << O::Move << L{"txt", "latin", "wav"};
        // With mode 2, or with any mode other than 0 and 1, the outcome is Unavailable, yet it
        // still carries the files that would have been transferred.
        QTest::newRow("ask: unavailable") << true << 2 << 2 << L{"txt"} << O::Unavailable << L{"txt"};
        QTest::newRow("drop mode 7: unavailable") << true << 2 << 7 << L{"wav"} << O::Unavailable << L{"wav"};
        // When nothing usable is dropped, the result is Refused even in ask mode, and Unavailable
        // is never reached.
        QTest::newRow("ask: nothing dropped") << true << 2 << 2 << L{"web", "folder"} << O::Refused << L{};
        QTest::newRow("copy: a missing file") << true << 2 << 0 << L{"gone.wav"} << O::Refused << L{};
        QTest::newRow("folder of the first media file") << true << 3 << 0 << all << O::ShowInFolder << L{"latin"};
        QTest::newRow("folder: only a plain file") << true << 3 << 0 << L{"txt"} << O::Refused << L{};
        QTest::newRow("action 4") << true << 4 << 0 << L{"wav"} << O::Refused << L{};
        QTest::newRow("action -1") << true << -1 << 0 << L{"wav"} << O::Refused << L{};
    }

    void decision()
    {
        QFETCH(bool, accept);
        QFETCH(int, dropAction);
        QFETCH(int, dragDropMode);
        QFETCH(QStringList, dropped);
        QFETCH(DropOutcome, outcome);
        QFETCH(QStringList, files);
        // A fresh Payload per row, so rows share no files.
        const Payload payload;
        Settings settings;
        settings.AcceptDropped = accept;
        settings.DropAction = dropAction;
        settings.DragDropMode = dragDropMode;

        const ExternalDrop drop = decideExternalDrop(payload.urls(dropped), settings);
        QCOMPARE(drop.outcome, outcome);
        QStringList expected;
        for (const QString &piece : files)
            expected.append(payload.path(piece));
        // Paths are compared in order, so the result must follow the dropped order.
        QCOMPARE(drop.files, expected);
    }
};

QTEST_GUILESS_MAIN(TestExternalDrop)
#include "tst_external_drop.moc"
