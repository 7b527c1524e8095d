#pragma once

#include "platform/media/MediaDevice.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <type_traits>

namespace sonavex::media {

// A device that makes the real one, and so loads the media engine, at the
// first open. Until then it answers as a closed device and keeps what a
// closed device keeps for the items it will open (display window, fit,
// volume, output, ReplayGain), handing that on when the real device is made.
// Without an engine every open fails with NoDriver, and the program goes on
// without sound.
class LazyMediaDevice : public MediaDevice {
    Q_OBJECT
public:
    using Factory = std::function<std::unique_ptr<MediaDevice>()>;

    // Without a factory the device comes from the process's media engine.
    explicit LazyMediaDevice(Factory make = {}, QObject *parent = nullptr);
    ~LazyMediaDevice() override;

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
    MediaError setFitToWindow(bool fit) override;
    MediaError eject() override;
    MediaError setAudioEnabled(bool on) override;
    MediaError setVolume(double volume) override;
    double volume() const override;
    MediaError setAudioOutput(const QString &id) override;
    MediaError setReplayGain(ReplayGain mode) override;
    MediaError discIdentity(quint32 &identity) override;
    CdText discText() const override;
    std::optional<qint64> toMilliseconds(qint64 position) override;
    MediaError queueNext(const QString &element) override;
    QString queuedElement() const override;
    MediaError lastError() const override;
    void pumpMessages() override;

private:
    // The real device, made at the first open; nullptr when there is no engine.
    MediaDevice *device();
    template <typename Result, typename... Params, typename... Args>
    Result forward(Result (MediaDevice::*call)(Params...), Result closed, Args &&...args);
    template <typename Kept, typename Param>
    MediaError keep(MediaError (MediaDevice::*set)(Param), Kept &kept, std::type_identity_t<Param> value);
    // Records and returns a closed device's answer.
    MediaError closedAnswer(MediaError error);

    Factory m_make;
    std::unique_ptr<MediaDevice> m_device;
    bool m_tried = false;
    // Kept while there is no real device.
    QPointer<QWidget> m_window;
    bool m_fit = false;
    double m_volume = 1.0;
    QString m_output;
    ReplayGain m_replayGain = ReplayGain::Off;
    MediaError m_lastError = NoError;
};

} // namespace sonavex::media
