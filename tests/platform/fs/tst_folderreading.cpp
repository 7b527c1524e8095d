/*
 * Checks the file-system layer on its own: name bytes turned into text and back without loss,
 * wildcard masks, the attribute sets that pick which entries a listing keeps, folder reading,
 * drive letters with a current folder per drive, and alphabetical order. Folder reading runs over
 * a fixture folder "f" of awkward entries, made on first use inside the temporary directory and
 * shared by every later row. drivesAndCurrentFolders swaps in a FixedDriveTable and puts back the
 * previous table and current folder at the end, since both are process-wide. cleanupTestCase
 * removes the one fixture name Qt's removal cannot reach.
 */
#include "platform/fs/DriveTable.h"
#include "platform/fs/FileName.h"
#include "platform/fs/FileSystemError.h"
#include "platform/fs/FolderReader.h"
#include "platform/fs/NameOrder.h"

#include "Unprivileged.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace sonavex;
using namespace sonavex::platform;

namespace {
// Works on raw bytes, so names that are not UTF-8 can be made.
void touch(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_CREAT | O_WRONLY, 0644);
    QVERIFY2(fd >= 0, path.constData());
    ::close(fd);
}
} // namespace

class TestFolderReading : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nameRoundTrip_data();
    void nameRoundTrip();
    void masks_data();
    void masks();
    void attributeRules_data();
    void attributeRules();
    void readFolderEntries_data();
    void readFolderEntries();
    void vanishedFolder();
    void drivesAndCurrentFolders();
    void order();
    void orderOfManyNames_data();
    void orderOfManyNames();
    void reorderListing_data();
    void reorderListing();
    void cleanupTestCase();

private:
    QTemporaryDir m_dir;
    void makeFixture();
};

// Each row pairs raw name bytes with the text displayName shows. In rows with bytes that are not
// valid UTF-8, each such byte shows as one replacement character, yet must still encode back
// unchanged.
void TestFolderReading::nameRoundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ascii") << QByteArray("song.wav") << QStringLiteral("song.wav");
    QTest::newRow("utf8") << QByteArray("p\xc3\xa9sni.mp3") << QStringLiteral("p\u00e9sni.mp3");
    QTest::newRow("4-byte") << QByteArray("\xf0\x9f\x8e\xb5.wav") << QStringLiteral("\U0001F3B5.wav");
    QTest::newRow("latin1 byte") << QByteArray("caf\xe9.wav") << QStringLiteral("caf\uFFFD.wav");
    QTest::newRow("truncated sequence") << QByteArray("a\xe2\x82") << QStringLiteral("a\uFFFD\uFFFD");
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << QStringLiteral("\uFFFD\uFFFD");
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xb2\x80") << QStringLiteral("\uFFFD\uFFFD\uFFFD");
}

void TestFolderReading::nameRoundTrip()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    // decodeName must keep every byte so encodeName restores the exact name; only displayName
    // swaps kept bad bytes for replacements.
    const QString name = decodeName(bytes);
    QCOMPARE(encodeName(name), bytes);
    QCOMPARE(displayName(name), shown);
    // True exactly when the name holds bytes that did not decode, which is when the display shows
    // a replacement.
    QCOMPARE(hasEscapedBytes(name), shown.contains(QChar::ReplacementCharacter));
}

