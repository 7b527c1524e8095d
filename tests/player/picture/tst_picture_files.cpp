// Decoding picture files without a window: JPEG through libjpeg, bitmaps,
// icons and GIF frames through Qt's readers, metafiles through our player.
#include "PictureFixtures.h"

#include "player/picture/decode/GifFrames.h"
#include "player/picture/decode/JpegDecoder.h"
#include "player/picture/decode/StillPicture.h"
#include "player/picture/decode/WmfPicture.h"

#include <QBuffer>
#include <QPainter>
#include <QTest>

using namespace sonavex;
using namespace sonavex::test;

// PictureError is used as a data column below, which needs it known to the meta-type system.
Q_DECLARE_METATYPE(sonavex::PictureError)

class TestPictureFiles : public QObject {
    Q_OBJECT
private slots:
    void jpegDecodes_data();
    void jpegDecodes();
    void jpegBadInput_data();
    void jpegBadInput();
    void jpegRowsArriveInOrder();
    void limitsRefuseOnlyWhatCannotBeHeld_data();
    void limitsRefuseOnlyWhatCannotBeHeld();
    void cameraSizedPicturesDecode_data();
    void cameraSizedPicturesDecode();
    void bitmapDepth_data();
    void bitmapDepth();
    void readablePictureDepth_data();
    void readablePictureDepth();
    void iconTakesTheLargestImage();
    void gifDelays_data();
    void gifDelays();
    void gifFramesLoop();
    void gifBadInput_data();
    void gifBadInput();
    void metafileDrawsInItsFrame();
    void metafileSizeWithoutPlaceableHeader();
    void metafileBadRecords_data();
    void metafileBadRecords();
};

// Each row gives the file, the size the decoder must report and its format name; grey JPEGs are
// expected to come back as "256".
void TestPictureFiles::jpegDecodes_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("format");
    QTest::newRow("colour") << jpegFile(640, 480) << QSize(640, 480) << "16M-24bit";
    QTest::newRow("grey") << jpegFile(33, 17, true) << QSize(33, 17) << "256";
    QTest::newRow("progressive") << jpegFile(97, 45, false, true) << QSize(97, 45) << "16M-24bit";
}

void TestPictureFiles::jpegDecodes()
{
    QFETCH(QByteArray, data);
    QFETCH(QSize, size);
    QFETCH(QString, format);
    const LoadedPicture loaded = loadJpeg(data, {});
    QCOMPARE(loaded.error, PictureError::None);
    QCOMPARE(loaded.picture.size(), size);
    QCOMPARE(loaded.picture.formatName(), format);
    // Pixels land in the right channels (BGRX straight into RGB32).
    const QColor pixel = loaded.picture.image.pixelColor(size.width() / 2, size.height() / 2);
    // Lossy compression shifts colours slightly, so red and blue are compared within 8 levels
    // rather than exactly.
    const QColor expected = format == "256" ? QColor(90, 90, 90) : QColor(200, 30, 40);
    QVERIFY2(std::abs(pixel.red() - expected.red()) < 8 && std::abs(pixel.blue() - expected.blue()) < 8,
             qPrintable(pixel.name()));
}

// Each row pairs broken data with the error expected; an empty array and a foreign signature both
// count as Corrupt.
void TestPictureFiles::jpegBadInput_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<PictureError>("error");
    const QByteArray good = jpegFile(64, 48);
    QTest::newRow("empty") << QByteArray() << PictureError::Corrupt;
    QTest::newRow("not a jpeg") << QByteArray("GIF89a not at all a jpeg") << PictureError::Corrupt;
    QTest::newRow("header only") << good.left(20) << PictureError::Corrupt;
    // The patched header claims 60000x60000, which is refused as TooLarge rather than Corrupt.
    QTest::newRow("60000x60000") << withJpegSize(good, 60000, 60000) << PictureError::TooLarge;
    QTest::newRow("zero width") << withJpegSize(good, 0, 48) << PictureError::Corrupt;
    // libjpeg fills the missing rows and warns; the picture counts as decoded.
    const QByteArray large = jpegFile(640, 480);
    QTest::newRow("truncated") << large.left(large.size() / 2) << PictureError::None;
}

