#pragma once

#include "platform/media/GstPtr.h"
#include "platform/media/MediaError.h"

#include <gst/app/gstappsink.h>

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QSize>
#include <QString>

#include <memory>

namespace sonavex::media {

class BusWatch;

// One GStreamer playbin pipeline playing one file. Audio goes to the desktop
// output (or a clock-synchronised null sink where there is none), video
// frames arrive as RGB32 images on the owner's thread. Errors are the layer's
// codes.
class Playbin : public QObject {
    Q_OBJECT
public:
    explicit Playbin(const QString &path, QObject *parent = nullptr);
    // An audio CD from its first audio track `track` on; `device` is the
    // drive or .cue image.
    Playbin(const QString &device, int track, QObject *parent = nullptr);
    ~Playbin() override;

    // Pauses the pipeline and waits, at most `timeoutMs`, until it has
    // prerolled. Returns the layer's error code.
    MediaError preroll(int timeoutMs);

    // Known after a successful preroll.
    QString mediaType() const { return m_mediaType; } // container caps name, e.g. "audio/x-wav"
    bool hasAudio() const { return m_hasAudio; }
    bool hasVideo() const { return m_hasVideo; }
    QSize naturalSize() const { return m_naturalSize; }
    int frameRateNum() const { return m_frameRateNum; }
    int frameRateDen() const { return m_frameRateDen; }

    // Stream time in nanoseconds, -1 when unknown.
    qint64 positionNs() const;
    qint64 durationNs() const;

    bool play();
    bool pause();
    // Flushing, accurate seek; the pipeline keeps its state.
    bool seek(qint64 positionNs);
    // CD audio: moves to the start of a track (the disc's numbering).
    bool seekTrack(int track);
    void setMuted(bool muted);
    void setVolume(double volume); // linear, 1.0 full
    // Handles every message already on the bus.
    void pumpMessages();

Q_SIGNALS:
    void endOfStream();
    void failed(int errorCode);
    void durationChanged();
    void frameReady(const QImage &frame);

private:
    static GstFlowReturn onNewSample(GstAppSink *sink, gpointer self);
    static GstFlowReturn onNewPreroll(GstAppSink *sink, gpointer self);
    void takeSample(GstSample *sample);
    void deliverFrame();
    void handleMessage(GstMessage *message);
    void readStreamInfo();
    void build(const QByteArray &uri);
    static void onSourceSetup(GstElement *playbin, GstElement *source, gpointer self);

    ElementPtr m_pipeline;
    BusPtr m_bus;
    BusWatch *m_watch = nullptr;
    bool m_missingPlugin = false;
    QByteArray m_sourceDevice; // the CD drive or image handed to the source

    QString m_mediaType;
    bool m_hasAudio = false;
    bool m_hasVideo = false;
    QSize m_naturalSize;
    int m_frameRateNum = 0;
    int m_frameRateDen = 1;

    QMutex m_frameMutex; // guards the two below, shared with the streaming thread
    SamplePtr m_pendingSample;
    bool m_deliveryQueued = false;
};

// Maps a GStreamer error to the layer's code.
MediaError errorCodeFor(const GError *error, bool missingPlugin);

} // namespace sonavex::media
