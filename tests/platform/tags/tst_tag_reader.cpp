// Tags read with TagLib from every kind, and from files that are broken.

#include "TagFixtures.h"
#include "platform/tags/TagReader.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace sonavex::tags;

// Lets Kind and TagError be used as QTest data columns, in QFETCH and in QCOMPARE.
Q_DECLARE_METATYPE(TagFixtures::Kind)
Q_DECLARE_METATYPE(sonavex::tags::TagError)

namespace {

// Only the first two bytes, the JPEG start-of-image marker, make it look like a picture. The rest
// is filler, so the size is exact for the size-limit test.
QByteArray jpegLike(qsizetype size)
{
    QByteArray data(size, '\x5a');
    data[0] = '\xff';
    data[1] = '\xd8';
    return data;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failing QVERIFY here returns from this helper only, not from the test that called it.
void writeAll(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(data);
}

} // namespace

class TagReaderTest : public QObject {
    Q_OBJECT
    TagFixtures fixtures;
    QTemporaryDir dir;
    // The tags written to the fixtures; the tests compare what is read back with these fields.
    const TrackTags full{"Song", "Band", "Record", 7, 1999, 0};

private Q_SLOTS:
    // Every test below needs the encoded files.
    void initTestCase() { QVERIFY(fixtures.ready()); }

    void everyKind_data()
    {
        QTest::addColumn<TagFixtures::Kind>("kind");
        for (TagFixtures::Kind kind : TagFixtures::AllKinds)
            QTest::newRow(qPrintable(TagFixtures::suffix(kind))) << kind;
    }
    void everyKind()
    {
        QFETCH(TagFixtures::Kind, kind);
        const QString path = dir.filePath("tagged." + TagFixtures::suffix(kind));
        const QByteArray cover = jpegLike(3000);
        QVERIFY(fixtures.write(path, kind, full, cover));

        const QByteArray before = readAll(path);
        const TagReading reading = readTags(path, CoverWanted::Yes);
        QCOMPARE(reading.error, TagError::None);
        QCOMPARE(reading.tags.title, full.title);
        QCOMPARE(reading.tags.artist, full.artist);
        QCOMPARE(reading.tags.album, full.album);
        QCOMPARE(reading.tags.trackNumber, 7);
        QCOMPARE(reading.tags.year, 1999);
        QVERIFY(reading.tags.lengthMs > 0);
        QCOMPARE(reading.cover.data, cover);
        // Without asking, no picture is copied.
        QVERIFY(readTags(path).cover.data.isEmpty());
        // The bytes are compared before and after, so reading with a cover wanted must not write
        // to the file.
        QCOMPARE(readAll(path), before); // only read
    }

    void nameNotUtf8()
    {
        const QByteArray raw = QFile::encodeName(dir.path()) + "/b\xe9t\xe9.mp3";
        // The decoded path writes each 0xE9 byte, which is not valid UTF-8, as the code point
        // 0xDC00 plus that byte. readTags must turn this form back into the raw bytes to open the
        // file.
        const QString decoded = dir.path() + QStringLiteral("/b") + QChar(0xDCE9) + "t" + QChar(0xDCE9) + ".mp3";
        QVERIFY(fixtures.write(dir.filePath("plain.mp3"), TagFixtures::Mp3, full));
        // POSIX rename with raw bytes, because QFile would encode the name itself.
        QVERIFY(::rename(QFile::encodeName(dir.filePath("plain.mp3")).constData(), raw.constData()) == 0);
        QCOMPARE(readTags(decoded).tags.title, "Song");
        ::unlink(raw.constData()); // out of reach of QTemporaryDir
    }

    // Bad input: nothing crashes, hangs or takes memory without end; what
    // can be read still is.
    void badInput_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("title"); // "*" for any

        const TrackTags tags = full;
        QVERIFY(fixtures.write(dir.filePath("t.mp3"), TagFixtures::Mp3, tags));
        const QByteArray mp3 = readAll(dir.filePath("t.mp3"));
        QByteArray hugeTagSize = mp3;
        // Bytes 6 to 9 of the ID3v2 header hold its size seven bits per byte: four 0x7f give
        // 0x0FFFFFFF, that is 268435455 bytes.
        hugeTagSize.replace(6, 4, QByteArray("\x7f\x7f\x7f\x7f", 4)); // the tag claims 256 MB
        QByteArray scrambled = mp3;
        // Overwrites bytes 10 to 59, just past the 10-byte ID3v2 header, with i*37 cut to a byte;
        // for example, i = 10 gives 370, stored as 0x72.
        for (int i = 10; i < 60 && i < scrambled.size(); ++i)
            scrambled[i] = char(i * 37);
        QTest::newRow("tag size past the end") << hugeTagSize << "mp3" << "*";
        QTest::newRow("frames scrambled") << scrambled << "mp3" << "*";
        QTest::newRow("cut in the tag") << mp3.left(30) << "mp3" << "*";
        // The empty and not-sound rows expect an empty title, not a failure.
        QTest::newRow("empty") << QByteArray() << "flac" << "";
        QTest::newRow("not sound") << QByteArray("just some text") << "ogg" << "";

