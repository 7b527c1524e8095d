#pragma once

#include "app/desktop/MprisPlayer.h"

#include <QDBusConnection>
#include <QLoggingCategory>
#include <QObject>
#include <QVariantMap>

Q_DECLARE_LOGGING_CATEGORY(lcMpris)

namespace sonavex::mpris {

class PlayerAdaptor;

// The program as an MPRIS 2 media player on a D-Bus session bus, so media
// keys, the desktop's player widget and playerctl drive it. Everything it
// says comes from the MprisPlayer; refresh() tells the bus what changed.
class MprisService : public QObject {
    Q_OBJECT
public:
    static constexpr const char *BaseName = "org.mpris.MediaPlayer2.sonavex";
    static constexpr const char *ObjectPath = "/org/mpris/MediaPlayer2";

    MprisService(MprisPlayer &player, const QString &desktopEntry, QObject *parent = nullptr);
    ~MprisService() override;

    // Exports the object on `bus` and takes BaseName, or BaseName with
    // ".instance<pid>" when another copy holds it. Without a usable bus it
    // returns false and the program goes on without media keys.
    bool registerOn(QDBusConnection bus);
    QString serviceName() const { return m_serviceName; }

    // Sends PropertiesChanged for what differs from the last announcement.
    void refresh();
    // The position jumped to `positionMs`: sends Seeked with it. The caller
    // names it, since a pipeline still seeking reports its old position.
    void announceSeek(qint64 positionMs);

    MprisPlayer &player() { return m_player; }
    QString desktopEntry() const { return m_desktopEntry; }
    QVariantMap metadata() const;
    QString playbackStatusText() const;
    QString loopStatusText() const;
    // Answers the call with an error in place of its reply.
    void replyError(const QDBusMessage &call, const QString &name, const QString &text);

private:
    QVariantMap playerProperties() const;

    MprisPlayer &m_player;
    QString m_desktopEntry;
    PlayerAdaptor *m_playerAdaptor = nullptr;
    QDBusConnection m_bus;
    QString m_serviceName;
    QVariantMap m_announced;
};

} // namespace sonavex::mpris
