/*
 * Tests the folder search layer. splitMasks turns a filter into masks, and walkFolders walks a
 * tree breadth-first, handing a callback each folder's matches grouped mask by mask. The
 * callback's return value decides whether the walk goes on after that folder. isEnterableFolder
 * decides whether an entry is a folder to descend into, and searchFolder searches a single folder.
 * TFindFile runs the walk on a worker, reporting through BeforeExecute, OnProcess and
 * AfterExecute. Each test builds its tree with makeTree in a QTemporaryDir and compares paths made
 * relative to that root.
 */
#include "platform/fs/FolderReader.h"
#include "search/FindFile.h"
#include "search/FolderSearch.h"
#include "search/SearchTree.h"

#include <QTemporaryDir>
#include <QTest>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

using namespace sonavex;
using namespace sonavex::testing;

class TestFolderSearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void splitsMasksAtSemicolons_data();
    void splitsMasksAtSemicolons();
    void findsPerMaskThenBreadthFirst_data();
    void findsPerMaskThenBreadthFirst();
    void stopsOnlyBetweenFolders();
    void missingOrEmptyStartFindsNothing();
    void linkedFolderIsFoundButNotEntered();
    void entryOfUnknownTypeIsLookedAt_data();
    void entryOfUnknownTypeIsLookedAt();
    void keepsNamesThatAreNotUtf8();
    void findFileHandsOverNothingAfterCancel();
    void findFileGoesAwayMidWalk();
};

void TestFolderSearch::splitsMasksAtSemicolons_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("masks");
    QTest::newRow("one") << "*.wav" << QStringList{"*.wav"};
    QTest::newRow("two in order") << "*.wav;*.mid" << QStringList{"*.wav", "*.mid"};
    // An empty filter still yields one empty mask, and a leading separator keeps its empty piece,
    // while a single trailing separator adds nothing: ";*.mid" gives two masks but "*.wav;" gives
    // one.
    QTest::newRow("empty still one") << "" << QStringList{""};
    QTest::newRow("trailing separator ends") << "*.wav;" << QStringList{"*.wav"};
    QTest::newRow("leading empty mask") << ";*.mid" << QStringList{"", "*.mid"};
    // Commas stay inside a mask, so this is one mask holding the literal comma, which the walk
    // test shows matching nothing.
    QTest::newRow("commas are no separator") << "*.wav,*.mid" << QStringList{"*.wav,*.mid"};
}

void TestFolderSearch::splitsMasksAtSemicolons()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, masks);
    QCOMPARE(splitMasks(filter), masks);
}

void TestFolderSearch::findsPerMaskThenBreadthFirst_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("recurse");
    QTest::addColumn<QStringList>("found");

    // Every .wav of a folder before its .mid; the top folder, then depth 1
    // (.hid, a, b alphabetically; hidden folders too), then depth 2.
    QTest::newRow("wav before mid, breadth-first")
        << "*.wav;*.mid" << true
        << QStringList{"z.wav", "k.MID", ".hid/h.wav", "a/b.wav", "b/y.mid", "a/deep/x.wav"};
    // k.MID is found by "*.mid", so matching ignores case; without recursion the callback runs
    // only for the top folder.
    QTest::newRow("one folder only") << "*.wav;*.mid" << false << QStringList{"z.wav", "k.MID"};
    // Folders match like files; "." and ".." never appear.
    QTest::newRow("star dot star lists folders")
        << "*.*" << false << QStringList{".hid", "a", "b", "k.MID", "readme.txt", "z.wav"};
    // Masks are applied one after another with no merging, so z.wav, matching both, is reported
    // twice.
    QTest::newRow("an entry matching two masks twice") << "z.*;*.wav" << false << QStringList{"z.wav", "z.wav"};
    QTest::newRow("comma list matches nothing") << "*.wav,*.mid" << true << QStringList{};
    // Nothing matches, yet each of the five folders is still handed over, as an empty list.
    QTest::newRow("empty mask finds nothing") << "" << true << QStringList{};
}

