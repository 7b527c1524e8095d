#pragma once

#include <QDBusConnection>
#include <QLoggingCategory>
#include <QObject>

#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcScreenSaver)

namespace sonavex {

class RemotePlayer;
class TAviWin;

// Keeps the desktop's screen saver away through org.freedesktop.ScreenSaver
// on the session bus. Where no such service runs nothing happens.
class ScreenSaverInhibitor : public QObject {
    Q_OBJECT
public:
    explicit ScreenSaverInhibitor(QDBusConnection bus, QObject *parent = nullptr);
    ~ScreenSaverInhibitor() override;

    // Asks for the screen saver to be held back or lets it go again; only
    // a change reaches the bus.
    void setInhibited(bool on);
    // The service granted the hold and it has not been let go.
    bool holds() const { return m_cookie.has_value(); }

private:
    void request();
    void release();

    QDBusConnection m_bus;
    bool m_wanted = false;
    bool m_pending = false;
    std::optional<uint> m_cookie;
};

// The screen saver stays away while a video plays in the shown video window:
// pause, stop, the end of the item and hiding the window let it go.
void inhibitWhileVideoPlays(ScreenSaverInhibitor &inhibitor, RemotePlayer &player, TAviWin &videoWindow);

} // namespace sonavex
