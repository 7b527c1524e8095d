#pragma once

#include "platform/media/engine/GstPtr.h"
#include "platform/media/MediaDevice.h"
#include "platform/media/MediaError.h"

#include <QObject>
#include <QSize>
#include <QString>

#include <QMutex>
#include <QWaitCondition>

#include <memory>
#include <optional>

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

    // Plays the sound on `sink` (a floating reference the pipeline takes)
    // instead of the desktop's default output; before preroll.
    void setAudioSink(GstElement *sink);
    // Levels the sound by the files' ReplayGain tags; before preroll.
    void setReplayGain(ReplayGain mode);
    // The gain the levelling applies to the file in play, in dB; nothing
    // while it is off.
    std::optional<double> replayGainDb() const;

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
    // Stops a stream that has failed: its streaming threads are flushed, where
    // pausing would wait on a sink that can no longer preroll.
    bool halt();
    // Flushing, accurate seek; the pipeline keeps its state.
    bool seek(qint64 positionNs);
    // CD audio: moves to the start of a track (the source's numbering, as above).
    bool seekTrack(int track);
    void setMuted(bool muted);
    void setVolume(double volume); // linear, 1.0 full
    // The file to follow the one in play without a gap, handed to the
    // pipeline when it is about to finish; empty takes it back while it
    // has not been handed over. A file handed over may be read through
    // before it sounds (a short one): nextFileWanted() then asks for the one
    // after it, and the pipeline waits a moment for it (or for none).
    void setNextFile(const QString &path);
    // A file has been set and not yet handed over.
    bool nextFilePending();
    // Handles every message already on the bus.
    void pumpMessages();

Q_SIGNALS:
    void endOfStream();
    void failed(int errorCode);
    void durationChanged();
    // The first file handed over and not yet started has started: position
    // and duration are its own.
    void nextFileStarted();
    void nextFileWanted();

private:
    void handleMessage(GstMessage *message);
    void readStreamInfo();
    void build(const QByteArray &uri, GstElement *videoSink);
    static void onSourceSetup(GstElement *playbin, GstElement *source, gpointer self);
    static void onAboutToFinish(GstElement *playbin, gpointer self);

    ElementPtr m_pipeline;
    BusPtr m_bus;
    BusWatch *m_watch = nullptr;
    bool m_missingPlugin = false;
    QByteArray m_sourceDevice; // the CD drive or image handed to the source
    void wakeNextWait();

    // Shared with the streaming thread that asks for the next file.
    QMutex m_nextLock;
    QWaitCondition m_nextNamed;
    QByteArray m_nextUri;
    int m_handedOver = 0;           // files handed over that have not started yet
    bool m_awaitingNext = false;    // a file was handed over; the owner names the one after it
    bool m_drainedEarly = false;    // read to its end before play started, with no next file
    bool m_played = false;
    int m_wakeSerial = 0;           // a seek or the end of the pipeline stops a wait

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