        TrackTags placeholder = tags;
        placeholder.title = "PLACEHOLDER";
        QVERIFY(fixtures.write(dir.filePath("t.flac"), TagFixtures::Flac, placeholder));
        QByteArray notUtf8 = readAll(dir.filePath("t.flac"));
        // The 11 bytes replace the 11-byte placeholder, so the lengths stored in the FLAC comment
        // block stay right.
        notUtf8.replace("PLACEHOLDER", QByteArray("b\xe9t\xe9\xff\xfe\xc3(\x80z.", 11));
        QTest::newRow("title not UTF-8") << notUtf8 << "flac" << "*";

        TrackTags longTitle = tags;
        longTitle.title = QString(10000, u'x');
        QVERIFY(fixtures.write(dir.filePath("long.ogg"), TagFixtures::Ogg, longTitle));
        // A title longer than MaxTextChars must come back cut to exactly that many characters.
        QTest::newRow("title of 10000 characters")
            << readAll(dir.filePath("long.ogg")) << "ogg" << QString(MaxTextChars, u'x');

        TrackTags lines = tags;
        lines.title = "two\nlines\t";
        QVERIFY(fixtures.write(dir.filePath("lines.m4a"), TagFixtures::M4a, lines));
        // The newline must come back as a space and the trailing tab must be dropped.
        QTest::newRow("control characters") << readAll(dir.filePath("lines.m4a")) << "m4a" << "two lines";
    }
    void badInput()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, suffix);
        QFETCH(QString, title);
        const QString path = dir.filePath("bad." + suffix);
        writeAll(path, data);
        const TagReading reading = readTags(path, CoverWanted::Yes);
        if (title != "*")
            QCOMPARE(reading.tags.title, title);
        // Checked for every row, including the "*" rows that accept any title.
        QVERIFY(reading.tags.title.size() <= MaxTextChars);
        // In memory the kind comes from the content alone, which a broken
        // file may hide; the limits hold all the same.
        QVERIFY(readTagsFromData(data, CoverWanted::Yes).tags.title.size() <= MaxTextChars);
    }

    void largeCoverIsLeftOut()
    {
        const QString path = dir.filePath("cover50.mp3");
        // A 50 MB cover must be refused with CoverTooLarge while the title is still read.
        QVERIFY(fixtures.write(path, TagFixtures::Mp3, full, jpegLike(50 * 1024 * 1024)));
        const TagReading reading = readTags(path, CoverWanted::Yes);
        QCOMPARE(reading.error, TagError::CoverTooLarge);
        QVERIFY(reading.cover.data.isEmpty());
        QCOMPARE(reading.tags.title, "Song");
        // Removed at once so the large file does not stay on disk until the directory goes.
        QFile::remove(path);
    }

    // Matroska is a kind TagLib does not know: GStreamer reads its tags.
    void kindTagLibDoesNotKnow()
    {
        const QString path = dir.filePath("tagged.mka");
        QProcess gst;
        // Arguments are passed without a shell, so a path with spaces stays one location=
        // argument.
        gst.start("gst-launch-1.0", {"-q", "audiotestsrc", "num-buffers=30", "!", "audioconvert", "!", "vorbisenc",
                                     "!", "taginject", "tags=title=Song,artist=Band,album=Record", "!",
                                     "matroskamux", "!", "filesink", "location=" + path});
        QVERIFY(gst.waitForFinished(60000) && gst.exitCode() == 0);
        const TagReading reading = readTags(path);
        QCOMPARE(reading.error, TagError::None);
        QCOMPARE(reading.tags.title, "Song");
        QCOMPARE(reading.tags.artist, "Band");
        QCOMPARE(reading.tags.album, "Record");
        // 30 × 1024 / 44100 is about 697 ms, which is above the 500 ms bound.
        QVERIFY(reading.tags.lengthMs > 500); // 30 buffers of 1024 samples at 44.1 kHz
    }

    void missingFile()
    {
        // A missing file is reported as Unreadable rather than as empty tags.
        QCOMPARE(readTags(dir.filePath("gone.mp3")).error, TagError::Unreadable);
    }

    // Nobody writes into the FIFO: reading it would never end.
    void fifoIsNoFile()
    {
        const QString fifo = dir.filePath("pipe.mp3");
        // The test needs readTags to return Unreadable without waiting for a writer that never
        // comes.
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0644) == 0);
        QCOMPARE(readTags(fifo).error, TagError::Unreadable);
    }
};

QTEST_GUILESS_MAIN(TagReaderTest)
#include "tst_tag_reader.moc"