void TestFolderReading::masks_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("matches");
    QTest::newRow("mp? mp1") << "*.mp?" << QByteArray("a.mp1") << true;
    QTest::newRow("mp? mp2") << "*.mp?" << QByteArray("a.mp2") << true;
    QTest::newRow("mp? mp3") << "*.mp?" << QByteArray("a.mp3") << true;
    // ? stands for any one character, a letter as well as a digit.
    QTest::newRow("mp? mpg") << "*.mp?" << QByteArray("a.mpg") << true;
    // ? needs exactly one character: none or two both fail.
    QTest::newRow("mp? mp") << "*.mp?" << QByteArray("a.mp") << false;
    QTest::newRow("mp? mp3x") << "*.mp?" << QByteArray("a.mp3x") << false;
    QTest::newRow("case") << "*.wav" << QByteArray("A.WAV") << true;
    // Semicolons separate alternative masks, and any one matching is enough; case is ignored here
    // too.
    QTest::newRow("list") << "*.wav;*.mid;*.rmi" << QByteArray("x.MiD") << true;
    QTest::newRow("list miss") << "*.wav;*.mid;*.rmi" << QByteArray("x.mp3") << false;
    // *.* also takes a name with no dot at all.
    QTest::newRow("star dot star no dot") << "*.*" << QByteArray("README") << true;
    // ? takes a character of more than one byte as a single character.
    QTest::newRow("question one char") << "a?c" << QByteArray("a\xc3\xa4" "c") << true;
    // A byte that is not valid UTF-8 also counts as one character.
    QTest::newRow("question invalid byte") << "a?c" << QByteArray("a\xff" "c") << true;
    // Needs backtracking: the stars take "xx", "xx" and "xa" around "a" and "b" before ".wav" ends
    // the name.
    QTest::newRow("stars backtrack") << "*a*b*.wav" << QByteArray("xxaxxbxa.wav") << true;
    QTest::newRow("name with blank") << "*.wav" << QByteArray("my song.wav") << true;
    // The star may match nothing, so ".WAV" alone fits.
    QTest::newRow("tail is the whole name") << "*.wav" << QByteArray(".WAV") << true;
    // A name shorter than the literal tail fails rather than being read before its start.
    QTest::newRow("name shorter than tail") << "*.flac" << QByteArray("lac") << false;
    QTest::newRow("tail ends earlier") << "*.wav" << QByteArray("a.wav.txt") << false;
    // A non-ASCII letter in the mask matches its bytes in the name, while case is still ignored in
    // the rest.
    QTest::newRow("tail of non-ASCII") << QStringLiteral("*\u00e4.wav") << QByteArray("x\xc3\xa4.WAV") << true;
    QTest::newRow("tail after a letter") << "*b.wav" << QByteArray("ab.wav") << true;
}

void TestFolderReading::masks()
{
    QFETCH(QString, mask);
    QFETCH(QByteArray, name);
    QFETCH(bool, matches);
    QCOMPARE(FileMask(mask).matches(name), matches);
}

// entry is an entry's attributes and set is what a listing asks for. The rows spell out the rules.
// Normal keeps plain and read-only files but drops hidden files, folders and System entries.
// Hidden with Directory keeps hidden files and any folder but drops plain files. ReadOnly keeps
// read-only entries that are not hidden. Adding Normal to Archive still drops hidden files, and an
// empty set keeps nothing.
void TestFolderReading::attributeRules_data()
{
    using A = FileAttribute;
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("set");
    QTest::addColumn<bool>("kept");
    // Regular files carry Archive in these rows, and devices carry System.
    const int file = int(A::Archive), ro = int(A::Archive | A::ReadOnly), hidden = int(A::Archive | A::Hidden);
    const int dir = int(A::Directory), hiddenDir = int(A::Directory | A::Hidden), device = int(A::System);
    const int normal = int(A::Normal), hidDir = int(A::Hidden | A::Directory);
    QTest::newRow("normal: file") << file << normal << true;
    QTest::newRow("normal: read-only file") << ro << normal << true;
    QTest::newRow("normal: hidden file") << hidden << normal << false;
    QTest::newRow("normal: folder") << dir << normal << false;
    QTest::newRow("normal: device") << device << normal << false;
    QTest::newRow("hidden+dir: file") << file << hidDir << false;
    QTest::newRow("hidden+dir: hidden file") << hidden << hidDir << true;
    QTest::newRow("hidden+dir: folder") << dir << hidDir << true;
    QTest::newRow("hidden+dir: hidden folder") << hiddenDir << hidDir << true;
    QTest::newRow("hidden+dir: device") << device << hidDir << false;
    QTest::newRow("readonly: read-only file") << ro << int(A::ReadOnly) << true;
    QTest::newRow("readonly: file") << file << int(A::ReadOnly) << false;
    QTest::newRow("readonly: read-only hidden") << int(A::ReadOnly | A::Hidden) << int(A::ReadOnly) << false;
    QTest::newRow("archive+normal: hidden") << hidden << int(A::Archive | A::Normal) << false;
    QTest::newRow("empty set") << file << 0 << false;
}

