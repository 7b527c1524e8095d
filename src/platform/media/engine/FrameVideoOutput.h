#pragma once

#include "platform/media/engine/GstPtr.h"
#include "platform/media/engine/VideoOutput.h"

#include <gst/app/gstappsink.h>

#include <QImage>
#include <QMutex>
#include <QPointer>

namespace sonavex::media {

class VideoSurface;

// Pictures taken from an appsink as RGB32 images and painted by a
// VideoSurface over the display window. Works on any windowing system.
class FrameVideoOutput : public VideoOutput {
    Q_OBJECT
public:
    using VideoOutput::VideoOutput;
    ~FrameVideoOutput() override;

    GstElement *makeSink() override;
    void show(QWidget *window, const QPoint &origin, const QSize &size) override;
    void release() override;

private:
    static GstFlowReturn onNewSample(GstAppSink *sink, gpointer self);
    static GstFlowReturn onNewPreroll(GstAppSink *sink, gpointer self);
    void takeSample(GstSample *sample);
    void deliverFrame();

    QPointer<VideoSurface> m_surface;
    QImage m_lastFrame;

    QMutex m_frameMutex; // guards the two below, shared with the streaming thread
    SamplePtr m_pendingSample;
    bool m_deliveryQueued = false;
};

} // namespace sonavex::media