void TestPictureFiles::jpegBadInput()
{
    QFETCH(QByteArray, data);
    QFETCH(PictureError, error);
    // Goes to the decoder directly, below loadJpeg, so its own error and image are checked.
    const JpegPicture jpeg = JpegDecoder().decode(data);
    QCOMPARE(jpeg.error, error);
    // The image is null exactly when an error is reported; the truncated row must come back with
    // an image.
    QCOMPARE(jpeg.image.isNull(), error != PictureError::None);
}

void TestPictureFiles::jpegRowsArriveInOrder()
{
    QList<int> rows;
    const JpegPicture jpeg =
        JpegDecoder().decode(jpegFile(40, 50), [&rows](const QImage &image, int done) {
            QCOMPARE(image.size(), QSize(40, 50));
            rows.append(done);
        });
    QCOMPARE(jpeg.error, PictureError::None);
    QVERIFY(rows.size() > 1);
    QVERIFY(std::is_sorted(rows.begin(), rows.end()));
    // The last report covers all 50 rows.
    QCOMPARE(rows.last(), 50);
}

// 12288 x 8192 is about 100 million pixels; 32768 x 8192 is 2^28 pixels, at four bytes each
// exactly 2^30 bytes, while 16385 x 16384 goes past that; 32769 is refused on its side alone.
void TestPictureFiles::limitsRefuseOnlyWhatCannotBeHeld_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("fits");
    QTest::newRow("100 megapixels") << 12288 << 8192 << true;
    QTest::newRow("widest panorama") << 32768 << 2048 << true;
    QTest::newRow("exactly 1 GiB") << 32768 << 8192 << true;
    QTest::newRow("a side too long") << 32769 << 1 << false;
    QTest::newRow("just past 1 GiB") << 16385 << 16384 << false;
    QTest::newRow("60000x60000") << 60000 << 60000 << false;
}

void TestPictureFiles::limitsRefuseOnlyWhatCannotBeHeld()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, fits);
    QCOMPARE(PictureLimits().fits(width, height), fits);
}

void TestPictureFiles::cameraSizedPicturesDecode_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("jpeg") << QByteArray("jpeg");
    QTest::newRow("png") << QByteArray("png");
}

// 72 megapixels: above a 8192x8192 cap and above the 256 MB Qt's readers
// allow by default, yet an ordinary camera picture.
void TestPictureFiles::cameraSizedPicturesDecode()
{
    QFETCH(QByteArray, format);
    // 12000 x 6000 is 72 million pixels, 288 million bytes at four bytes a pixel.
    const QSize size(12000, 6000);
    QByteArray data;
    if (format == "jpeg") {
        data = jpegFile(size.width(), size.height());
    } else {
        QImage source(size, QImage::Format_RGB32);
        source.fill(Qt::darkCyan);
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(source.save(&buffer, "png", 0));
    }
    // JPEG takes the libjpeg path, PNG the Qt-reader path, so both loaders are held to the same
    // size.
    const LoadedPicture loaded = format == "jpeg" ? loadJpeg(data, {}) : loadReadablePicture(data, format, {});
    QCOMPARE(loaded.error, PictureError::None);
    QCOMPARE(loaded.picture.size(), size);
}

