#include "platform/media/engine/OverlayVideoOutput.h"

#include "platform/media/MediaLog.h"
#include "platform/media/engine/OverlayBackdrop.h"
#include "platform/media/engine/PictureScaler.h"

#include <gst/video/videooverlay.h>

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>

namespace sonavex::media {

namespace {

// The sink talks to the X server on a connection of its own: wait until the
// server has carried out Qt's requests (windows made, moved, resized) before
// the sink looks at those windows.
void syncWithServer()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (xcb_connection_t *c = x11 ? x11->connection() : nullptr)
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

} // namespace

OverlayVideoOutput::OverlayVideoOutput(const QByteArray &sinkFactory, QObject *parent)
    : VideoOutput(parent), m_factory(sinkFactory), m_parkingId(m_parking.winId())
{
    syncWithServer();
}

OverlayVideoOutput::~OverlayVideoOutput()
{
    release();
    for (const QPointer<OverlayBackdrop> &backdrop : m_backdrops) {
        if (backdrop)
            disconnect(backdrop, nullptr, this, nullptr);
        delete backdrop;
    }
}

GstElement *OverlayVideoOutput::makeSink()
{
    GstElement *sink = gst_element_factory_make(m_factory.constData(), nullptr);
    if (!sink) {
        qCDebug(lcMedia) << "no" << m_factory << "element: video goes nowhere";
        return gst_element_factory_make("fakesink", nullptr);
    }
    // Input belongs to our windows, not to the sink, and our windows ask for
    // a redraw when uncovered: no event thread in the sink, whose stop
    // would hold up every open of a file without pictures by up to 50 ms.
    g_object_set(sink, "handle-events", FALSE, "handle-expose", FALSE, nullptr);
    m_sink.reset(GST_ELEMENT(gst_object_ref(sink)));
    {
        QMutexLocker lock(&m_handleMutex);
        m_drawnInto = 0;
    }
    // A window handed over now would open the sink's X connection for every
    // sound file as well; the first picture's format is soon enough.
    GstPad *input = gst_element_get_static_pad(sink, "sink");
    gst_pad_add_probe(input, GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM, &OverlayVideoOutput::onFirstCaps, this, nullptr);
    gst_object_unref(input);
    m_scaler.reset();
    // ximagesink draws pictures at the size they come in; Xv scales by itself.
    if (m_factory == "ximagesink")
        if (GstElement *scaled = PictureScaler::scaled(sink, m_scaler))
            return convertingSink(scaled);
    return convertingSink(sink);
}

void OverlayVideoOutput::show(QWidget *window, const QPoint &origin, const QSize &size)
{
    if (!m_sink)
        return;
    OverlayBackdrop *backdrop = window ? backdropFor(window) : nullptr;
    if (m_shown && m_shown != backdrop)
        m_shown->hide();
    m_shown = backdrop;
    if (!backdrop)
        return; // the sink goes on drawing into the hidden window
    if (m_scaler)
        m_scaler->scaleTo(size);
    backdrop->place(QRect(origin, size));
    // Raised on every placing: what was shown in the window since (a GIF in
    // the view panel) would otherwise stay stacked above the video.
    backdrop->raise();
    backdrop->show();
    drawInto(backdrop->pictureWindow());
    expose();
}

void OverlayVideoOutput::release()
{
    if (m_shown)
        m_shown->hide();
    m_shown = nullptr;
    m_sink.reset();
    m_scaler.reset();
    QMutexLocker lock(&m_handleMutex);
    m_drawnInto = 0;
}

OverlayBackdrop *OverlayVideoOutput::backdropFor(QWidget *window)
{
    std::erase_if(m_backdrops, [](const QPointer<OverlayBackdrop> &backdrop) { return !backdrop; });
    const auto found = std::find_if(m_backdrops.begin(), m_backdrops.end(),
                                    [window](const QPointer<OverlayBackdrop> &b) { return b->parentWidget() == window; });
    if (found != m_backdrops.end())
        return *found;
    auto *backdrop = new OverlayBackdrop(window);
    connect(backdrop, &OverlayBackdrop::exposed, this, &OverlayVideoOutput::expose);
    connect(backdrop, &OverlayBackdrop::closing, this, &OverlayVideoOutput::onBackdropClosing);
    m_backdrops.emplace_back(backdrop);
    return backdrop;
}

// Streaming thread, before the sink sees the format: without a window it
// would open one of its own.
GstPadProbeReturn OverlayVideoOutput::onFirstCaps(GstPad *pad, GstPadProbeInfo *info, gpointer self)
{
    if (GST_EVENT_TYPE(GST_PAD_PROBE_INFO_EVENT(info)) != GST_EVENT_CAPS)
        return GST_PAD_PROBE_OK;
    auto *output = static_cast<OverlayVideoOutput *>(self);
    QMutexLocker lock(&output->m_handleMutex);
    if (!output->m_drawnInto) {
        GstObject *sink = gst_pad_get_parent(pad);
        gst_video_overlay_set_window_handle(GST_VIDEO_OVERLAY(sink), guintptr(output->m_parkingId));
        gst_object_unref(sink);
        output->m_drawnInto = output->m_parkingId;
    }
    return GST_PAD_PROBE_REMOVE;
}

void OverlayVideoOutput::drawInto(WId window)
{
    syncWithServer();
    QMutexLocker lock(&m_handleMutex);
    if (!m_sink || window == m_drawnInto)
        return;
    gst_video_overlay_set_window_handle(GST_VIDEO_OVERLAY(m_sink.get()), guintptr(window));
    m_drawnInto = window;
}

// Draws the last picture again, after the sink has read the window's new size.
void OverlayVideoOutput::expose()
{
    if (m_sink)
        gst_video_overlay_expose(GST_VIDEO_OVERLAY(m_sink.get()));
}

// The display window is being destroyed with our windows in it: the sink
// must not go on drawing into a window id the X server may hand out again.
void OverlayVideoOutput::onBackdropClosing(OverlayBackdrop *backdrop)
{
    if (m_shown == backdrop)
        m_shown = nullptr;
    WId drawnInto = 0;
    {
        QMutexLocker lock(&m_handleMutex);
        drawnInto = m_drawnInto;
    }
    if (m_sink && backdrop->madePictureWindow() == drawnInto)
        drawInto(m_parkingId);
}

} // namespace sonavex::media
