/*
 * Carries decoded video from an appsink to a widget. takeSample runs on the streaming thread and
 * keeps only the newest sample under a mutex, posting at most one delivery at a time. deliverFrame
 * then runs on the object's thread, wraps that sample as a QImage without copying, and passes it
 * to the VideoSurface. It also keeps the image as the last frame, so a surface created later by
 * show starts with a picture. release drops the surface, the last frame and any sample still
 * pending.
 */
#include "platform/media/engine/FrameVideoOutput.h"

#include "platform/media/engine/VideoSurface.h"

#include <gst/video/video.h>

namespace sonavex::media {

namespace {

// QImage calls this when the last image sharing the pixels goes, so the buffer stays mapped
// exactly as long as some image uses it.
void releaseVideoFrame(void *frame)
{
    auto *videoFrame = static_cast<GstVideoFrame *>(frame);
    gst_video_frame_unmap(videoFrame);
    delete videoFrame;
}

// Wraps a BGRx sample in an image without copying; the image keeps the buffer mapped.
QImage imageFromSample(GstSample *sample)
{
    GstVideoInfo info;
    GstCaps *caps = gst_sample_get_caps(sample);
    GstBuffer *buffer = gst_sample_get_buffer(sample);
    if (!caps || !buffer || !gst_video_info_from_caps(&info, caps))
        return {};
    // The frame is allocated on the heap because its mapping must outlive this function. Ownership
    // passes to the QImage through releaseVideoFrame.
    auto *frame = new GstVideoFrame;
    if (!gst_video_frame_map(frame, &info, buffer, GST_MAP_READ)) {
        delete frame;
        return {};
    }
    // The stride comes from the mapped frame, so rows padded by the decoder are read correctly.
    return QImage(static_cast<const uchar *>(GST_VIDEO_FRAME_PLANE_DATA(frame, 0)), GST_VIDEO_FRAME_WIDTH(frame),
                  GST_VIDEO_FRAME_HEIGHT(frame), GST_VIDEO_FRAME_PLANE_STRIDE(frame, 0), QImage::Format_RGB32,
                  releaseVideoFrame, frame);
}

} // namespace

FrameVideoOutput::~FrameVideoOutput()
{
    delete m_surface;
}

GstElement *FrameVideoOutput::makeSink()
{
    GstElement *sink = gst_element_factory_make("appsink", nullptr);
    CapsPtr caps(gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "BGRx", nullptr));
    // One buffer with drop set makes a slow GUI lose frames instead of stalling the pipeline. Sync
    // hands each frame over at its presentation time.
    g_object_set(sink, "caps", caps.get(), "sync", TRUE, "max-buffers", 1u, "drop", TRUE, "enable-last-sample",
                 FALSE, nullptr);
    GstAppSinkCallbacks callbacks{};
    // The preroll callback gives a paused or newly opened stream its first picture before play.
    callbacks.new_preroll = &FrameVideoOutput::onNewPreroll;
    callbacks.new_sample = &FrameVideoOutput::onNewSample;
    // this is the user data that the static callbacks cast back.
    gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, this, nullptr);
    return convertingSink(sink);
}

void FrameVideoOutput::show(QWidget *window, const QPoint &origin, const QSize &size)
{
    // A surface on another window is deleted. The QPointer then reads null, so a new surface is
    // made for the new window.
    if (m_surface && m_surface->parentWidget() != window)
        delete m_surface;
    if (!window)
        return;
    if (!m_surface) {
        m_surface = new VideoSurface(window);
        // A fresh surface starts with the last frame rather than blank.
        m_surface->setFrame(m_lastFrame);
    }
    m_surface->setPlace(origin, size);
    m_surface->raise(); // above whatever the window showed since
}

void FrameVideoOutput::release()
{
    delete m_surface;
    m_lastFrame = QImage();
    QMutexLocker lock(&m_frameMutex);
    // Without this, a delivery already posted would paint a frame of the stream that was just
    // released.
    m_pendingSample.reset(); // a frame of the old stream still on its way
}

GstFlowReturn FrameVideoOutput::onNewSample(GstAppSink *sink, gpointer self)
{
    // The pulled sample is adopted by takeSample; a null pull is ignored there.
    static_cast<FrameVideoOutput *>(self)->takeSample(gst_app_sink_pull_sample(sink));
    return GST_FLOW_OK;
}

GstFlowReturn FrameVideoOutput::onNewPreroll(GstAppSink *sink, gpointer self)
{
    static_cast<FrameVideoOutput *>(self)->takeSample(gst_app_sink_pull_preroll(sink));
    return GST_FLOW_OK;
}

// Streaming thread: keep only the newest frame and post one delivery at a time.
void FrameVideoOutput::takeSample(GstSample *sample)
{
    if (!sample)
        return;
    QMutexLocker lock(&m_frameMutex);
    // Replacing the pointer releases any older sample not yet delivered.
    m_pendingSample.reset(sample);
    // While a delivery is queued, newer samples only replace the pending one, so no more than one
    // call waits in the event queue.
    if (!m_deliveryQueued) {
        m_deliveryQueued = true;
        QMetaObject::invokeMethod(this, [this] { deliverFrame(); }, Qt::QueuedConnection);
    }
}

void FrameVideoOutput::deliverFrame()
{
    SamplePtr sample;
    {
        QMutexLocker lock(&m_frameMutex);
        sample = std::move(m_pendingSample);
        // Clearing the flag under the lock lets the next sample post a fresh delivery.
        m_deliveryQueued = false;
    }
    if (!sample)
        return;
    const QImage frame = imageFromSample(sample.get());
    // A sample that cannot be mapped is skipped, and the previous frame stays on screen.
    if (frame.isNull())
        return;
    m_lastFrame = frame;
    if (m_surface)
        m_surface->setFrame(frame);
}

} // namespace sonavex::media
