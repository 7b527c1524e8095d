#pragma once

#include "platform/media/MediaEngine.h"
#include "platform/media/engine/GstPtr.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace sonavex::media {

class BusWatch;

// The desktop's audio outputs as GStreamer's device providers find them,
// kept up to date while they come and go (a headset plugged in, a Bluetooth
// speaker out of reach).
class AudioOutputMonitor : public AudioOutputList {
    Q_OBJECT
public:
    explicit AudioOutputMonitor(QObject *parent = nullptr);
    ~AudioOutputMonitor() override;

    // The one the player asks at every open, started on first use and
    // owned by the application.
    static AudioOutputMonitor &shared();

    QList<AudioOutput> outputs() const override;
    // A new sink for the output `id` (a floating reference); nullptr while
    // that output is not there.
    GstElement *makeSink(const QString &id) const;

private:
    std::unique_ptr<GstDeviceMonitor, GstObjectUnref> m_monitor;
    BusWatch *m_watch = nullptr;
};

// The stored identity of an output: the sink it makes and the device that
// sink is given (a PulseAudio sink's name, an ALSA device string), else its
// display name where the sink takes no device.
QString audioOutputId(GstDevice *device);

} // namespace sonavex::media