void TestFolderSearch::findsPerMaskThenBreadthFirst()
{
    QFETCH(QString, filter);
    QFETCH(bool, recurse);
    QFETCH(QStringList, found);

    QTemporaryDir tmp;
    const QString root = tmp.path();
    // The folders are the top, .hid, a, b and a/deep: five, the count expected when recursing.
    makeTree(root, {"z.wav", "k.MID", "readme.txt", "a/b.wav", "a/deep/x.wav", "b/y.mid", ".hid/h.wav"});

    QStringList all;
    int folders = 0;
    walkFolders(root, filter, recurse, [&](const QStringList &folderFound) {
        ++folders;
        all << folderFound;
        return true;
    });
    QCOMPARE(relative(root, all), found);
    QCOMPARE(folders, recurse ? 5 : 1);
}

void TestFolderSearch::stopsOnlyBetweenFolders()
{
    QTemporaryDir tmp;
    const QString root = tmp.path();
    QStringList files;
    // Names f00 to f24, padded to two digits so they sort in numeric order.
    for (int i = 0; i < 25; ++i)
        files << QStringLiteral("f%1.wav").arg(i, 2, 10, QChar(u'0'));
    files << "sub/more.wav";
    makeTree(root, files);

    QList<qsizetype> counts;
    walkFolders(root, "*.wav", true, [&](const QStringList &folderFound) {
        counts << folderFound.size();
        // Returning false after the top folder stops the walk before sub is listed; the top
        // folder's 25 matches all come in that one call.
        return false;
    });
    // The first folder is finished whole, and nothing after it is searched.
    QCOMPARE(counts, QList<qsizetype>{25});
}

void TestFolderSearch::missingOrEmptyStartFindsNothing()
{
    int calls = 0;
    // An empty start path never calls the callback.
    walkFolders(QString(), "*.*", true, [&](const QStringList &) { return ++calls, true; });
    QCOMPARE(calls, 0);

    QStringList found{"sentinel"};
    // A missing folder, unlike an empty path, does reach the callback, with an empty list that
    // replaces the sentinel.
    walkFolders("/no/such/folder/here", "*.*", true, [&](const QStringList &f) {
        found = f;
        return true;
    });
    QVERIFY(found.isEmpty());
}

void TestFolderSearch::linkedFolderIsFoundButNotEntered()
{
    QTemporaryDir tmp;
    const QString root = tmp.path();
    makeTree(root, {"a/x.wav"});
    // A link back up would make the walk endless if it were followed.
    QVERIFY(QFile::link(root, root + "/a/loop"));

    QStringList all;
    walkFolders(root, "*", true, [&](const QStringList &f) {
        all << f;
        return true;
    });
    // The link matches "*" like any entry, but nothing from inside it shows up.
    QCOMPARE(relative(root, all), (QStringList{"a", "a/loop", "a/x.wav"}));
}

// File systems that leave the type out of the directory entry (DT_UNKNOWN)
// still get folders entered and links to folders left alone.
void TestFolderSearch::entryOfUnknownTypeIsLookedAt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enterable");
    QTest::newRow("folder") << "a" << true;
    QTest::newRow("file") << "x.wav" << false;
    QTest::newRow("link to folder") << "loop" << false;
    // A name that does not exist gives false rather than an error.
    QTest::newRow("gone") << "missing" << false;
}

