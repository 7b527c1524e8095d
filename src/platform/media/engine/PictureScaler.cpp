/*
 * Builds a bin of videoscale, capsfilter and a given sink, and keeps the capsfilter set to the
 * wanted picture size. The streaming thread reports each incoming format through a pad probe, and
 * the GUI thread calls scaleTo. Both paths end in applyLocked under m_mutex, which writes caps
 * only once the stream size is known.
 */
#include "platform/media/engine/PictureScaler.h"

#include "platform/media/MediaLog.h"

namespace sonavex::media {

GstElement *PictureScaler::scaled(GstElement *sink, std::shared_ptr<PictureScaler> &scaler)
{
    GstElement *scale = gst_element_factory_make("videoscale", nullptr);
    GstElement *filter = gst_element_factory_make("capsfilter", nullptr);
    if (!scale || !filter) {
        qCDebug(lcMedia) << "no videoscale: pictures keep their own size";
        // Sinking before unreffing frees any element that was made. The sink is left untouched for
        // the caller.
        if (scale)
            gst_object_unref(gst_object_ref_sink(scale));
        if (filter)
            gst_object_unref(gst_object_ref_sink(filter));
        return nullptr;
    }
    // The caller's pointer and the probe's heap copy both share the scaler, so it outlives
    // whichever lets go first.
    scaler = std::make_shared<PictureScaler>();
    // An extra reference is taken here, because the bin below takes over the floating one.
    scaler->m_filter.reset(GST_ELEMENT(gst_object_ref(filter)));
    GstElement *bin = gst_bin_new(nullptr);
    // The bin takes ownership of all three elements, the sink included.
    gst_bin_add_many(GST_BIN(bin), scale, filter, sink, nullptr);
    gst_element_link_many(scale, filter, sink, nullptr);
    GstPad *input = gst_element_get_static_pad(scale, "sink");
    // Each format the stream announces pins the size before it is agreed on.
    gst_pad_add_probe(input, GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM, &PictureScaler::onCaps,
                      new std::shared_ptr<PictureScaler>(scaler),
                      [](gpointer data) { delete static_cast<std::shared_ptr<PictureScaler> *>(data); });
    // The ghost pad makes the bin's input the scaler's input, so the floating bin can stand in for
    // the sink.
    gst_element_add_pad(bin, gst_ghost_pad_new("sink", input));
    gst_object_unref(input);
    return bin;
}

void PictureScaler::scaleTo(const QSize &size)
{
    QMutexLocker lock(&m_mutex);
    // An unchanged size sets no new caps.
    if (size == m_target)
        return;
    m_target = size;
    applyLocked();
}

// Streaming thread.
GstPadProbeReturn PictureScaler::onCaps(GstPad *, GstPadProbeInfo *info, gpointer self)
{
    GstEvent *event = GST_PAD_PROBE_INFO_EVENT(info);
    if (GST_EVENT_TYPE(event) != GST_EVENT_CAPS)
        return GST_PAD_PROBE_OK;
    GstCaps *caps = nullptr;
    gst_event_parse_caps(event, &caps);
    (*static_cast<std::shared_ptr<PictureScaler> *>(self))->setStreamCaps(caps);
    // Returning OK keeps the probe in place, so every later format change is seen as well.
    return GST_PAD_PROBE_OK;
}

void PictureScaler::setStreamCaps(const GstCaps *caps)
{
    const GstStructure *format = gst_caps_get_structure(caps, 0);
    int width = 0;
    int height = 0;
    // A format without integer width and height is ignored, and the last known size stays.
    if (!format || !gst_structure_get_int(format, "width", &width) || !gst_structure_get_int(format, "height", &height))
        return;
    QMutexLocker lock(&m_mutex);
    m_streamSize = QSize(width, height);
    applyLocked();
}

// Width and height only: the pixel aspect is the sink's. A new size is taken
// up with the next picture.
void PictureScaler::applyLocked()
{
    if (m_streamSize.isEmpty())
        return;
    // For example, with a 640x480 stream and no target, 640x480 is pinned. After
    // scaleTo(1280x720), the filter asks for 1280x720.
    const QSize size = m_target.isEmpty() ? m_streamSize : m_target;
    CapsPtr caps(gst_caps_new_simple("video/x-raw", "width", G_TYPE_INT, size.width(), "height", G_TYPE_INT,
                                     size.height(), nullptr));
    g_object_set(m_filter.get(), "caps", caps.get(), nullptr);
}

} // namespace sonavex::media