void TestFolderReading::attributeRules()
{
    QFETCH(int, entry);
    QFETCH(int, set);
    QFETCH(bool, kept);
    QCOMPARE(attributeSetKeeps(FileAttributeSet::fromInt(entry), FileAttributeSet::fromInt(set)), kept);
}

// Returns at once once "f" exists, so all readFolderEntries rows share one fixture.
void TestFolderReading::makeFixture()
{
    // Kept as bytes so that names which are not UTF-8 can be appended.
    const QByteArray root = QFile::encodeName(m_dir.path()) + "/f/";
    if (QFileInfo::exists(m_dir.path() + "/f"))
        return;
    QVERIFY(::mkdir(root.constData(), 0755) == 0);
    for (const char *name : {"a.wav", "B.WAV", ".hidden.wav", "my song.wav", "new\nline.wav", "-rf.wav",
                             "caf\xe9.wav", "pic.jpg", "readonly.wav"})
        touch(root + name);
    ::chmod((root + "readonly.wav").constData(), 0444);
    QVERIFY(::mkdir((root + "sub").constData(), 0755) == 0);
    QVERIFY(::mkdir((root + ".cache").constData(), 0755) == 0);
    // A FIFO with a sound extension, listed only under System.
    QVERIFY(::mkfifo((root + "pipe.wav").constData(), 0644) == 0);
    // A dangling link also lists only under System, while a link to a file lists as a plain file.
    QVERIFY(::symlink("nowhere", (root + "dangling.wav").constData()) == 0);
    QVERIFY(::symlink("a.wav", (root + "link.wav").constData()) == 0);
    QVERIFY(::symlink("sub", (root + "linkdir").constData()) == 0);
}

void TestFolderReading::readFolderEntries_data()
{
    using A = FileAttribute;
    QTest::addColumn<QString>("mask");
    QTest::addColumn<int>("set");
    QTest::addColumn<QStringList>("names");
    // Normal keeps regular and read-only files and link.wav, but leaves out .hidden.wav, the FIFO
    // and the dangling link.
    QTest::newRow("sound files, normal")
        << "*.wav" << int(A::Normal)
        << QStringList{"-rf.wav", "B.WAV", "a.wav", QStringLiteral("caf") + QChar(0xDCE9) + QStringLiteral(".wav"), "link.wav", "my song.wav",
                       "new\nline.wav", "readonly.wav"};
    // Dot-names and folders, the link to a folder among them.
    QTest::newRow("hidden and folders")
        << "*.*" << int(A::Hidden | A::Directory) << QStringList{".cache", ".hidden.wav", "linkdir", "sub"};
    QTest::newRow("system entries") << "*.wav" << int(A::System) << QStringList{"dangling.wav", "pipe.wav"};
    QTest::newRow("read-only only") << "*" << int(A::ReadOnly) << QStringList{"readonly.wav"};
}

void TestFolderReading::readFolderEntries()
{
    QFETCH(QString, mask);
    QFETCH(int, set);
    QFETCH(QStringList, names);
    if (set == int(FileAttribute::ReadOnly) && RAN_AS_UNPRIVILEGED_USER())
        return;
    makeFixture();
    QStringList got;
    for (const FolderEntry &entry : readFolder(m_dir.path() + "/f", FileMask(mask), FileAttributeSet::fromInt(set)))
        got << entry.name;
    // Both sides are sorted because only membership is checked here, not listing order.
    got.sort();
    names.sort();
    QCOMPARE(got, names);
    // Every name listed reaches its own file again.
    for (const QString &name : got)
        QVERIFY2(attributesOf(joinPath(m_dir.path() + "/f", name)) != FileAttributeSet(), qPrintable(name));
}

// Reading, or listing the subfolders of, a missing folder throws FileSystemError; isFolder just
// answers false.
void TestFolderReading::vanishedFolder()
{
    QVERIFY_THROWS_EXCEPTION(FileSystemError, readFolder(m_dir.path() + "/gone", FileMask("*"), FileAttribute::Normal));
    QVERIFY_THROWS_EXCEPTION(FileSystemError, subfoldersOf(m_dir.path() + "/gone"));
    QVERIFY(!isFolder(m_dir.path() + "/gone"));
}

