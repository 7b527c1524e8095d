#include "platform/media/engine/MpegAudioLength.h"

#include <QBuffer>
#include <QTest>

using namespace sonavex::media;

namespace {

// MPEG-1 layer III, 128 kbit/s, 44.1 kHz, no padding: 417 bytes a frame.
constexpr int Mp3FrameBytes = 417;

QByteArray mp3Frames(int count)
{
    QByteArray frame(Mp3FrameBytes, '\0');
    frame[0] = char(0xFF);
    frame[1] = char(0xFB);
    frame[2] = char(0x90);
    frame[3] = char(0x64);
    return frame.repeated(count);
}

// ADTS frames of AAC whose payload holds two MPEG audio headers exactly one
// MPEG frame apart, as AAC data now and then does.
QByteArray adtsFrames(int count)
{
    constexpr int frameBytes = 1000;
    QByteArray frame(frameBytes, '\x55');
    const uchar header[7] = {0xFF, 0xF1, 0x50, 0x80, uchar((frameBytes >> 3) & 0xFF),
                             uchar(((frameBytes & 7) << 5) | 0x1F), 0xFC};
    frame.replace(0, 7, QByteArrayView(reinterpret_cast<const char *>(header), 7));
    const QByteArray fake = mp3Frames(1).left(4);
    frame.replace(100, 4, fake);
    frame.replace(100 + Mp3FrameBytes, 4, fake);
    return frame.repeated(count);
}

QByteArray id3v2Tag()
{
    QByteArray tag("ID3\x03\x00\x00\x00\x00\x01\x00", 10); // 128 bytes of tag data follow
    return tag + QByteArray(128, '\0');
}

} // namespace

class TestMpegAudioLength : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void estimate_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<qint64>("lengthMs"); // -1: no estimate

        // 100 frames of 417 bytes at 128 kbit/s: 41700 * 8 / 128.
        QTest::newRow("bare frames") << mp3Frames(100) << qint64(2606);
        QTest::newRow("ID3v2 and ID3v1 tags left out")
            << id3v2Tag() + mp3Frames(100) + "TAG" + QByteArray(125, ' ') << qint64(2606);
        QTest::newRow("one frame") << mp3Frames(1) << qint64(26);
        QTest::newRow("no frames") << QByteArray(5000, '\x55') << qint64(-1);
        QTest::newRow("ADTS AAC") << adtsFrames(20) << qint64(-1);
        QTest::newRow("ADTS AAC after an ID3v2 tag") << id3v2Tag() + adtsFrames(20) << qint64(-1);
        // A lone header whose next frame lies beyond the head read is no proof.
        QTest::newRow("stray header at the end of the head")
            << QByteArray(16 * 1024 - 200, '\x55') + mp3Frames(1).left(4) + QByteArray(20000, '\x55')
            << qint64(-1);
    }

    void estimate()
    {
        QFETCH(QByteArray, file);
        QFETCH(qint64, lengthMs);

        QBuffer buffer(&file);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        const std::optional<qint64> estimate = estimateMpegAudioLengthMs(buffer);
        QCOMPARE(estimate.value_or(-1), lengthMs);
    }
};

QTEST_GUILESS_MAIN(TestMpegAudioLength)
#include "tst_mpegaudiolength.moc"
