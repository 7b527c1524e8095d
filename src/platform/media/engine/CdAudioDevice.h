#pragma once

#include "platform/media/CdToc.h"
#include "platform/media/MediaDevice.h"

#include <memory>
#include <optional>

namespace sonavex::media {

class AudioOutputChoice;

class Playbin;

// The "CDAudio" device: an audio CD in a drive, or a BIN/CUE image, played
// through GStreamer's cdiocddasrc. Positions are disc positions; play runs on
// from track to track to the end of the disc. As on the original platform, a
// paused CD reports the mode stopped, and the device opens in tmsf.
class CdAudioDevice : public MediaDevice {
    Q_OBJECT
public:
    explicit CdAudioDevice(QObject *parent = nullptr);
    ~CdAudioDevice() override;

    // Where the disc is heard, when it is not the default output; before open.
    void setOutputChoice(AudioOutputChoice *choice) { m_output = choice; }

    // `element`: the drive or .cue image; empty for the default drive.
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
    QRect displayRect() const override;
    QSize naturalSize() const override;

    MediaError eject() override;
    MediaError setAudioEnabled(bool on) override;
    MediaError setVolume(double volume) override;
    double volume() const override { return m_volume; }
    MediaError discIdentity(quint32 &identity) override;
    CdText discText() const override { return m_toc.text; }
    std::optional<qint64> toMilliseconds(qint64 position) override;
    MediaError lastError() const override;
    void pumpMessages() override;

private:
    MediaError done(MediaError code);
    MediaError requireDisc();  // a disc of any kind is in the drive
    MediaError requireAudio(); // and it holds audio
    int currentLsn() const;
    MediaError seekSector(int lsn);
    void finishPlay(bool ok);
    void onTrackEnd();
    void reachEnd(bool ok);

    QString m_drive;
    CdToc m_toc;
    std::unique_ptr<Playbin> m_stream;
    int m_track = 0; // the track the stream plays
    TimeFormat m_format = TimeFormat::Tmsf;
    Mode m_mode = Mode::NotReady;
    bool m_open = false;
    bool m_atEnd = false;
    bool m_playPending = false;
    std::optional<int> m_heldLsn; // after a seek, stop or pause, until play starts again
    double m_volume = 1.0;
    AudioOutputChoice *m_output = nullptr;
    MediaError m_lastError = NoError;
};

} // namespace sonavex::media