void TestFolderReading::drivesAndCurrentFolders()
{
    // d lies inside c, so a lookup has to prefer the longer matching root.
    const QString c = m_dir.path() + "/c", d = m_dir.path() + "/c/mnt";
    QVERIFY(QDir().mkpath(d + "/deep"));
    const QString before = currentFolder();
    // setDriveTable returns the table it replaces, which is put back at the end.
    auto previous = setDriveTable(std::make_unique<FixedDriveTable>(
        QList<Drive>{{'A', dtFloppy, m_dir.path() + "/a", {}}, {'C', dtFixed, c, "SYS"}, {'D', dtCDROM, d, "DISC"}}));

    // One bit per present letter with A as bit 0, so A, C and D give 0b1101.
    QCOMPARE(presentDrives(), quint32(0b1101));
    // Lower-case letters are accepted.
    QCOMPARE(driveType('d'), dtCDROM);
    QCOMPARE(driveType('E'), dtNoDrive);
    QCOMPARE(volumeLabel('D'), QStringLiteral("DISC"));
    QCOMPARE(driveOfPath(d + "/deep"), QChar('D'));
    // "mntx" only shares text with "mnt", so the path stays on C: roots match whole path
    // components.
    QCOMPARE(driveOfPath(c + "/mntx"), QChar('C'));
    // A path under no drive root gives a null QChar.
    QCOMPARE(driveOfPath("/elsewhere"), QChar());

    // Before any change, a drive's current folder is its root.
    QCOMPARE(currentFolderOnDrive('D'), d);
    setCurrentFolder(d + "/deep");
    QCOMPARE(currentFolder(), d + "/deep");
    QCOMPARE(currentFolderOnDrive('d'), d + "/deep");
    // Each drive remembers its own folder, so C is still at its root.
    QCOMPARE(currentFolderOnDrive('C'), c);
    setCurrentFolder(c);
    QVERIFY(QDir(d + "/deep").removeRecursively());
    // With its remembered folder removed, D falls back to its root.
    QCOMPARE(currentFolderOnDrive('D'), d);
    // A missing folder cannot become current, and a letter with no drive has no current folder.
    QVERIFY_THROWS_EXCEPTION(FileSystemError, setCurrentFolder(c + "/gone"));
    QVERIFY_THROWS_EXCEPTION(FileSystemError, currentFolderOnDrive('Q'));

    setDriveTable(std::move(previous));
    setCurrentFolder(before);
}

void TestFolderReading::order()
{
    // Expected order ignores case. Upper case comes first between names equal apart from case,
    // digits and "[" come before letters, and accented names sort among the letters rather than
    // after them.
    QStringList names{"b.wav", "[sub]", "A.wav", "a.wav", "10.wav", "\u00c9t\u00e9.wav", "\u00e9a.wav"};
    sortAlphabetically(names);
    QCOMPARE(names, (QStringList{"10.wav", "[sub]", "A.wav", "a.wav", "b.wav", "\u00e9a.wav", "\u00c9t\u00e9.wav"}));
}

namespace {
// Names made of a few pieces, so that they share prefixes, run past the
// eight bytes that decide most comparisons, and differ only in case.
QList<QByteArray> madeNames(quint32 seed, const QList<QByteArray> &stems, const QList<QByteArray> &pieces, int count)
{
    // Seeded, so each row builds the same names on every run.
    QRandomGenerator random(seed);
    QList<QByteArray> names;
    for (int i = 0; i < count; ++i) {
        QByteArray name = stems[random.bounded(int(stems.size()))];
        // bounded(6) gives zero to five pieces after the stem.
        for (int n = random.bounded(6); n > 0; --n)
            name += pieces[random.bounded(int(pieces.size()))];
        names.append(name);
    }
    return names;
}
} // namespace

