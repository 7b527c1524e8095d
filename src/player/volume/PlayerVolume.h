#pragma once

#include <QObject>

namespace sonavex {

struct Settings;
namespace media {
class MediaDevice;
}

// The player's own output level in percent (0-100). The device keeps it for
// every item it opens; the desktop's media controls set the same level, so
// the device is what tells the current one.
class PlayerVolume : public QObject {
    Q_OBJECT
public:
    static constexpr int Max = 100;
    // A wheel notch over the time display.
    static constexpr int WheelStep = 5;

    PlayerVolume(Settings &settings, media::MediaDevice &device, QObject *parent = nullptr);

    int level() const;
    // Clamped to 0-100.
    void setLevel(int percent);
    void step(int delta) { setLevel(level() + delta); }

    // At start: the stored level goes to the device.
    void restore();
    // Before saving: the level in force goes back to the setting.
    void store();

    // Wheel turns over `widget` move the level.
    void watchWheel(QObject *widget);

Q_SIGNALS:
    void levelChanged(int percent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Settings &m_settings;
    media::MediaDevice &m_device;
};

} // namespace sonavex
