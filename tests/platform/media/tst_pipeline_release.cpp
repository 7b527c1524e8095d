// Every element an item's pipeline makes is freed when the item is closed:
// hours of play must not grow by a few elements per item. GStreamer's leaks
// tracer tells which elements are alive.

#include "MediaFixtures.h"
#include "SkipOrFail.h"

#include "platform/media/DeviceType.h"
#include "platform/media/engine/GstMediaDevice.h"
#include "platform/media/engine/GstRuntime.h"

#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <gst/gst.h>

#include <memory>

using namespace sonavex::media;

namespace {

GstTracer *findLeaksTracer()
{
    GList *tracers = gst_tracing_get_active_tracers();
    GstTracer *found = nullptr;
    for (GList *it = tracers; it; it = it->next) {
        if (!found && g_str_equal(G_OBJECT_TYPE_NAME(it->data), "GstLeaksTracer"))
            found = GST_TRACER(gst_object_ref(it->data));
    }
    g_list_free_full(tracers, gst_object_unref);
    return found;
}

// The elements alive now, by address, with their type and name to show.
QHash<const void *, QString> liveElements(GstTracer *tracer)
{
    QHash<const void *, QString> live;
    GstStructure *info = nullptr;
    g_signal_emit_by_name(tracer, "get-live-objects", &info);
    const GValue *list = gst_structure_get_value(info, "live-objects-list");
    for (guint i = 0; i < gst_value_list_get_size(list); ++i) {
        const GstStructure *entry = gst_value_get_structure(gst_value_list_get_value(list, i));
        auto *object = static_cast<GObject *>(g_value_get_object(gst_structure_get_value(entry, "object")));
        if (GST_IS_ELEMENT(object))
            live.insert(object, QStringLiteral("%1 %2").arg(G_OBJECT_TYPE_NAME(object), GST_OBJECT_NAME(object)));
    }
    gst_structure_free(info);
    return live;
}

} // namespace

class TestPipelineRelease : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        m_fixtures = std::make_unique<MediaFixtures>();
        if (!m_fixtures->ready())
            SKIP_OR_FAIL("sox or a GStreamer encoder is missing: cannot make the fixtures");
        // Read once, when GStreamer starts: after the fixtures' own runs of it.
        qputenv("GST_TRACERS", "leaks(filters=GstElement)");
        QVERIFY(ensureGstreamer());
        m_tracer = findLeaksTracer();
        if (!m_tracer)
            SKIP_OR_FAIL("this GStreamer has no leaks tracer");
    }
    void cleanupTestCase()
    {
        if (m_tracer)
            gst_object_unref(m_tracer);
    }

    void closedItemLeavesNoElement_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("next"); // handed over without a gap
        QTest::addColumn<QString>("type");
        QTest::newRow("sound played to its end") << "tone.wav" << "" << "";
        QTest::newRow("two sound files without a gap") << "tone.flac" << "tone.ogg" << "";
        QTest::newRow("CD image") << "disc.cue" << "" << deviceTypes::CdAudio;
    }
    void closedItemLeavesNoElement()
    {
        QFETCH(QString, file);
        QFETCH(QString, next);
        QFETCH(QString, type);
        const QHash<const void *, QString> before = liveElements(m_tracer);
        {
            GstMediaDevice device;
            QSignalSpy finished(&device, &MediaDevice::finished);
            // Twice: what one item leaves behind is not mistaken for what stays once.
            for (int round = 0; round < 2; ++round) {
                QCOMPARE(device.open(m_fixtures->path(file), type), NoError);
                QCOMPARE(device.setVolume(0.5), NoError);
                if (!next.isEmpty())
                    QCOMPARE(device.queueNext(m_fixtures->path(next)), NoError);
                QCOMPARE(device.play(), NoError);
                QVERIFY(finished.wait(20000));
                finished.clear();
                QCOMPARE(device.close(), NoError);
            }
        }
        QStringList left;
        const QHash<const void *, QString> after = liveElements(m_tracer);
        for (auto it = after.begin(); it != after.end(); ++it)
            if (!before.contains(it.key()))
                left << it.value();
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(", "))));
    }

private:
    std::unique_ptr<MediaFixtures> m_fixtures;
    GstTracer *m_tracer = nullptr;
};

QTEST_GUILESS_MAIN(TestPipelineRelease)
#include "tst_pipeline_release.moc"
