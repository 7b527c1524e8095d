// The player's rules that need no device: media kinds, number widths, the
// time display's texts and the seek bar's steps.

#include "player/FixWidth.h"
#include "player/MediaKind.h"
#include "player/SeekStep.h"
#include "player/TimeText.h"

#include <QtTest>

using namespace sonavex;

// QTest data columns and QFETCH need these types known to QMetaType, which Q_DECLARE_METATYPE
// gives the two enums and the position reading.
Q_DECLARE_METATYPE(sonavex::MediaKind)
Q_DECLARE_METATYPE(sonavex::ScrollCode)
Q_DECLARE_METATYPE(sonavex::PositionReading)

class TestPlayerRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mediaKindByExtension_data();
    void mediaKindByExtension();
    void fixWidth_data();
    void fixWidth();
    void positionText_data();
    void positionText();
    void scrollSteps_data();
    void scrollSteps();
};

// The rows expect the kind to follow only the last suffix of the file's own name, with case
// ignored: "p.b.ICO" is a picture, while "readme" and a name whose only dot sits in its folder
// fall back to sound, as do MIDI, karaoke, FLAC and MP3.
void TestPlayerRules::mediaKindByExtension_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<MediaKind>("kind");
    QTest::newRow("wav") << "/m/a.wav" << mkSound;
    QTest::newRow("WAV") << "/m/A.WAV" << mkSound;
    QTest::newRow("mixed case") << "/m/a.Wav" << mkSound;
    QTest::newRow("no extension") << "/m/readme" << mkSound;
    QTest::newRow("dot only in the folder") << "/m/x.jpg/readme" << mkSound;
    QTest::newRow("track") << "/cd/Track03.CDA" << mkCDTrack;
    QTest::newRow("track lower case") << "/any/where/t.cda" << mkCDTrack;
    QTest::newRow("jpg") << "p.jpg" << mkPicture;
    QTest::newRow("bmp gif wmf ico") << "p.b.ICO" << mkPicture;
    QTest::newRow("jpeg") << "/m/a.jpeg" << mkPicture;
    QTest::newRow("jpe") << "/m/a.JPE" << mkPicture;
    QTest::newRow("png") << "p.png" << mkPicture;
    QTest::newRow("webp") << "p.WebP" << mkPicture;
    QTest::newRow("mpeg") << "v.mpeg" << mkVideo;
    QTest::newRow("m4v") << "v.m4v" << mkVideo;
    QTest::newRow("DVD vob") << "VTS_01_1.VOB" << mkVideo;
    QTest::newRow("midi is sound") << "tune.midi" << mkSound;
    QTest::newRow("karaoke is sound") << "tune.kar" << mkSound;
    QTest::newRow("avi") << "v.avi" << mkVideo;
    QTest::newRow("mpg") << "v.MPG" << mkVideo;
    QTest::newRow("VideoCD dat") << "AVSEQ01.DAT" << mkVideo;
    QTest::newRow("mp4") << "clip.MP4" << mkVideo;
    QTest::newRow("mkv") << "clip.mkv" << mkVideo;
    QTest::newRow("webm") << "clip.WebM" << mkVideo;
    QTest::newRow("mov") << "clip.mov" << mkVideo;
    QTest::newRow("flac is sound") << "song.flac" << mkSound;
    QTest::newRow("mp3") << "s.mp3" << mkSound;
}

void TestPlayerRules::mediaKindByExtension()
{
    QFETCH(QString, file);
    QFETCH(MediaKind, kind);
    QCOMPARE(mediaKind(file), kind);
}

// The rows expect zero padding on the left up to the width, and for longer numbers the leading
// digits kept: 123 at width 2 gives "12", 12345 at width 4 gives "1234", and -5 at width 2 stays
// "-5".
void TestPlayerRules::fixWidth_data()
{
    QTest::addColumn<qint64>("n");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    QTest::newRow("filled") << qint64(7) << 2 << "07";
    QTest::newRow("cut") << qint64(123) << 2 << "12";
    QTest::newRow("negative") << qint64(-5) << 2 << "-5";
    QTest::newRow("exact") << qint64(42) << 2 << "42";
    QTest::newRow("four digits") << qint64(250) << 4 << "0250";
    QTest::newRow("five digits cut to four") << qint64(12345) << 4 << "1234";
}

void TestPlayerRules::fixWidth()
{
    QFETCH(qint64, n);
    QFETCH(int, width);
    QFETCH(QString, text);
    QCOMPARE(FixWidth(n, width), text);
}

