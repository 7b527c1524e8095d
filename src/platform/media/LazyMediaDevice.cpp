/*
 * Stands in for a real MediaDevice and builds it through a factory only on the first open, then
 * passes every call straight to it. Until then, calls that need an open item answer DeviceNotOpen
 * or a neutral value. Setters for the display window, fit, volume, output and ReplayGain are
 * stored in members, and device() applies them to the real device once it exists. device() also
 * relays the real device's four signals through this object, so listeners connected to the wrapper
 * keep working. The factory runs at most once, and after a failed attempt every later open answers
 * NoDriver.
 */
#include "platform/media/LazyMediaDevice.h"

#include "platform/media/MediaEngine.h"
#include "platform/media/MediaLog.h"

#include <QWidget>

#include <utility>

namespace sonavex::media {

LazyMediaDevice::LazyMediaDevice(Factory make, QObject *parent) : MediaDevice(parent), m_make(std::move(make))
{
    // An empty factory is replaced here, so m_make is always callable when device() runs. With no
    // engine, the replacement yields a null device rather than failing.
    if (!m_make) {
        m_make = []() -> std::unique_ptr<MediaDevice> {
            MediaEngine *engine = mediaEngine();
            return engine ? engine->createDevice() : nullptr;
        };
    }
}

LazyMediaDevice::~LazyMediaDevice() = default;

MediaDevice *LazyMediaDevice::device()
{
    // m_tried guards this rather than m_device, so a missing engine is asked for only once and
    // later calls return the stored null without trying again.
    if (m_tried)
        return m_device.get();
    // This is set before the factory is called, so a factory that yields null is never called a
    // second time.
    m_tried = true;
    m_device = m_make();
    if (!m_device) {
        qCDebug(lcMedia) << "no media engine: every open fails";
        return nullptr;
    }
    MediaDevice *made = m_device.get();
    // The real device's signals are re-emitted as this object's own, so callers can connect to the
    // wrapper before the real device exists.
    connect(made, &MediaDevice::finished, this, &MediaDevice::finished);
    connect(made, &MediaDevice::queuedStarted, this, &MediaDevice::queuedStarted);
    connect(made, &MediaDevice::queuedNextWanted, this, &MediaDevice::queuedNextWanted);
    connect(made, &MediaDevice::audioOutputMissing, this, &MediaDevice::audioOutputMissing);
    // Settings kept while closed are handed on before the caller's open runs, so the first item
    // opens with them. For example, a setVolume(0.5) made before any open reaches the real device
    // as 0.5.
    made->setVolume(m_volume);
    made->setReplayGain(m_replayGain);
    made->setAudioOutput(m_output);
    made->setFitToWindow(m_fit);
    // m_window is a QPointer, so a window destroyed in the meantime is passed on as nullptr.
    made->setDisplayWindow(m_window);
    return made;
}

// The answer is stored in m_lastError, which lastError() reports only while no real device exists.
MediaError LazyMediaDevice::closedAnswer(MediaError error)
{
    m_lastError = error;
    return error;
}

MediaError LazyMediaDevice::open(const QString &element, const QString &deviceType)
{
    MediaDevice *d = device();
    // Only open makes the real device. With no engine the answer is NoDriver, and it is also kept
    // as the last error.
    return d ? d->open(element, deviceType) : closedAnswer(NoDriver);
}

MediaError LazyMediaDevice::close()
{
    // Closing before anything was made succeeds without making the device.
    return m_device ? m_device->close() : closedAnswer(NoError);
}

bool LazyMediaDevice::isOpen() const
{
    return m_device && m_device->isOpen();
}

// Calls that need an open item: before the first open nothing is open, and
// they get a closed device's answer without making the real one.
template <typename Result, typename... Params, typename... Args>
Result LazyMediaDevice::forward(Result (MediaDevice::*call)(Params...), Result closed, Args &&...args)
{
    // Once the real device exists, each call goes to it, even after a close, and the real device
    // answers for itself.
    if (m_device)
        return (m_device.get()->*call)(std::forward<Args>(args)...);
    // DeviceNotOpen is recorded even for queries whose closed value is a number. For example,
    // length() answers 0 and lastError() then reads DeviceNotOpen.
    m_lastError = DeviceNotOpen;
    return closed;
}

MediaError LazyMediaDevice::play() { return forward(&MediaDevice::play, DeviceNotOpen); }
MediaError LazyMediaDevice::stop() { return forward(&MediaDevice::stop, DeviceNotOpen); }
MediaError LazyMediaDevice::pause() { return forward(&MediaDevice::pause, DeviceNotOpen); }
MediaError LazyMediaDevice::resume() { return forward(&MediaDevice::resume, DeviceNotOpen); }
MediaError LazyMediaDevice::seek(qint64 position) { return forward(&MediaDevice::seek, DeviceNotOpen, position); }
MediaError LazyMediaDevice::seekToStart() { return forward(&MediaDevice::seekToStart, DeviceNotOpen); }
MediaError LazyMediaDevice::setTimeFormat(TimeFormat format)
{
    return forward(&MediaDevice::setTimeFormat, DeviceNotOpen, format);
}
qint64 LazyMediaDevice::length() { return forward(&MediaDevice::length, qint64(0)); }
qint64 LazyMediaDevice::position() { return forward(&MediaDevice::position, qint64(0)); }
Mode LazyMediaDevice::mode() { return forward(&MediaDevice::mode, Mode::NotReady); }
int LazyMediaDevice::trackCount() { return forward(&MediaDevice::trackCount, 0); }
qint64 LazyMediaDevice::trackLength(int track) { return forward(&MediaDevice::trackLength, qint64(0), track); }
qint64 LazyMediaDevice::trackStart(int track) { return forward(&MediaDevice::trackStart, qint64(0), track); }
MediaError LazyMediaDevice::setDisplayRect(const QRect &rect)
{
    return forward(&MediaDevice::setDisplayRect, DeviceNotOpen, rect);
}
MediaError LazyMediaDevice::eject() { return forward(&MediaDevice::eject, DeviceNotOpen); }
MediaError LazyMediaDevice::setAudioEnabled(bool on) { return forward(&MediaDevice::setAudioEnabled, DeviceNotOpen, on); }
MediaError LazyMediaDevice::discIdentity(quint32 &identity)
{
    return forward(&MediaDevice::discIdentity, DeviceNotOpen, identity);
}
std::optional<qint64> LazyMediaDevice::toMilliseconds(qint64 position)
{
    return forward(&MediaDevice::toMilliseconds, std::optional<qint64>(), position);
}
MediaError LazyMediaDevice::queueNext(const QString &element)
{
    return forward(&MediaDevice::queueNext, DeviceNotOpen, element);
}

// What a closed device answers and keeps, without making the real one.

TimeFormat LazyMediaDevice::timeFormat() const
{
    // A closed device reads in milliseconds, the format a non-CD device opens in.
    return m_device ? m_device->timeFormat() : TimeFormat::Milliseconds;
}

Capabilities LazyMediaDevice::capabilities() const
{
    return m_device ? m_device->capabilities() : Capabilities();
}

QRect LazyMediaDevice::displayRect() const
{
    // Without a device, naturalSize() is an empty QSize, so the answer is an empty rectangle at
    // the origin.
    return m_device ? m_device->displayRect() : QRect(QPoint(0, 0), naturalSize());
}

QSize LazyMediaDevice::naturalSize() const
{
    return m_device ? m_device->naturalSize() : QSize();
}

CdText LazyMediaDevice::discText() const
{
    return m_device ? m_device->discText() : CdText();
}

QString LazyMediaDevice::queuedElement() const
{
    return m_device ? m_device->queuedElement() : QString();
}

MediaError LazyMediaDevice::lastError() const
{
    // The wrapper's own record answers only before a real device exists. Afterwards the real
    // device's error is reported, including for a close.
    return m_device ? m_device->lastError() : m_lastError;
}

void LazyMediaDevice::pumpMessages()
{
    if (m_device)
        m_device->pumpMessages();
}

double LazyMediaDevice::volume() const
{
    return m_device ? m_device->volume() : m_volume;
}

// Settings a closed device keeps for the items it opens later.
template <typename Kept, typename Param>
MediaError LazyMediaDevice::keep(MediaError (MediaDevice::*set)(Param), Kept &kept, std::type_identity_t<Param> value)
{
    // With a real device the setting goes straight to it and is not stored, so the members hold
    // only what was set before the device was made.
    if (m_device)
        return (m_device.get()->*set)(value);
    // Storing always answers NoError, even for a setting that the later device may refuse.
    kept = value;
    return closedAnswer(NoError);
}

MediaError LazyMediaDevice::setDisplayWindow(QWidget *window)
{
    return keep(&MediaDevice::setDisplayWindow, m_window, window);
}
MediaError LazyMediaDevice::setFitToWindow(bool fit) { return keep(&MediaDevice::setFitToWindow, m_fit, fit); }
MediaError LazyMediaDevice::setVolume(double volume) { return keep(&MediaDevice::setVolume, m_volume, volume); }
MediaError LazyMediaDevice::setAudioOutput(const QString &id)
{
    return keep(&MediaDevice::setAudioOutput, m_output, id);
}
MediaError LazyMediaDevice::setReplayGain(ReplayGain mode)
{
    return keep(&MediaDevice::setReplayGain, m_replayGain, mode);
}

} // namespace sonavex::media