// The bitmaps are 3 rows high; only the width and the bit depth change from row to row, and each
// depth has its own format name.
void TestPictureFiles::bitmapDepth_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("format");
    QTest::newRow("1 bit") << bmpFile(9, 3, 1) << "Mono";
    QTest::newRow("4 bits") << bmpFile(7, 3, 4) << "16";
    QTest::newRow("8 bits") << bmpFile(5, 3, 8) << "256";
    QTest::newRow("16 bits 5-5-5") << bmpFile(5, 3, 16) << "32K";
    QTest::newRow("16 bits 5-6-5") << bmpFile(5, 3, 16, 0x07E0) << "65K";
    QTest::newRow("24 bits") << bmpFile(5, 3, 24) << "16M-24bit";
    QTest::newRow("32 bits") << bmpFile(5, 3, 32) << "16M-32bit";
}

void TestPictureFiles::bitmapDepth()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, format);
    const LoadedPicture loaded = loadBitmap(data, {});
    QCOMPARE(loaded.error, PictureError::None);
    // The expected width is read back from byte 18 of the file, just past the 14-byte file header
    // and the 4-byte header size.
    QCOMPARE(loaded.picture.size(), QSize(qFromLittleEndian<qint32>(data.constData() + 18), 3));
    QCOMPARE(loaded.picture.formatName(), format);
}

void TestPictureFiles::readablePictureDepth_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("imageFormat");
    QTest::addColumn<QString>("name");
    QTest::newRow("png colour") << QByteArray("png") << int(QImage::Format_RGB32) << "16M-24bit";
    QTest::newRow("png with alpha") << QByteArray("png") << int(QImage::Format_ARGB32) << "16M-32bit";
    QTest::newRow("png grey") << QByteArray("png") << int(QImage::Format_Grayscale8) << "256";
    QTest::newRow("png palette") << QByteArray("png") << int(QImage::Format_Indexed8) << "256";
    QTest::newRow("webp") << QByteArray("webp") << int(QImage::Format_RGB32) << "16M-24bit";
}

void TestPictureFiles::readablePictureDepth()
{
    QFETCH(QByteArray, format);
    QFETCH(int, imageFormat);
    QFETCH(QString, name);
    QImage source(7, 5, QImage::Format(imageFormat));
    // An 8-bit palette image needs a colour table; with two entries, fill(1) paints every pixel
    // with the second colour.
    if (source.format() == QImage::Format_Indexed8)
        source.setColorTable({qRgb(0, 0, 0), qRgb(200, 10, 10)});
    source.fill(1);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // WebP is saved at quality 100; every other format uses the writer's default.
    QVERIFY(source.save(&buffer, format.constData(), format == "webp" ? 100 : -1));

    const LoadedPicture loaded = loadReadablePicture(data, format, {});
    QCOMPARE(loaded.error, PictureError::None);
    QCOMPARE(loaded.picture.size(), QSize(7, 5));
    QCOMPARE(loaded.picture.formatName(), name);
    // A bitmap file named .png is not taken for one.
    QCOMPARE(loadReadablePicture(bmpFile(5, 3, 24), format, {}).error, PictureError::Corrupt);
}

void TestPictureFiles::iconTakesTheLargestImage()
{
    // The icon holds one 24x24 image, so the largest image is that one; icons report the format
    // name "*".
    const LoadedPicture loaded = loadIcon(icoFile(24), {});
    QCOMPARE(loaded.error, PictureError::None);
    QCOMPARE(loaded.picture.kind, StillPicture::Kind::Icon);
    QCOMPARE(loaded.picture.size(), QSize(24, 24));
    QCOMPARE(loaded.picture.formatName(), "*");
    // Six bytes with no image data behind them are refused as Corrupt.
    QCOMPARE(loadIcon(QByteArray("\0\0\1\0\1\0", 6), {}).error, PictureError::Corrupt);
}

// Declared delays below 20 ms are shown for 100 ms; 20 ms and more are kept.
void TestPictureFiles::gifDelays_data()
{
    QTest::addColumn<int>("declared");
    QTest::addColumn<int>("shown");
    QTest::newRow("0 ms") << 0 << 100;
    QTest::newRow("10 ms") << 10 << 100;
    QTest::newRow("19 ms") << 19 << 100;
    QTest::newRow("20 ms") << 20 << 20;
    QTest::newRow("70 ms") << 70 << 70;
}

