#pragma once

#include "platform/media/GstPtr.h"
#include "platform/media/MediaError.h"

#include <QObject>
#include <QSize>
#include <QString>

#include <memory>

namespace sonavex::media {

class BusWatch;

// One GStreamer playbin pipeline playing one file. Audio goes to the desktop
// output (or a clock-synchronised null sink where there is none), video to
// the sink the owner hands in. Errors are the layer's codes.
class Playbin : public QObject {
    Q_OBJECT
public:
    // `videoSink`: a floating reference the pipeline takes; nullptr drops the video.
    Playbin(const QString &path, GstElement *videoSink, QObject *parent = nullptr);
    // An audio CD from its audio track `track` on, in the source's numbering
    // (audio tracks only, from 1); `device` is the drive or .cue image.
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
    // CD audio: moves to the start of a track (the source's numbering, as above).
    bool seekTrack(int track);
    void setMuted(bool muted);
    void setVolume(double volume); // linear, 1.0 full
    // Handles every message already on the bus.
    void pumpMessages();

Q_SIGNALS:
    void endOfStream();
    void failed(int errorCode);
    void durationChanged();

private:
    void handleMessage(GstMessage *message);
    void readStreamInfo();
    void build(const QByteArray &uri, GstElement *videoSink);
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
};

// Maps a GStreamer error to the layer's code.
MediaError errorCodeFor(const GError *error, bool missingPlugin);

} // namespace sonavex::media
