// ReplayGain levels each file by its tags and keeps it below its peak.

#include "platform/media/engine/GstRuntime.h"
#include "platform/media/engine/Playbin.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace sonavex::media;

Q_DECLARE_METATYPE(sonavex::media::ReplayGain)

class TestReplayGain : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Ten seconds of silence: long enough that the end of the stream
        // cannot pass the levelling during the preroll (rgvolume forgets the
        // tags at the end of a stream), small as a file.
        const QString tagged = QStringLiteral(
            "audiotestsrc num-buffers=430 wave=silence ! audioconvert ! taginject "
            "tags=\"replaygain-track-gain=-6.0,replaygain-track-peak=0.5,replaygain-album-gain=3.0,"
            "replaygain-album-peak=0.9\" ! flacenc ! filesink location=%1");
        const QString plain = QStringLiteral("audiotestsrc num-buffers=430 wave=silence ! audioconvert ! flacenc ! filesink location=%1");
        for (const auto &[pipeline, name] : {std::pair{tagged, "tagged.flac"}, std::pair{plain, "plain.flac"}}) {
            if (QProcess::execute("gst-launch-1.0",
                                  QStringList{"-q"} + QProcess::splitCommand(pipeline.arg(m_dir.filePath(name))))
                != 0)
                QSKIP("gst-launch-1.0 or flacenc is missing: cannot make the tagged files");
        }
    }

    void levelling_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<ReplayGain>("mode");
        QTest::addColumn<double>("gainDb"); // NaN: no levelling at all
        QTest::newRow("off") << "tagged.flac" << ReplayGain::Off << double(NAN);
        QTest::newRow("track gain") << "tagged.flac" << ReplayGain::Track << -6.0;
        // +3 dB would lift the 0.9 peak above full scale: held at the peak.
        QTest::newRow("album gain held by the peak") << "tagged.flac" << ReplayGain::Album << -20 * std::log10(0.9);
        QTest::newRow("untagged file") << "plain.flac" << ReplayGain::Track << 0.0;
    }
    void levelling()
    {
        QFETCH(QString, file);
        QFETCH(ReplayGain, mode);
        QFETCH(double, gainDb);
        Playbin stream(m_dir.filePath(file), nullptr);
        stream.setReplayGain(mode);
        QCOMPARE(stream.preroll(8000), NoError);
        if (std::isnan(gainDb)) {
            QVERIFY(!stream.replayGainDb());
            return;
        }
        // The tags may reach the levelling a moment after the preroll.
        QTRY_VERIFY2(stream.replayGainDb() && std::abs(*stream.replayGainDb() - gainDb) < 0.01,
                     qPrintable(QString::number(stream.replayGainDb().value_or(NAN))));
    }

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestReplayGain)
#include "tst_replaygain.moc"