void TestPictureFiles::gifDelays()
{
    QFETCH(int, declared);
    QFETCH(int, shown);
    QCOMPARE(GifFrames::frameDelay(declared), shown);
}

void TestPictureFiles::gifFramesLoop()
{
    GifFrames frames;
    // Delays are written in hundredths, so {0, 5, 30} become 0, 50 and 300 ms, and the 0 becomes
    // 100 through frameDelay().
    QCOMPARE(frames.load(gifFile({0, 5, 30})), PictureError::None);
    QCOMPARE(frames.size(), QSize(3, 1));
    QCOMPARE(frames.frameCount(), 3);
    QList<int> delays;
    QList<int> indexes;
    for (int i = 0; i < 5; ++i) {
        indexes.append(frames.currentIndex());
        delays.append(frames.currentDelay());
        frames.advance();
    }
    // After the third frame, advance() wraps back to the first, so five steps read 0, 1, 2, 0, 1.
    QCOMPARE(indexes, (QList<int>{0, 1, 2, 0, 1}));
    QCOMPARE(delays, (QList<int>{100, 50, 300, 100, 50}));

    GifFrames still;
    QCOMPARE(still.load(gifFile({0})), PictureError::None);
    // With a single frame, advance() stays on frame 0.
    QCOMPARE(still.frameCount(), 1);
    still.advance();
    QCOMPARE(still.currentIndex(), 0);
}

void TestPictureFiles::gifBadInput_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("signature only") << QByteArray("GIF89a");
    // A 60000x60000 screen is refused, like the JPEG of that size.
    QTest::newRow("60000x60000") << gifFile({0}, 60000, 60000);
    // Forty bytes stop inside the first frame's data.
    QTest::newRow("truncated") << gifFile({0, 0}).left(40);
}

void TestPictureFiles::gifBadInput()
{
    QFETCH(QByteArray, data);
    GifFrames frames;
    QVERIFY(frames.load(data) != PictureError::None);
    QVERIFY(frames.isNull());
    QCOMPARE(frames.size(), QSize(0, 0));
    // advance() on a picture that failed to load must not crash.
    frames.advance();
}

namespace {
// Function codes of the records the tests draw with.
enum : quint16 { CreateBrush = 0x02FC, CreatePen = 0x02FA, Select = 0x012D, Rectangle = 0x041B, Ellipse = 0x0418 };

// Renders onto a white image, so any pixel the metafile leaves alone reads white.
QImage rendered(const WmfPicture &picture, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    picture.render(painter, QRectF(QPointF(0, 0), size));
    return image;
}

// Red square on the left half, blue ellipse on the right, no outlines.
QByteArray shapes(QRect frame = QRect(0, 0, 200, 100), int inch = 96)
{
    // Rectangle and ellipse parameters run bottom, right, top, left: the rectangle covers 0 to 100
    // both ways, the ellipse x 100 to 200 and y 0 to 100.
    return wmfFile({{CreatePen, {5, 0, 0, 0, 0}},
                    {Select, {0}},
                    {CreateBrush, {0, 0x00FF, 0x0000, 0}},
                    {Select, {1}},
                    {Rectangle, {100, 100, 0, 0}},
                    {CreateBrush, {0, 0x0000, 0x00FF, 0}},
                    {Select, {2}},
                    {Ellipse, {100, 200, 0, 100}}},
                   frame, inch);
}
} // namespace

