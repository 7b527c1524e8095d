// Optical drives holding audio discs as folders of track files, and as drives.

#include "MediaFixtures.h"
#include "SkipOrFail.h"

#include "platform/fs/MountDriveTable.h"
#include "platform/media/AudioDiscFolders.h"
#include "platform/media/CdToc.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace sonavex;
using namespace sonavex::media;

// Each private slot runs as one test, and trackNumberOfAFile runs once for each row that
// trackNumberOfAFile_data adds.
class TestAudioDiscFolders : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void foldersFollowTheDiscs();
    void trackFileNamesItsTrack();
    void trackNumberOfAFile_data();
    void trackNumberOfAFile();
    void discsKeepTheirLetters();

private:
    // Made in initTestCase, so the tool runs happen once for the whole case and a failure can skip
    // it there.
    std::unique_ptr<MediaFixtures> m_fixtures;
};

void TestAudioDiscFolders::initTestCase()
{
    m_fixtures = std::make_unique<MediaFixtures>();
    if (!m_fixtures->ready())
        SKIP_OR_FAIL("sox or a GStreamer encoder is missing: cannot make the fixtures");
}

// A drive with an audio disc gets a folder of one track file per track; a
// data disc, an empty drive and a missing one get none; a disc that goes
// takes its folder with it, files of anyone else's excepted.
void TestAudioDiscFolders::foldersFollowTheDiscs()
{
    QTemporaryDir base;
    // A data image, a path that path() names but nothing creates, and a three-track audio image;
    // only odd.cue should get a folder.
    QStringList devices{m_fixtures->path("data.cue"), m_fixtures->path("missing.cue"), m_fixtures->path("odd.cue")};
    // The lambda reads devices by reference, so edits to the list below are seen at the next
    // refresh.
    AudioDiscFolders folders(base.path(), [&] { return devices; });
    QVERIFY(folders.discs().isEmpty()); // not asked before the first refresh
    QCOMPARE(folders.deviceFor("/anywhere/Track01.cda"), QString());

    folders.refresh();
    QCOMPARE(folders.discs().size(), 1);
    const AudioDisc disc = folders.discs().first();
    QCOMPARE(disc.device, m_fixtures->path("odd.cue"));
    QCOMPARE(disc.folder, base.filePath("odd.cue"));
    QCOMPARE(disc.tracks, 3);
    // One file per track, named Track with a two-digit number and .cda.
    QCOMPARE(QDir(disc.folder).entryList(QDir::Files), (QStringList{"Track01.cda", "Track02.cda", "Track03.cda"}));
    QCOMPARE(folders.deviceFor(disc.folder + "/Track02.cda"), disc.device);
    // A file outside every disc folder falls back to the device of the first audio disc.
    QCOMPARE(folders.deviceFor("/elsewhere/Track02.cda"), disc.device); // the first audio disc

    // The same disc in a second drive of that name.
    devices << m_fixtures->path("odd.cue");
    folders.refresh();
    QCOMPARE(folders.discs().size(), 2);
    // A second folder for the same file name takes the suffix -2.
    QCOMPARE(folders.discs().at(1).folder, base.filePath("odd.cue-2"));

    // A file the disc folders did not make, left in the first disc's folder.
    QFile(base.filePath("odd.cue/notes.txt")).open(QIODevice::WriteOnly);
    devices.clear();
    folders.refresh();
    QVERIFY(folders.discs().isEmpty());
    // With both discs gone, a folder that holds only track files is removed, while a folder that
    // holds a foreign file keeps that file.
    QVERIFY(!QFileInfo::exists(base.filePath("odd.cue-2")));
    QCOMPARE(QDir(base.filePath("odd.cue")).entryList(QDir::Files), QStringList{"notes.txt"});
}

void TestAudioDiscFolders::trackFileNamesItsTrack()
{
    // Track 3, identity 0x04000002, start sector 59 and 166 sectors, all written little-endian
    // into a 44-byte RIFF header.
    const QByteArray bytes = AudioDiscFolders::trackFile(3, 0x04000002, 59, 166);
    QCOMPARE(bytes.size(), 44);
    QCOMPARE(bytes.left(4), "RIFF");
    QCOMPARE(bytes.mid(8, 8), "CDDAfmt ");
    QCOMPARE(bytes.mid(22, 2), QByteArray::fromHex("0300"));           // track
    QCOMPARE(bytes.mid(24, 4), QByteArray::fromHex("02000004"));       // identity
    // 0x3b is 59 and 0xa6 is 166.
    QCOMPARE(bytes.mid(28, 8), QByteArray::fromHex("3b000000a6000000")); // start, sectors
    // 59 + 150 lead-in sectors = 209 = 2 × 75 + 59, stored as frame, second, minute: 3b 02 00.
    QCOMPARE(bytes.mid(36, 4), QByteArray::fromHex("3b020000"));       // 00:02:59 with the lead-in
}

