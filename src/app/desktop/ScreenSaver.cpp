/*
 * Holds the desktop screen saver back over D-Bus while a video plays. setInhibited records the
 * wish and either sends Inhibit without waiting or releases the cookie already held. The reply
 * handler stores the cookie and lets go at once if the wish changed meanwhile. m_pending keeps a
 * second Inhibit from going out while one is unanswered. The destructor ends a granted hold with a
 * blocking call, and inhibitWhileVideoPlays recomputes the wish on each player or video window
 * change.
 */
#include "app/desktop/ScreenSaver.h"

#include "app/desktop/RemotePlayer.h"
#include "player/video/AviWin.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

Q_LOGGING_CATEGORY(lcScreenSaver, "sonavex.screensaver")

namespace sonavex {

namespace {

QDBusMessage screenSaverCall(const QString &method)
{
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"),
                                          QStringLiteral("/org/freedesktop/ScreenSaver"),
                                          QStringLiteral("org.freedesktop.ScreenSaver"), method);
}

} // namespace

ScreenSaverInhibitor::ScreenSaverInhibitor(QDBusConnection bus, QObject *parent) : QObject(parent), m_bus(bus) {}

ScreenSaverInhibitor::~ScreenSaverInhibitor()
{
    // Sent before the connection goes, so the hold ends with the program.
    if (!m_cookie)
        return;
    QDBusMessage call = screenSaverCall(QStringLiteral("UnInhibit"));
    call << *m_cookie;
    m_bus.call(call, QDBus::Block, 1000);
}

void ScreenSaverInhibitor::setInhibited(bool on)
{
    if (on == m_wanted)
        return;
    m_wanted = on;
    // A request already on its way is not repeated; its reply handler checks m_wanted and lets go
    // if the hold is no longer wanted.
    if (on && !m_cookie && !m_pending)
        request();
    else if (!on && m_cookie)
        release();
}

void ScreenSaverInhibitor::request()
{
    // Without a connection m_pending stays false, so turning the wish off and on again tries anew.
    if (!m_bus.isConnected())
        return;
    QDBusMessage call = screenSaverCall(QStringLiteral("Inhibit"));
    call << QStringLiteral("Sonavex") << QStringLiteral("Playing a video");
    m_pending = true;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        m_pending = false;
        const QDBusPendingReply<uint> reply = *watcher;
        if (reply.isError()) {
            qCDebug(lcScreenSaver) << "the screen saver is not held back:" << reply.error().message();
            return;
        }
        m_cookie = reply.value();
        // Let go while the answer was on its way.
        if (!m_wanted)
            release();
    });
}

void ScreenSaverInhibitor::release()
{
    QDBusMessage call = screenSaverCall(QStringLiteral("UnInhibit"));
    call << *m_cookie;
    m_cookie.reset();
    m_bus.send(call);
}

void inhibitWhileVideoPlays(ScreenSaverInhibitor &inhibitor, RemotePlayer &player, TAviWin &videoWindow)
{
    const auto follow = [&inhibitor, &player, &videoWindow] {
        inhibitor.setInhibited(videoWindow.isShown()
                               && player.playbackStatus() == mpris::PlaybackStatus::Playing);
    };
    QObject::connect(&player, &RemotePlayer::changed, &inhibitor, follow);
    QObject::connect(&videoWindow, &TAviWin::shownChanged, &inhibitor, follow);
    // Run once now so the state at hookup counts before any signal arrives.
    follow();
}

} // namespace sonavex
