#pragma once

#include "platform/media/engine/GstPtr.h"

#include <QMutex>
#include <QSize>

#include <memory>

namespace sonavex::media {

// A scaler in front of a video sink that draws pictures at the size they
// come in (ximagesink), bringing them to the size they are shown at. Until
// told a size, and whenever told the stream's own, it lets them through as
// they are: left free, it would size them to the sink's window.
class PictureScaler {
public:
    // `sink` behind a scaler, as one element (floating) to use in its place;
    // `sink` is taken over. nullptr with `sink` unused when there is no
    // videoscale.
    static GstElement *scaled(GstElement *sink, std::shared_ptr<PictureScaler> &scaler);

    // Pictures from now on at `size`; an empty size, their own.
    void scaleTo(const QSize &size);

private:
    static GstPadProbeReturn onCaps(GstPad *pad, GstPadProbeInfo *info, gpointer self);
    void setStreamCaps(const GstCaps *caps);
    void applyLocked();

    QMutex m_mutex; // the streaming thread reports formats, the GUI thread sizes
    ElementPtr m_filter;
    QSize m_streamSize; // of the pictures coming in
    QSize m_target;
};

} // namespace sonavex::media
