/*
 * Starts GStreamer once per process and probes, once each, which audio and X video outputs work on
 * this machine. Each probe calls ensureGstreamer first and caches its answer in a function-local
 * static, so only the first call makes elements. The probes raise sinks only to READY and set them
 * back to NULL before releasing them.
 */
#include "platform/media/engine/GstRuntime.h"

#include "platform/media/engine/GstPtr.h"
#include "platform/media/MediaLog.h"

#include <cstring>

namespace sonavex::media {

namespace {

// playbin would pick cdparanoiasrc for cdda://, which cannot read CD images;
// cdiocddasrc reads drives and images alike.
void preferCdioSource()
{
    // A rank of NONE keeps autoplugging from choosing the element, though it can still be made by
    // name. The lookup returns a reference, which is dropped below.
    if (GstPluginFeature *paranoia = gst_registry_lookup_feature(gst_registry_get(), "cdparanoiasrc")) {
        gst_plugin_feature_set_rank(paranoia, GST_RANK_NONE);
        gst_object_unref(paranoia);
    }
}

} // namespace

bool ensureGstreamer()
{
    // C++ guarantees the lambda runs once, even with concurrent callers. A failed init is cached
    // as well, so it is never retried.
    static const bool ok = [] {
        if (!gst_init_check(nullptr, nullptr, nullptr))
            return false;
        preferCdioSource();
        return true;
    }();
    return ok;
}

namespace {

bool probeAudioOutput()
{
    if (!ensureGstreamer())
        return false;
    GstElement *raw = gst_element_factory_make("autoaudiosink", nullptr);
    if (!raw)
        return false;
    // The factory returns a floating reference; sinking it makes ElementPtr the only owner.
    ElementPtr sink(GST_ELEMENT(gst_object_ref_sink(raw)));
    // autoaudiosink chooses its child sink on the change to READY, so the bin is only inspected
    // after that change.
    if (gst_element_set_state(sink.get(), GST_STATE_READY) == GST_STATE_CHANGE_FAILURE) {
        gst_element_set_state(sink.get(), GST_STATE_NULL);
        return false;
    }
    bool real = false;
    GstIterator *it = gst_bin_iterate_elements(GST_BIN(sink.get()));
    GValue item = G_VALUE_INIT;
    while (gst_iterator_next(it, &item) == GST_ITERATOR_OK) {
        GstElementFactory *factory = gst_element_get_factory(GST_ELEMENT(g_value_get_object(&item)));
        const char *name = factory ? GST_OBJECT_NAME(factory) : "";
        // A child made by any factory other than the two fake sinks makes the result true. A
        // failed factory lookup gives an empty name, which also counts as real.
        real = real || (std::strcmp(name, "fakesink") != 0 && std::strcmp(name, "fakeaudiosink") != 0);
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(it);
    gst_element_set_state(sink.get(), GST_STATE_NULL);
    return real;
}

const char *probeX11VideoSink()
{
    if (!ensureGstreamer())
        return nullptr;
    // xvimagesink is tried first, and the first sink that reaches READY on the display wins. The
    // string returned is the literal itself, so it stays valid for the whole process.
    for (const char *factory : {"xvimagesink", "ximagesink"}) {
        GstElement *raw = gst_element_factory_make(factory, nullptr);
        if (!raw)
            continue;
        ElementPtr sink(GST_ELEMENT(gst_object_ref_sink(raw)));
        const bool opens = gst_element_set_state(sink.get(), GST_STATE_READY) != GST_STATE_CHANGE_FAILURE;
        gst_element_set_state(sink.get(), GST_STATE_NULL);
        if (opens)
            return factory;
        qCDebug(lcMedia) << factory << "does not open on this display";
    }
    return nullptr;
}

} // namespace

const char *x11VideoSink()
{
    // A nullptr result is cached too, so a display with neither sink is not probed again.
    static const char *const factory = probeX11VideoSink();
    return factory;
}

bool audioOutputAvailable()
{
    static const bool available = probeAudioOutput();
    return available;
}

} // namespace sonavex::media
