/*
 * Tests MediaTimeline, which turns stream timestamps in nanoseconds into positions counted from
 * the stream's origin and held within the length, and turns positions in milliseconds or frames
 * back. The position table fixes the origin at 267 ms and the length at 2300 ms and checks the
 * clamping at both ends and the end-of-stream case; each row also checks that streamNs maps the
 * expected milliseconds back onto the stream. The frames test checks the frame length, the round
 * trip of every frame and the rule that frames are counted only with a usable rate.
 */
#include "platform/media/engine/MediaTimeline.h"

#include <QTest>

using namespace sonavex::media;

class TestMediaTimeline : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void position_data();
    void position();
    void framesRoundTrip();
};

void TestMediaTimeline::position_data()
{
    QTest::addColumn<qint64>("originNs");
    QTest::addColumn<qint64>("streamNs");
    QTest::addColumn<bool>("atEnd");
    QTest::addColumn<qint64>("expectedMs");

    // A program stream whose first timestamp is 267 ms and whose length is 2300 ms.
    QTest::newRow("first moment") << qint64(267000000) << qint64(267000000) << false << qint64(0);
    // A timestamp before the origin is held at zero.
    QTest::newRow("before first") << qint64(267000000) << qint64(100000000) << false << qint64(0);
    QTest::newRow("inside") << qint64(267000000) << qint64(1267000000) << false << qint64(1000);
    // 2700 - 267 = 2433 ms is past the length, but short of the end the position is held one below
    // it, at 2299.
    QTest::newRow("past length") << qint64(267000000) << qint64(2700000000) << false << qint64(2299);
    // Only at the end does the position reach the full length of 2300.
    QTest::newRow("at end") << qint64(267000000) << qint64(2400000000) << true << qint64(2300);
    // A timestamp of -1 gives position 0.
    QTest::newRow("unknown") << qint64(0) << qint64(-1) << false << qint64(0);
}

void TestMediaTimeline::position()
{
    QFETCH(qint64, originNs);
    QFETCH(qint64, streamNs);
    QFETCH(bool, atEnd);
    QFETCH(qint64, expectedMs);

    MediaTimeline timeline;
    timeline.setOriginNs(originNs);
    timeline.setLengthMs(2300);
    QCOMPARE(timeline.position(timeline.msFromStream(streamNs), atEnd, TimeFormat::Milliseconds), expectedMs);
    // Back to the stream adds the origin: 267000000 + 1000 * 1000000 = 1267000000 ns for the
    // "inside" row.
    QCOMPARE(timeline.streamNs(expectedMs), originNs + expectedMs * 1000000);
}

// Frames come from milliseconds and the rate; a frame converts back to itself,
// and short of the end the frame position stays below the frame length.
void TestMediaTimeline::framesRoundTrip()
{
    MediaTimeline timeline;
    timeline.setLengthMs(1001);
    // At 30000/1001 frames a second, 1001 ms is exactly 1001 * 30000 / 1001 / 1000 = 30 frames.
    timeline.setFrameRate(30000, 1001);
    QVERIFY(timeline.countsFrames());
    QCOMPARE(timeline.length(TimeFormat::Frames), 30);
    for (qint64 frame = 0; frame < 30; ++frame)
        QCOMPARE(timeline.position(timeline.toMs(frame, TimeFormat::Frames), false, TimeFormat::Frames), frame);
    // 1001 ms is the whole length, yet not at the end the frame position stays at 29, below the
    // length of 30.
    QCOMPARE(timeline.position(1001, false, TimeFormat::Frames), 29);
    QCOMPARE(timeline.position(1001, true, TimeFormat::Frames), 30);

    // A zero denominator gives no usable rate, so frames are no longer counted.
    timeline.setFrameRate(25, 0);
    QVERIFY(!timeline.countsFrames());
    QCOMPARE(timeline.toMs(qint64(1) << 62, TimeFormat::Milliseconds), qint64(1) << 32);
}

QTEST_MAIN(TestMediaTimeline)
#include "tst_mediatimeline.moc"