void TestFolderSearch::entryOfUnknownTypeIsLookedAt()
{
    QFETCH(QString, name);
    QFETCH(bool, enterable);

    QTemporaryDir tmp;
    const QString root = tmp.path();
    makeTree(root, {"a/", "x.wav"});
    QVERIFY(QFile::link(root + "/a", root + "/loop"));
    // isEnterableFolder resolves the name against this folder descriptor, and DT_UNKNOWN makes the
    // answer depend on what the name really is.
    const int fd = ::open(platform::encodeName(root).constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(fd >= 0);
    const bool entered = platform::isEnterableFolder(fd, platform::encodeName(name).constData(), DT_UNKNOWN);
    ::close(fd);
    QCOMPARE(entered, enterable);
}

void TestFolderSearch::keepsNamesThatAreNotUtf8()
{
    QTemporaryDir tmp;
    const QString root = tmp.path();
    // The name's bytes are not valid UTF-8; decodeName must keep them so encodeName restores them
    // exactly.
    const QString name = platform::decodeName("caf\xe9.wav");
    makeTree(root, {name});
    const FolderFindings findings = searchFolder(root, {"*.wav"});
    QCOMPARE(findings.found.size(), 1);
    // Comparing encoded bytes checks the original byte survived, not only its decoded form.
    QCOMPARE(platform::encodeName(findings.found.first()), platform::encodeName(root) + "/caf\xe9.wav");
}

void TestFolderSearch::findFileHandsOverNothingAfterCancel()
{
    QTemporaryDir tmp;
    const QString root = tmp.path();
    makeTree(root, {"x.wav", "a/x.wav", "b/x.wav", "a/c/x.wav"});

    TFindFile find;
    find.Directory = root;
    find.Filter = "*.wav";
    find.Recurse = true;
    QStringList order;
    int folders = 0;
    bool finished = false;
    find.BeforeExecute = [&] { order << "before"; };
    find.OnProcess = [&](const QStringList &found, bool &canceled) {
        ++folders;
        QCOMPARE(found.size(), 1);
        canceled = folders == 2;
    };
    find.AfterExecute = [&] {
        order << "after";
        finished = true;
    };
    // Execute must discard this stale list: Files() afterwards holds only what the walk found.
    find.setFiles({"stale"});
    find.Execute();
    // Execute returns while the worker is still walking, so results are awaited with QTRY_VERIFY.
    QVERIFY(find.running());
    QTRY_VERIFY(finished);
    // The worker may have listed a third folder meanwhile; it is dropped.
    QCOMPARE(folders, 2);
    // Breadth-first, the top folder comes first, then a; cancelling on the second folder drops b
    // and a/c.
    QCOMPARE(relative(root, find.Files()), (QStringList{"x.wav", "a/x.wav"}));
    QCOMPARE(order, (QStringList{"before", "after"}));
    QVERIFY(!find.running());

    // The same component searches again from a clean start.
    finished = false;
    // Starting at -100 the count runs -99 to -96 over four folders and never equals 2, so this run
    // is not cancelled.
    folders = -100;
    find.Execute();
    QTRY_VERIFY(finished);
    // All four matches, so neither the cancel nor the old list carries into the new run.
    QCOMPARE(find.Files().size(), 4);
}

void TestFolderSearch::findFileGoesAwayMidWalk()
{
    QTemporaryDir tmp;
    QStringList folders;
    // Two hundred folders keep the walk busy long enough to destroy the object mid-walk.
    for (int i = 0; i < 200; ++i)
        folders << QStringLiteral("d%1/").arg(i);
    makeTree(tmp.path(), folders);
    auto find = std::make_unique<TFindFile>();
    find->Directory = tmp.path();
    find->Recurse = true;
    int calls = 0;
    // No Filter is set and the folders are empty, yet OnProcess is still called per folder.
    find->OnProcess = [&](const QStringList &, bool &) { ++calls; };
    find->Execute();
    QTRY_VERIFY(calls > 0);
    // Ends the walk and waits for the worker; nothing arrives afterwards.
    find.reset();
    const int seen = calls;
    // Any hand-over still queued would be delivered here; the count must not change.
    QCoreApplication::processEvents();
    QCOMPARE(calls, seen);
}

QTEST_GUILESS_MAIN(TestFolderSearch)
#include "tst_foldersearch.moc"
