#pragma once

#include <gst/gst.h>

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <memory>

class QWidget;

namespace sonavex::media {

// Where a stream's pictures go: the sink playbin draws with, and the display
// window in which they appear at natural size with their top-left corner at
// an origin, black around them. One output serves a device's streams one
// after another.
class VideoOutput : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // A new sink for the next stream, a floating reference for playbin's
    // "video-sink". Nothing is shown until show().
    virtual GstElement *makeSink() = 0;
    // Shows the current stream's pictures in `window` (nullptr: nowhere),
    // at `size`: scaled where that is not their natural size.
    virtual void show(QWidget *window, const QPoint &origin, const QSize &size) = 0;
    // The stream is gone: nothing shown, its sink dropped.
    virtual void release() = 0;
};

// A picture of `natural` size scaled to fill `area` with its aspect kept,
// centred in it.
QRect fittedRect(const QSize &natural, const QSize &area);

// `sink` behind a converter of its own, as one element for playbin, which is
// told to hand over the decoder's pictures as they are: left to itself it
// would also scale them, towards the window size an X sink asks for.
GstElement *convertingSink(GstElement *sink);

// The cheapest output where the program runs: on X11 a video sink drawing
// straight into the display window, elsewhere frames painted by Qt.
std::unique_ptr<VideoOutput> makeVideoOutput();

} // namespace sonavex::media