void TestPictureFiles::metafileDrawsInItsFrame()
{
    PictureError error = PictureError::Corrupt;
    const WmfPicture picture = WmfPicture::fromData(shapes(), error);
    QCOMPARE(error, PictureError::None);
    // A 200x100 frame at 96 units per inch comes out as 200x100 pixels.
    QCOMPARE(picture.size(), QSize(200, 100));
    // Drawn twice as large the shapes scale with the frame; the ellipse is filled.
    const QImage image = rendered(picture, QSize(400, 200));
    // At twice the size, (100, 100) maps to (50, 50) in the rectangle and (300, 100) to (150, 50),
    // the ellipse's centre.
    QCOMPARE(image.pixelColor(100, 100), QColor(Qt::red));
    QCOMPARE(image.pixelColor(300, 100), QColor(Qt::blue));
    // (205, 5) maps to (102.5, 2.5), inside the ellipse's bounding box but outside its curve.
    QCOMPARE(image.pixelColor(205, 5), QColor(Qt::white)); // outside the ellipse

    // The frame's inch sets the size: 1440 units per inch at 96 pixels per inch.
    QCOMPARE(WmfPicture::fromData(shapes(QRect(0, 0, 1440, 720), 1440), error).size(), QSize(96, 48));
}

void TestPictureFiles::metafileSizeWithoutPlaceableHeader()
{
    PictureError error = PictureError::Corrupt;
    // No placeable header; the second record's parameters, 30 then 70, come back as a 70x30 size,
    // y before x as in the other records.
    const QByteArray data = wmfFile({{0x020B, {-10, -20}}, {0x020C, {30, 70}}, {Rectangle, {0, 0, -10, -20}}},
                                    {}, 96, 1, false);
    const WmfPicture picture = WmfPicture::fromData(data, error);
    QCOMPARE(error, PictureError::None);
    QCOMPARE(picture.size(), QSize(70, 30));
}

void TestPictureFiles::metafileBadRecords_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("isMetafile");
    const QByteArray good = shapes();
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("placeable header only") << good.left(22) << false;
    // Byte 24 is the low byte of the second word after the 22-byte placeable header; changing it
    // makes the file no metafile at all.
    QTest::newRow("wrong header size") << QByteArray(good).replace(24, 1, "\x07") << false;
    // The closing record is six bytes, so cutting nine stops three bytes into the ellipse record,
    // yet the file still loads.
    QTest::newRow("cut inside a record") << good.left(good.size() - 9) << true;
    // A polygon that claims more points than it holds, a selection past the
    // object table, a record of length 0.
    QTest::newRow("polygon count") << wmfFile({{0x0324, {30000, 1, 1, 5, 5}}}) << true;
    // The default object table has 4 entries, so selection 999 falls outside it.
    QTest::newRow("object index") << wmfFile({{Select, {999}}, {Rectangle, {10, 10, 0, 0}}}) << true;
    QByteArray zero = wmfFile({{Rectangle, {10, 10, 0, 0}}});
    // The placeable header (22) and the file header (18) end at byte 40, where the first record's
    // 4-byte size starts; it is zeroed here.
    zero.replace(22 + 18, 4, QByteArray(4, '\0'));
    QTest::newRow("record length 0") << zero << true;
    // At 1 unit per inch a 60000-unit frame would come to far too many pixels, yet the data still
    // counts as a metafile.
    QTest::newRow("60000 wide frame") << shapes(QRect(-30000, -30000, 60000, 60000), 1) << true;
    // An object table of 0 entries with a pen created and selected must still load.
    QTest::newRow("object table of 0") << wmfFile({{CreatePen, {0, 1, 0, 0, 0}}, {Select, {0}}}, {0, 0, 9, 9}, 96, 0)
                                       << true;
}

void TestPictureFiles::metafileBadRecords()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, isMetafile);
    PictureError error = PictureError::None;
    const WmfPicture picture = WmfPicture::fromData(data, error);
    // Every row with isMetafile true loads without error despite its bad records; the rest fail
    // and give a null picture.
    QCOMPARE(error == PictureError::None, isMetafile);
    QCOMPARE(picture.isNull(), !isMetafile);
    rendered(picture, QSize(32, 32)); // draws what it can, never crashes
}

QTEST_MAIN(TestPictureFiles)
#include "tst_picture_files.moc"
