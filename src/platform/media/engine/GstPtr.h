/*
 * Provides deleters and unique_ptr aliases so that GStreamer and GLib objects are released at
 * scope end. Each alias calls the matching unref or free exactly once, so it must be given a
 * reference the code owns. A floating element must be sunk before it is wrapped.
 */
#pragma once

#include <gst/gst.h>

#include <memory>

namespace sonavex::media {

// Owning pointers over GStreamer's reference-counted objects.
struct GstObjectUnref {
    // gst_object_unref drops one reference. Callers sink floating elements with
    // gst_object_ref_sink before wrapping them.
    void operator()(gpointer object) const { gst_object_unref(object); }
};
// One functor covers three mini-object types by overloading, since each of those types has its own
// unref function.
struct GstMiniObjectUnref {
    void operator()(GstMessage *message) const { gst_message_unref(message); }
    void operator()(GstCaps *caps) const { gst_caps_unref(caps); }
    void operator()(GstSample *sample) const { gst_sample_unref(sample); }
};
struct GFreeDeleter {
    void operator()(gpointer memory) const { g_free(memory); }
};
struct GErrorDeleter {
    void operator()(GError *error) const { g_error_free(error); }
};

using ElementPtr = std::unique_ptr<GstElement, GstObjectUnref>;
using BusPtr = std::unique_ptr<GstBus, GstObjectUnref>;
using PadPtr = std::unique_ptr<GstPad, GstObjectUnref>;
using MessagePtr = std::unique_ptr<GstMessage, GstMiniObjectUnref>;
using CapsPtr = std::unique_ptr<GstCaps, GstMiniObjectUnref>;
using SamplePtr = std::unique_ptr<GstSample, GstMiniObjectUnref>;
using GCharPtr = std::unique_ptr<gchar, GFreeDeleter>;
using GErrorPtr = std::unique_ptr<GError, GErrorDeleter>;

} // namespace sonavex::media
