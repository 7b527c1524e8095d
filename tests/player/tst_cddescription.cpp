// The CD description file: section naming from the disc identity, the
// profile-file rules of its reader, and the disc listing of the CD page.

#include "FakeMediaDevice.h"

#include "player/CdDescriptionFile.h"
#include "player/CdDiscListing.h"
#include "player/CdPlayerIni.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace sonavex;

class CdDescriptionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sectionName_data();
    void sectionName();
    void profileRules_data();
    void profileRules();
    void fileIsReadAnewForTheDiscInTheDevice();
    void discTextWhereTheFileHasNoSection();
    void discListing();
};

void CdDescriptionTest::sectionName_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("section");

    QTest::newRow("identity") << "305419896" << "12345678";
    QTest::newRow("small") << "10" << "A";
    QTest::newRow("largest signed 32-bit") << "2147483647" << "7FFFFFFF";
    QTest::newRow("above 2^31 - 1") << "2147483648" << "0";
    QTest::newRow("failed query") << "" << "0";
    QTest::newRow("not a number") << "12ab" << "0";
}

void CdDescriptionTest::sectionName()
{
    QFETCH(QString, answer);
    QFETCH(QString, section);
    QCOMPARE(cdSectionName(answer), section);
}

void CdDescriptionTest::profileRules_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("track");
    QTest::addColumn<QStringList>("names"); // track title, disc title, artist

    const QStringList defaults{"", "untitled", "unknown"};
    QTest::newRow("no file") << QByteArray() << 0 << defaults;
    QTest::newRow("title and artist, no tracks") << QByteArray("[12345678]\ntitle=Live\nartist=Band\n") << 0
                                                 << QStringList{"", "Live", "Band"};
    QTest::newRow("0 is track 1") << QByteArray("[12345678]\n0=Intro\n1=Outro\n") << 1
                                  << QStringList{"Outro", "untitled", "unknown"};
    QTest::newRow("separators inside values")
        << QByteArray("[12345678]\ntitle=Songs; Live, Loud = Good\n") << 0
        << QStringList{"", "Songs; Live, Loud = Good", "unknown"};
    QTest::newRow("comments, blanks, letter case, CRLF")
        << QByteArray("; a comment\r\n  [ 12345678 ]  \r\n;title=Not this\r\n  TITLE  =  Live  \r\nArtist=Band\r\n")
        << 0 << QStringList{"", "Live", "Band"};
    QTest::newRow("hexadecimal letters in lower case") << QByteArray("[4a50c]\ntitle=Live\n") << 0
                                                       << QStringList{"", "Live", "unknown"};
    QTest::newRow("other sections ignored") << QByteArray("[1234567]\ntitle=Other\n[12345678]\nartist=Band\n"
                                                          "[9]\ntitle=After\n")
                                            << 0 << QStringList{"", "untitled", "Band"};
    QTest::newRow("first section and first key count")
        << QByteArray("[12345678]\ntitle=First\ntitle=Second\n[12345678]\nartist=Late\n") << 0
        << QStringList{"", "First", "unknown"};
    QTest::newRow("empty value is kept") << QByteArray("[12345678]\ntitle=\n") << 0
                                         << QStringList{"", "", "unknown"};
    QTest::newRow("damaged") << QByteArray("\x00\xff[1234\n=\n[]\ntitle\n", 19) << 0 << defaults;
    QTest::newRow("Latin-1") << QByteArray("[12345678]\ntitle=Caf\xe9\n") << 0
                             << QStringList{"", QString::fromLatin1("Caf\xe9"), "unknown"};
    QTest::newRow("UTF-8") << QByteArray("[12345678]\nartist=Bj\xc3\xb6rk\n") << 0
                           << QStringList{"", "untitled", QString::fromUtf8("Bj\xc3\xb6rk")};
}

void CdDescriptionTest::profileRules()
{
    QFETCH(QByteArray, content);
    QFETCH(int, track);
    QFETCH(QStringList, names);

    // The section names from upper-case hexadecimal; a file may write them otherwise.
    const QString section = content.contains("4a50c") ? "4A50C" : "12345678";
    const CdDescription d = readCdDescription(content, section, track);
    QCOMPARE((QStringList{d.TrackTitle, d.DiscTitle, d.DiscArtist}), names);
}

// The section is named by the identity of the disc in the open device; the
// file is read at every call, so an edit shows at the next track.
void CdDescriptionTest::fileIsReadAnewForTheDiscInTheDevice()
{
    struct Disc : test::FakeMediaDevice {
        quint32 identity = 0x4a50c;
        media::MediaError identityError = media::NoError;
        media::MediaError discIdentity(quint32 &id) override
        {
            id = identity;
            return identityError;
        }
    } device;
    QTemporaryDir dir;
    const QString path = dir.filePath("cdplayer.ini");
    CdDescriptionFile file(path, device);

    QCOMPARE(file.ReadCDDescription(0).DiscTitle, "untitled"); // no file yet
    QFile ini(path);
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[4A50C]\ntitle=Live\n1=Second\n[0]\ntitle=No disc\n");
    ini.close();
    QCOMPARE(file.GetCDIdentity(), "4A50C");
    QCOMPARE(file.ReadCDDescription(1).DiscTitle, "Live");
    QCOMPARE(file.ReadCDDescription(1).TrackTitle, "Second");
    QCOMPARE(file.readTrackTitles(3), (QStringList{"", "Second", ""}));

    device.identityError = media::NoDisc;
    QCOMPARE(file.GetCDIdentity(), "0");
    QCOMPARE(file.ReadCDDescription(0).DiscTitle, "No disc");
}

// CD-Text fills in for a disc the file does not know, and only then: an
// empty section still wins, as the user's own names.
void CdDescriptionTest::discTextWhereTheFileHasNoSection()
{
    struct Disc : test::FakeMediaDevice {
        media::MediaError discIdentity(quint32 &id) override
        {
            id = 0x4a50c;
            return media::NoError;
        }
        media::CdText discText() const override
        {
            return {QStringLiteral("Live at Home"), QStringLiteral("Nørre Band"), {{2, QStringLiteral("Intro")}}};
        }
    } device;
    QTemporaryDir dir;
    const QString path = dir.filePath("cdplayer.ini");
    CdDescriptionFile file(path, device);

    const CdDescription fromDisc = file.ReadCDDescription(1);
    QCOMPARE(fromDisc.DiscTitle, "Live at Home");
    QCOMPARE(fromDisc.DiscArtist, "Nørre Band");
    QCOMPARE(fromDisc.TrackTitle, "Intro");
    QCOMPARE(file.readTrackTitles(3), (QStringList{"", "Intro", ""}));

    QFile ini(path);
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[4a50c]\n[other]\ntitle=Elsewhere\n");
    ini.close();
    const CdDescription fromFile = file.ReadCDDescription(1);
    QCOMPARE(fromFile.DiscTitle, "untitled");
    QCOMPARE(fromFile.TrackTitle, "");
}

void CdDescriptionTest::discListing()
{
    const QStringList lines = cdDiscListing({"", "Live", "Band"}, {"Intro", ""}, {192000, 245999});
    QCOMPARE(lines, (QStringList{"Live - Band", "  1. Intro  <03:12>", "  2. Track 2  <04:05>", "",
                                 "Total play time: 07:17"}));
}

QTEST_MAIN(CdDescriptionTest)
#include "tst_cddescription.moc"