void TestFolderReading::orderOfManyNames_data()
{
    QTest::addColumn<QList<QByteArray>>("names");
    const QList<QByteArray> pieces{"a", "A", "b", "B", "_", "1", "10", ".wav", ".WAV", "\xc3\xa9", "\xc3\x89"};
    QTest::newRow("short names") << madeNames(1, {"", "x"}, pieces, 3000);
    QTest::newRow("shared prefix longer than eight bytes")
        << madeNames(2, {"Some Artist - Some Album - "}, pieces, 3000);
    QTest::newRow("stems that tie past the first eight bytes")
        << madeNames(3, {"r", "Recording session ", "recording SESSION ", "recording"}, pieces, 3000);
    // The extra pieces make names that are not UTF-8.
    QTest::newRow("names not UTF-8") << madeNames(4, {"caf", "CAF"}, pieces + QList<QByteArray>{"\xe9", "\xff"}, 2000);
    QTest::newRow("enough names for keys in huge pages") << madeNames(5, {"track "}, pieces, 140000);
    // One name and none must come back unchanged.
    QTest::newRow("one name") << QList<QByteArray>{"Only.wav"};
    QTest::newRow("none") << QList<QByteArray>{};
}

// Against the plain definition: the folded texts compared as bytes, equal
// texts by the names' own bytes.
void TestFolderReading::orderOfManyNames()
{
    QFETCH(QList<QByteArray>, names);
    // ASCII names fold byte by byte with toLower; any other name is decoded, case-folded and
    // compared as UTF-8.
    const auto folded = [](const QByteArray &name) {
        const bool ascii = std::all_of(name.begin(), name.end(), [](char c) { return uchar(c) < 0x80; });
        return ascii ? name.toLower() : decodeName(name).toCaseFolded().toUtf8();
    };
    // Pairs sort by folded text, then by the name's own bytes. "A.wav" and "a.wav" fold alike, and
    // 'A' (0x41) is below 'a' (0x61), so "A.wav" comes first.
    QList<std::pair<QByteArray, QByteArray>> byFolded; // folded text, name
    for (const QByteArray &name : names)
        byFolded.append({folded(name), name});
    std::sort(byFolded.begin(), byFolded.end());
    QList<QByteArray> expected;
    for (const auto &[text, name] : byFolded)
        expected.append(name);

    // alphabeticalOrder returns positions into the views, which point into names; names must
    // outlive them.
    const QList<QByteArrayView> views(names.begin(), names.end());
    QList<QByteArray> sorted;
    for (qsizetype i : alphabeticalOrder(views))
        sorted.append(names[i]);
    QCOMPARE(sorted, expected);
}

void TestFolderReading::reorderListing_data()
{
    // Entry i after reordering is the one that was at order[i].
    QTest::addColumn<QList<qsizetype>>("order");
    QTest::newRow("as it is") << QList<qsizetype>{0, 1, 2, 3, 4};
    QTest::newRow("reversed") << QList<qsizetype>{4, 3, 2, 1, 0};
    // Every entry moves, one place along a single cycle.
    QTest::newRow("one cycle through all") << QList<qsizetype>{1, 2, 3, 4, 0};
    QTest::newRow("two cycles and one in place") << QList<qsizetype>{2, 3, 0, 4, 1};
    // Reordering an empty listing must leave it empty.
    QTest::newRow("none") << QList<qsizetype>{};
}

void TestFolderReading::reorderListing()
{
    QFETCH(QList<qsizetype>, order);
    // The empty name checks that a zero-length entry survives the move.
    const QList<QByteArray> names{"zero", "one.wav", "", "three", "four.mid"};
    NativeListing listing;
    for (qsizetype i = 0; i < order.size(); ++i)
        listing.append(names[i], i % 2 ? FileAttribute::Directory : FileAttribute::Archive);

    listing.reorder(order);
    QCOMPARE(listing.count(), order.size());
    for (qsizetype i = 0; i < order.size(); ++i) {
        QCOMPARE(listing.name(i), QByteArrayView(names[order[i]]));
        QCOMPARE(listing.attributes(i), order[i] % 2 ? FileAttribute::Directory : FileAttribute::Archive);
    }
}

void TestFolderReading::cleanupTestCase()
{
    // Qt's own removal cannot reach a name that is not UTF-8.
    ::unlink((QFile::encodeName(m_dir.path()) + "/f/caf\xe9.wav").constData());
}

QTEST_GUILESS_MAIN(TestFolderReading)
#include "tst_folderreading.moc"