void TestAudioDiscFolders::trackNumberOfAFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("number");
    // A valid header for track 2. The first three rows reuse it to show that the content wins over
    // the name.
    const QByteArray header = AudioDiscFolders::trackFile(2, 0x04000002, 59, 166);
    QTest::newRow("header") << "Track02.cda" << header << 2;
    QTest::newRow("header over name") << "Track01.cda" << header << 2;
    QTest::newRow("header, any name") << "intro.cda" << header << 2;
    QTest::newRow("name") << "Track11.cda" << QByteArray("not a header") << 11;
    // 23 bytes end before the track field at bytes 22 and 23 is complete, so the 04 in the name is
    // used.
    QTest::newRow("short header") << "Track04.cda" << header.left(23) << 4;
    // With no readable header and no usable number in the name, the result is 0; Track00 also
    // gives 0.
    QTest::newRow("neither") << "intro.cda" << QByteArray() << 0;
    QTest::newRow("name without number") << "Track.cda" << QByteArray() << 0;
    QTest::newRow("track 0") << "Track00.cda" << QByteArray() << 0;
}

void TestAudioDiscFolders::trackNumberOfAFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(int, number);
    QTemporaryDir dir;
    // The file gets the row's name and content, since trackNumberOf reads both.
    QFile file(dir.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    QCOMPARE(AudioDiscFolders::trackNumberOf(file.fileName()), number);
}

void TestAudioDiscFolders::discsKeepTheirLetters()
{
    using platform::MountInfoEntry;
    // Passed to every assign call below; it returns false for each mount.
    const auto fixed = [](const MountInfoEntry &) { return false; };
    const MountInfoEntry root{1, 0, 8, 1, "/", "/", "ext4", "/dev/sda1"};
    const MountInfoEntry home{2, 1, 8, 2, "/", "/home", "ext4", "/dev/sda2"};
    const MountInfoEntry stick{3, 1, 8, 17, "/", "/media/stick", "vfat", "/dev/sdb1"};
    const AudioDisc sr0{"/dev/sr0", "/run/user/1/sonavex-cd/sr0", 12};
    const AudioDisc sr1{"/dev/sr1", "/run/user/1/sonavex-cd/sr1", 3};
    // Renders each drive as its letter, its type as an integer and its root, so whole lists can be
    // compared.
    const auto lettersOf = [](const QList<platform::Drive> &drives) {
        QStringList got;
        for (const platform::Drive &d : drives)
            got << QStringLiteral("%1 %2 %3").arg(d.letter).arg(int(d.type)).arg(d.root);
        return got;
    };

    // The book keeps the letters it gave, so each assign call sees the letters of the calls before
    // it.
    platform::DriveLetterBook book;
    QCOMPARE(lettersOf(book.assign({root, home}, fixed, {sr0})),
             (QStringList{"C 3 /", "D 3 /home", "E 5 /run/user/1/sonavex-cd/sr0"}));
    // A stick and a second disc arrive: the first disc stays on E.
    QCOMPARE(lettersOf(book.assign({root, home, stick}, fixed, {sr0, sr1})),
             (QStringList{"C 3 /", "D 3 /home", "E 5 /run/user/1/sonavex-cd/sr0", "F 3 /media/stick",
                          "G 5 /run/user/1/sonavex-cd/sr1"}));
    // The first disc leaves and comes back: its letter was held for it.
    QCOMPARE(lettersOf(book.assign({root, home, stick}, fixed, {sr1})).size(), 4);
    // With sr0 back, the list is ordered by letter and sr0's folder is third, on E again.
    const QList<platform::Drive> back = book.assign({root, home, stick}, fixed, {sr0, sr1});
    QCOMPARE(back.at(2).letter, QChar('E'));
    QCOMPARE(back.at(2).label, QStringLiteral("Audio CD"));
}

QTEST_MAIN(TestAudioDiscFolders)
#include "tst_audiodiscfolders.moc"
