#include "platform/media/engine/VideoOutput.h"

#include "platform/media/engine/FrameVideoOutput.h"
#include "platform/media/engine/GstRuntime.h"
#include "platform/media/engine/OverlayVideoOutput.h"

#include <QGuiApplication>

namespace sonavex::media {

QRect fittedRect(const QSize &natural, const QSize &area)
{
    if (natural.isEmpty() || area.isEmpty())
        return QRect(QPoint(0, 0), area);
    const QSize size = natural.scaled(area, Qt::KeepAspectRatio);
    return QRect(QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2), size);
}

GstElement *convertingSink(GstElement *sink)
{
    GstElement *bin = gst_bin_new(nullptr);
    GstElement *convert = gst_element_factory_make("videoconvert", nullptr);
    gst_bin_add_many(GST_BIN(bin), convert, sink, nullptr);
    gst_element_link(convert, sink);
    GstPad *input = gst_element_get_static_pad(convert, "sink");
    gst_element_add_pad(bin, gst_ghost_pad_new("sink", input));
    gst_object_unref(input);
    return bin;
}

// Under X11 the sink puts the pictures on the screen itself; painting them
// through Qt costs a copy and a repaint per frame on top.
std::unique_ptr<VideoOutput> makeVideoOutput()
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        if (const char *sink = x11VideoSink())
            return std::make_unique<OverlayVideoOutput>(sink);
    return std::make_unique<FrameVideoOutput>();
}

} // namespace sonavex::media