void TestPlayerRules::positionText_data()
{
    QTest::addColumn<PositionReading>("reading");
    QTest::addColumn<QString>("text");

    // 245000 ms is 4 min 5 s and 83456 ms is 1 min 23 s 456 ms; the "remaining" row shows 245000 -
    // 83456 = 161544 ms, read as 02:41.
    const qint64 len = (4 * 60 + 5) * 1000;
    const qint64 pos = (60 + 23) * 1000 + 456;
    auto file = [](qint64 p, qint64 l, bool estimated = false, bool msec = false) {
        PositionReading r;
        r.position = p;
        r.length = l;
        r.estimated = estimated;
        r.showMSec = msec;
        return r;
    };
    auto cd = [](qint64 p, bool estimated) {
        PositionReading r;
        r.cdTrack = true;
        r.trackNumber = 3;
        r.trackStart = 600000;
        r.trackLength = 245000;
        r.trackLengthText = "04:05";
        r.position = p;
        r.length = 3600000;
        r.estimated = estimated;
        return r;
    };
    auto frames = [](qint64 p, qint64 l, bool estimated) {
        PositionReading r = {};
        r.divisor = 0;
        r.position = p;
        r.length = l;
        r.estimated = estimated;
        return r;
    };

    QTest::newRow("elapsed") << file(pos, len) << "01:23 of 04:05";
    QTest::newRow("remaining") << file(pos, len, true) << "02:41 of 04:05";
    // With milliseconds shown, the third field is the millisecond part cut to two digits as
    // FixWidth does: 456 shows as 45, 7 as 07, 70 and 700 both as 70. Minutes are cut the same
    // way, so 123 minutes read as 12.
    QTest::newRow("elapsed with msec") << file(pos, len, false, true) << "01:23:45 of 04:05:00";
    QTest::newRow("7 ms") << file(7, len, false, true) << "00:00:07 of 04:05:00";
    QTest::newRow("70 ms") << file(70, len, false, true) << "00:00:70 of 04:05:00";
    QTest::newRow("700 ms") << file(700, len, false, true) << "00:00:70 of 04:05:00";
    QTest::newRow("123 minutes reads 12") << file(0, 123 * 60000) << "00:00 of 12:00";
    // A divisor of 500 counts 500 units as one second, so 1000 reads 00:02 and 60000 reads 02:00;
    // the frames rows use divisor 0 for plain counts, with 250 - 50 = 200 remaining.
    QTest::newRow("other divisor") << [&] { PositionReading r = file(1000, 60000); r.divisor = 500; return r; }()
                                   << "00:02 of 02:00";
    QTest::newRow("frames") << frames(0, 250, false) << "0 of 250";
    QTest::newRow("frames remaining") << frames(50, 250, true) << "200 of 250";
    // A CD track counts from its own start and shows its length text: 620000 - 600000 = 20000 ms
    // reads 00:20, remaining 245000 - 20000 = 225000 ms reads 03:45, and at 850000 the remainder
    // 245000 - 250000 = -5000 ms shows as "00:-5".
    QTest::newRow("CD track") << cd(620000, false) << "[3] 00:20 of 04:05";
    QTest::newRow("CD track remaining") << cd(620000, true) << "[3] 03:45 of 04:05";
    QTest::newRow("CD past the track's end") << cd(850000, true) << "[3] 00:-5 of 04:05";
}

void TestPlayerRules::positionText()
{
    QFETCH(PositionReading, reading);
    QFETCH(QString, text);
    QCOMPARE(sonavex::positionText(reading), text);
    // These checks do not depend on the row: frame counts are padded or cut to four digits on both
    // sides, and 245999 ms gives 04:05 because the 999 ms are dropped, not rounded.
    QCOMPARE(frameCountText(0, 250), "0000 of 0250");
    QCOMPARE(frameCountText(12345, 250), "1234 of 0250");
    QCOMPARE(trackLengthText(245999), "04:05");
}

void TestPlayerRules::scrollSteps_data()
{
    // barPosition is where the bar stands after its own step of one unit; applyScrollStep then
    // adds one more unit for a line and ten more for a page, so a page down from 50 reaches 51 and
    // then 61.
    QTest::addColumn<ScrollCode>("code");
    QTest::addColumn<int>("barPosition"); // after the bar's own step
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("seeks");
    // The bar below runs from 0 to 100.
    QTest::newRow("line down: 2 units") << scLineDown << 51 << 52 << true;
    QTest::newRow("line down at the end") << scLineDown << 100 << 100 << true;
    QTest::newRow("line up: 2 units") << scLineUp << 49 << 48 << true;
    QTest::newRow("line up from 1 lands on 0") << scLineUp << 0 << 0 << true;
    QTest::newRow("page down: 11 units") << scPageDown << 51 << 61 << true;
    // Near an end the extra step is left out rather than clamped: page down at 91 stays at 91,
    // page up at 10 stays at 10.
    QTest::newRow("page down near the end") << scPageDown << 91 << 91 << true;
    QTest::newRow("page up: 11 units") << scPageUp << 49 << 39 << true;
    QTest::newRow("page up from 11 moves 1") << scPageUp << 10 << 10 << true;
    QTest::newRow("dragging seeks") << scTrack << 33 << 33 << true;
    // Only steps and dragging ask for a seek; a released thumb and the end of scrolling return
    // false and leave the position alone.
    QTest::newRow("released") << scPosition << 33 << 33 << false;
    QTest::newRow("end of scroll") << scEndScroll << 33 << 33 << false;
}

void TestPlayerRules::scrollSteps()
{
    QFETCH(ScrollCode, code);
    QFETCH(int, barPosition);
    QFETCH(int, position);
    QFETCH(bool, seeks);
    int p = barPosition;
    // The position goes in by reference and comes back moved; 100 is the bar's maximum.
    QCOMPARE(applyScrollStep(code, p, 100), seeks);
    QCOMPARE(p, position);
}

QTEST_MAIN(TestPlayerRules)
#include "tst_player_rules.moc"
