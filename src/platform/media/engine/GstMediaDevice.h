#pragma once

#include "platform/media/engine/AudioOutputChoice.h"
#include "platform/media/MediaDevice.h"
#include "platform/media/engine/MediaTimeline.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

namespace sonavex::media {

class CdAudioDevice;
class Playbin;
class VideoOutput;

// The media device on GStreamer: one playbin pipeline per open item. Drives
// "WaveAudio", "Sequencer", "AVIVideo" and "DigitalVideo" itself (opening in
// milliseconds) and hands "CDAudio" to a CdAudioDevice.
class GstMediaDevice : public MediaDevice {
    Q_OBJECT
public:
    // Video goes the cheapest way where the program runs (makeVideoOutput).
    explicit GstMediaDevice(QObject *parent = nullptr);
    GstMediaDevice(std::unique_ptr<VideoOutput> video, QObject *parent = nullptr);
    ~GstMediaDevice() override;

    MediaError open(const QString &element, const QString &deviceType) override;
    MediaError close() override;
    bool isOpen() const override;

    MediaError play() override;
    MediaError stop() override;
    MediaError pause() override;
    MediaError resume() override;
    MediaError seek(qint64 position) override;
    MediaError seekToStart() override;

    MediaError setTimeFormat(TimeFormat format) override;
    TimeFormat timeFormat() const override;

    qint64 length() override;
    qint64 position() override;
    Mode mode() override;
    int trackCount() override;
    qint64 trackLength(int track) override;
    qint64 trackStart(int track) override;

    Capabilities capabilities() const override;

    MediaError setDisplayWindow(QWidget *window) override;
    MediaError setDisplayRect(const QRect &rect) override;
    MediaError setFitToWindow(bool fit) override;
    QRect displayRect() const override;
    QSize naturalSize() const override;

    MediaError eject() override;
    MediaError setAudioEnabled(bool on) override;
    MediaError setVolume(double volume) override;
    double volume() const override { return m_volume; }
    MediaError setReplayGain(ReplayGain mode) override;
    MediaError setAudioOutput(const QString &id) override;
    MediaError discIdentity(quint32 &identity) override;
    CdText discText() const override;
    std::optional<qint64> toMilliseconds(qint64 position) override;
    MediaError queueNext(const QString &element) override;
    QString queuedElement() const override { return m_queued.value(0); }
    MediaError lastError() const override;
    void pumpMessages() override;

    // How long open waits for the medium to become ready.
    static constexpr int OpenTimeoutMs = 8000;

private:
    MediaError done(MediaError code);
    MediaError requireOpen();
    MediaError openCd(const QString &drive);
    MediaError openFile(const QString &element, const QString &type);
    qint64 currentMs() const;
    void finishPlay(bool ok);
    void reachEnd(bool ok);
    void onDurationChanged();
    void startQueued();
    void dropQueued();
    VideoOutput &videoOutput();
    void showVideo();

    std::unique_ptr<CdAudioDevice> m_cd; // the open CD, to which every call goes
    std::unique_ptr<VideoOutput> m_video; // made on first use; outlives each stream's pipeline
    std::unique_ptr<Playbin> m_stream;
    Capabilities m_caps;
    MediaTimeline m_timeline;
    TimeFormat m_format = TimeFormat::Milliseconds;
    Mode m_mode = Mode::NotReady;
    bool m_atEnd = false;
    bool m_playPending = false;
    // After a seek the device reports the target until play starts again.
    std::optional<qint64> m_heldMs;

    QPointer<QWidget> m_window;
    QRect m_rect;
    bool m_fit = false;
    double m_volume = 1.0;
    ReplayGain m_replayGain = ReplayGain::Off;
    AudioOutputChoice m_output;
    QStringList m_queued; // the files to follow without a gap, in order; only the last may be taken back
    MediaError m_lastError = NoError;
};

} // namespace sonavex::media
