#pragma once

#include "platform/media/engine/GstPtr.h"
#include "platform/media/engine/VideoOutput.h"

#include <QByteArray>
#include <QMutex>
#include <QPointer>
#include <QWindow>

#include <memory>
#include <vector>

namespace sonavex::media {

class OverlayBackdrop;
class PictureScaler;

// Pictures drawn by an X video sink (ximagesink, xvimagesink) straight into
// a native window inside the display window, through GstVideoOverlay: no
// frame passes through Qt. X11 only.
class OverlayVideoOutput : public VideoOutput {
    Q_OBJECT
public:
    explicit OverlayVideoOutput(const QByteArray &sinkFactory, QObject *parent = nullptr);
    ~OverlayVideoOutput() override;

    GstElement *makeSink() override;
    void show(QWidget *window, const QPoint &origin, const QSize &size) override;
    void release() override;

private:
    static GstPadProbeReturn onFirstCaps(GstPad *pad, GstPadProbeInfo *info, gpointer self);
    OverlayBackdrop *backdropFor(QWidget *window);
    void drawInto(WId window);
    void expose();
    void onBackdropClosing(OverlayBackdrop *backdrop);

    QByteArray m_factory;
    ElementPtr m_sink; // the current stream's
    std::shared_ptr<PictureScaler> m_scaler; // in front of a sink that cannot scale
    QMutex m_handleMutex; // guards m_drawnInto, shared with the streaming thread
    WId m_drawnInto = 0;
    // Never shown: where the sink draws before it is shown and after its
    // display window has gone.
    QWindow m_parking;
    WId m_parkingId = 0;
    std::vector<QPointer<OverlayBackdrop>> m_backdrops; // one per display window used
    QPointer<OverlayBackdrop> m_shown;
};

} // namespace sonavex::media
