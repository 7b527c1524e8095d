/*
 * Converts between the device's volume, a fraction from 0 to 1, and a level from 0 to 100. The
 * device is the only place the current value is stored. setLevel and the wheel filter change it
 * and emit levelChanged; restore and store move it between the device and the Volume setting.
 */
#include "player/volume/PlayerVolume.h"

#include "core/settings/Settings.h"
#include "platform/media/MediaDevice.h"

#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace sonavex {

PlayerVolume::PlayerVolume(Settings &settings, media::MediaDevice &device, QObject *parent)
    : QObject(parent), m_settings(settings), m_device(device)
{
}

int PlayerVolume::level() const
{
    // The value is rounded, so a device volume of 0.456 reads as 46.
    return std::clamp(int(std::lround(m_device.volume() * Max)), 0, Max);
}

void PlayerVolume::setLevel(int percent)
{
    const int clamped = std::clamp(percent, 0, Max);
    // Comparing with the rounded level means no signal is sent when nothing changes, such as a
    // step up while already at 100.
    if (clamped == level())
        return;
    m_device.setVolume(double(clamped) / Max);
    Q_EMIT levelChanged(clamped);
}

void PlayerVolume::restore()
{
    m_device.setVolume(double(std::clamp(m_settings.Volume, 0, Max)) / Max);
}

void PlayerVolume::store()
{
    m_settings.Volume = level();
}

void PlayerVolume::watchWheel(QObject *widget)
{
    widget->installEventFilter(this);
}

bool PlayerVolume::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel)
        return QObject::eventFilter(watched, event);
    // One step per notch (120 eighths of a degree); touchpads add up.
    const int notches = static_cast<QWheelEvent *>(event)->angleDelta().y() / 120;
    if (notches != 0)
        step(notches * WheelStep);
    // Every wheel event is consumed, even one too small for a notch, so the watched widget never
    // scrolls.
    return true;
}

} // namespace sonavex
