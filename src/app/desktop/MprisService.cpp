/*
 * Implements the MPRIS service and both of its adaptors. MprisService owns the adaptors as Qt
 * children, exports them at the fixed object path and registers a bus name. Every answer is read
 * from the MprisPlayer at the moment it is asked for. refresh compares a fresh snapshot of the
 * announced properties with the previous one and sends PropertiesChanged for the differences only.
 * Adaptor commands act on the player and then call refresh, so clients see the result at once.
 * Times cross the bus in microseconds and are kept in milliseconds inside.
 */
#include "app/desktop/MprisService.h"

#include "app/desktop/MprisAdaptors.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QUrl>

#include <algorithm>
#include <iterator>

Q_LOGGING_CATEGORY(lcMpris, "sonavex.mpris")

namespace sonavex::mpris {

namespace {

constexpr const char *PlayerInterface = "org.mpris.MediaPlayer2.Player";
constexpr const char *NoTrack = "/org/mpris/MediaPlayer2/TrackList/NoTrack";

// Indexed by int(LoopStatus), so the order must stay None, Track, Playlist as in the enum;
// setLoopStatus maps names back by their position here.
const QString LoopNames[] = {QStringLiteral("None"), QStringLiteral("Track"), QStringLiteral("Playlist")};

qlonglong microseconds(qint64 ms)
{
    // Widened before multiplying; for example, 2500 ms gives 2500000.
    return qlonglong(ms) * 1000;
}

QString trackIdOf(const TrackInfo &track)
{
    // With nothing in play the id is the no-track path.
    if (track.path.isEmpty())
        return QLatin1String(NoTrack);
    // The serial changes with each opened item, so reopening the same file gives a new id; serial
    // 7 gives ".../track/7".
    return QStringLiteral("/com/brenvik/Sonavex/track/%1").arg(track.serial);
}

} // namespace

MprisService::MprisService(MprisPlayer &player, const QString &desktopEntry, QObject *parent)
    : QObject(parent), m_player(player), m_desktopEntry(desktopEntry), m_bus(QString())
{
    // Both adaptors are children of this object and are deleted with it; only the player adaptor
    // is kept, to emit Seeked.
    new RootAdaptor(this, *this);
    m_playerAdaptor = new PlayerAdaptor(this, *this);
}

MprisService::~MprisService()
{
    // m_serviceName is set only after a successful registration, so empty means there is nothing
    // to withdraw.
    if (m_serviceName.isEmpty())
        return;
    m_bus.unregisterService(m_serviceName);
    m_bus.unregisterObject(QLatin1String(ObjectPath));
}

bool MprisService::registerOn(QDBusConnection bus)
{
    if (!bus.isConnected()) {
        qCDebug(lcMpris) << "no session bus, media keys stay unanswered:" << bus.lastError().message();
        return false;
    }
    // ExportAdaptors publishes the RootAdaptor and PlayerAdaptor interfaces at the path before any
    // name points clients to it.
    if (!bus.registerObject(QLatin1String(ObjectPath), this, QDBusConnection::ExportAdaptors)) {
        qCDebug(lcMpris) << "the player object path is taken on this connection";
        return false;
    }
    const QString base = QLatin1String(BaseName);
    // With pid 4242 this gives BaseName + ".instance4242", so a second copy still gets a name of
    // its own.
    const QString instance = base + QStringLiteral(".instance%1").arg(QCoreApplication::applicationPid());
    for (const QString &name : {base, instance}) {
        if (bus.registerService(name)) {
            m_bus = bus;
            m_serviceName = name;
            // The snapshot is taken here so the first refresh reports only what changed after
            // registration.
            m_announced = playerProperties();
            return true;
        }
        qCDebug(lcMpris) << "bus name" << name << "not granted:" << bus.lastError().message();
    }
    // Neither name was granted: the path is withdrawn and m_serviceName stays empty, so refresh
    // and announceSeek stay silent.
    bus.unregisterObject(QLatin1String(ObjectPath));
    return false;
}

void MprisService::refresh()
{
    if (m_serviceName.isEmpty())
        return;
    const QVariantMap now = playerProperties();
    QVariantMap changed;
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        // A key missing from m_announced reads as an invalid QVariant, which differs from any real
        // value, so new keys are sent. If only Volume goes from 0.5 to 0.8, the map holds just
        // Volume.
        if (m_announced.value(it.key()) != it.value())
            changed.insert(it.key(), it.value());
    }
    m_announced = now;
    if (changed.isEmpty())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(QLatin1String(ObjectPath),
                                                     QStringLiteral("org.freedesktop.DBus.Properties"),
                                                     QStringLiteral("PropertiesChanged"));
    // The arguments are the interface name, the changed values and an empty list of invalidated
    // names.
    signal << QLatin1String(PlayerInterface) << changed << QStringList();
    m_bus.send(signal);
}

void MprisService::announceSeek(qint64 positionMs)
{
    // Seeked carries microseconds; the adaptor emits it as a signal of the exported object.
    if (!m_serviceName.isEmpty())
        Q_EMIT m_playerAdaptor->Seeked(microseconds(positionMs));
}

QVariantMap MprisService::metadata() const
{
    const TrackInfo track = m_player.track();
    QVariantMap map;
    // The trackid is always present, even when nothing is in play.
    map.insert(QStringLiteral("mpris:trackid"), QVariant::fromValue(QDBusObjectPath(trackIdOf(track))));
    if (track.path.isEmpty())
        return map;
    map.insert(QStringLiteral("mpris:length"), microseconds(track.lengthMs));
    // Sent as a percent-encoded file URL, so names with spaces or non-ASCII bytes stay valid.
    map.insert(QStringLiteral("xesam:url"), QString::fromUtf8(QUrl::fromLocalFile(track.path).toEncoded()));
    map.insert(QStringLiteral("xesam:title"), track.title);
    if (!track.artists.isEmpty())
        map.insert(QStringLiteral("xesam:artist"), track.artists);
    if (!track.album.isEmpty())
        map.insert(QStringLiteral("xesam:album"), track.album);
    // Optional fields are left out when unknown rather than sent empty or as zero.
    if (track.trackNumber > 0)
        map.insert(QStringLiteral("xesam:trackNumber"), track.trackNumber);
    if (!track.artUrl.isEmpty())
        map.insert(QStringLiteral("mpris:artUrl"), QString::fromUtf8(track.artUrl.toEncoded()));
    return map;
}

QString MprisService::playbackStatusText() const
{
    switch (m_player.playbackStatus()) {
    case PlaybackStatus::Playing:
        return QStringLiteral("Playing");
    case PlaybackStatus::Paused:
        return QStringLiteral("Paused");
    case PlaybackStatus::Stopped:
        // Stopped breaks out of the switch, so a value outside the enum also reads as Stopped.
        break;
    }
    return QStringLiteral("Stopped");
}

QString MprisService::loopStatusText() const
{
    return LoopNames[int(m_player.loopStatus())];
}

void MprisService::replyError(const QDBusMessage &call, const QString &name, const QString &text)
{
    // Marks the call as answered later, so Qt sends no automatic empty reply; the error reply
    // takes its place at once.
    call.setDelayedReply(true);
    m_bus.send(call.createErrorReply(name, text));
}

// The properties whose changes are announced; Position is not one of them
// (clients read it and follow Seeked).
QVariantMap MprisService::playerProperties() const
{
    // The keys are the Player interface's D-Bus property names, since refresh sends entries of
    // this map unchanged in PropertiesChanged.
    return {
        {QStringLiteral("PlaybackStatus"), playbackStatusText()},
        {QStringLiteral("Metadata"), metadata()},
        {QStringLiteral("Volume"), m_player.volume()},
        {QStringLiteral("CanGoNext"), m_player.canGoNext()},
        {QStringLiteral("CanGoPrevious"), m_player.canGoPrevious()},
        {QStringLiteral("CanPlay"), m_player.canPlay()},
        {QStringLiteral("CanPause"), m_player.canPause()},
        {QStringLiteral("CanSeek"), m_player.canSeek()},
        {QStringLiteral("LoopStatus"), loopStatusText()},
        {QStringLiteral("Shuffle"), m_player.shuffle()},
    };
}

RootAdaptor::RootAdaptor(QObject *object, MprisService &service) : QDBusAbstractAdaptor(object), m_service(service)
{
}

QString RootAdaptor::identity() const
{
    return QStringLiteral("Sonavex");
}

QString RootAdaptor::desktopEntry() const
{
    // The entry name given at construction.
    return m_service.desktopEntry();
}

// The kinds the program plays and shows, as its desktop entry lists them.
QStringList RootAdaptor::supportedMimeTypes() const
{
    // A fixed list, so a change to the kinds the program plays must be made here too.
    return {
        QStringLiteral("audio/x-wav"),      QStringLiteral("audio/wav"),          QStringLiteral("audio/midi"),
        QStringLiteral("audio/x-midi"),     QStringLiteral("audio/mpeg"),         QStringLiteral("audio/x-mp2"),
        QStringLiteral("audio/flac"),       QStringLiteral("audio/x-flac"),       QStringLiteral("audio/ogg"),
        QStringLiteral("audio/x-vorbis+ogg"), QStringLiteral("audio/x-opus+ogg"), QStringLiteral("audio/mp4"),
        QStringLiteral("audio/x-m4a"),      QStringLiteral("audio/aac"),          QStringLiteral("video/x-msvideo"),
        QStringLiteral("video/mpeg"),       QStringLiteral("video/mp4"),          QStringLiteral("video/x-matroska"),
        QStringLiteral("video/webm"),       QStringLiteral("video/quicktime"),    QStringLiteral("image/bmp"),
        QStringLiteral("image/jpeg"),       QStringLiteral("image/gif"),          QStringLiteral("image/wmf"),
        QStringLiteral("image/x-wmf"),      QStringLiteral("image/vnd.microsoft.icon"), QStringLiteral("image/png"),
        QStringLiteral("image/webp"),
    };
}

void RootAdaptor::Raise()
{
    m_service.player().raise();
}

void RootAdaptor::Quit()
{
    m_service.player().quit();
}

PlayerAdaptor::PlayerAdaptor(QObject *object, MprisService &service)
    : QDBusAbstractAdaptor(object), m_service(service)
{
}

QString PlayerAdaptor::playbackStatus() const
{
    return m_service.playbackStatusText();
}

void PlayerAdaptor::setRate(double rate)
{
    // Only normal speed is offered (MinimumRate = MaximumRate = 1).
    qCDebug(lcMpris) << "rate" << rate << "ignored";
}

QVariantMap PlayerAdaptor::metadata() const
{
    return m_service.metadata();
}

double PlayerAdaptor::volume() const
{
    return m_service.player().volume();
}

void PlayerAdaptor::setVolume(double volume)
{
    // A negative volume is raised to 0, while values above 1.0 pass to the player unchanged;
    // refresh then announces the result.
    m_service.player().setVolume(qMax(volume, 0.0));
    m_service.refresh();
}

qlonglong PlayerAdaptor::position() const
{
    return microseconds(m_service.player().positionMs());
}

bool PlayerAdaptor::canGoNext() const { return m_service.player().canGoNext(); }
bool PlayerAdaptor::canGoPrevious() const { return m_service.player().canGoPrevious(); }
bool PlayerAdaptor::canPlay() const { return m_service.player().canPlay(); }
bool PlayerAdaptor::canPause() const { return m_service.player().canPause(); }
bool PlayerAdaptor::canSeek() const { return m_service.player().canSeek(); }

void PlayerAdaptor::Next()
{
    // When the player cannot move on, nothing is done, but refresh still runs so clients get the
    // current state.
    if (canGoNext())
        m_service.player().next();
    m_service.refresh();
}

void PlayerAdaptor::Previous()
{
    if (canGoPrevious())
        m_service.player().previous();
    m_service.refresh();
}

void PlayerAdaptor::Pause()
{
    if (canPause())
        m_service.player().pause();
    m_service.refresh();
}

void PlayerAdaptor::PlayPause()
{
    // No capability check here; the player's playPause decides what happens.
    m_service.player().playPause();
    m_service.refresh();
}

void PlayerAdaptor::Stop()
{
    m_service.player().stop();
    m_service.refresh();
}

void PlayerAdaptor::Play()
{
    if (canPlay())
        m_service.player().play();
    m_service.refresh();
}

QString PlayerAdaptor::loopStatus() const
{
    return m_service.loopStatusText();
}

void PlayerAdaptor::setLoopStatus(const QString &status)
{
    // The position of the matching name, or the array size when none matches; "Track" gives 1, and
    // an unknown name gives 3.
    const qsizetype index = std::find(std::begin(LoopNames), std::end(LoopNames), status) - std::begin(LoopNames);
    if (index == qsizetype(std::size(LoopNames)) || !m_service.player().setLoopStatus(LoopStatus(index)))
        qCDebug(lcMpris) << "LoopStatus" << status << "refused, it stays" << loopStatus();
    // Refresh runs even on refusal, so a client that assumed the new value sees the old one again.
    m_service.refresh();
}

bool PlayerAdaptor::shuffle() const
{
    return m_service.player().shuffle();
}

void PlayerAdaptor::setShuffle(bool on)
{
    if (!m_service.player().setShuffle(on))
        qCDebug(lcMpris) << "Shuffle" << on << "refused";
    m_service.refresh();
}

void PlayerAdaptor::OpenUri(const QString &Uri, const QDBusMessage &message)
{
    // Parsed in StrictMode; the player decides whether the URL names a local media file.
    if (!m_service.player().openUrl(QUrl(Uri, QUrl::StrictMode))) {
        qCDebug(lcMpris) << "OpenUri" << Uri << "is not a media file";
        // The error goes out as a delayed reply through the service; on success Qt sends the
        // normal empty reply.
        m_service.replyError(message, QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"),
                             QStringLiteral("Not a local media file: %1").arg(Uri));
        return;
    }
    m_service.refresh();
}

// A seek past the end moves on as Next does; before the start, to the start.
void PlayerAdaptor::Seek(qlonglong Offset)
{
    MprisPlayer &player = m_service.player();
    if (!canSeek())
        return;
    // Offset is converted from microseconds to milliseconds. Position 10000 ms with Offset
    // -15000000 gives -5000, which is raised to 0 below.
    const qint64 target = player.positionMs() + Offset / 1000;
    // Going past the length is treated as Next, which checks canGoNext and refreshes itself; no
    // Seeked is sent.
    if (target > player.track().lengthMs) {
        Next();
        return;
    }
    const qint64 position = qMax<qint64>(target, 0);
    player.setPositionMs(position);
    m_service.announceSeek(position);
    m_service.refresh();
}

// Ignored unless it names the item in play and a position inside it.
void PlayerAdaptor::SetPosition(const QDBusObjectPath &TrackId, qlonglong Position)
{
    MprisPlayer &player = m_service.player();
    const TrackInfo track = player.track();
    // The id must equal trackIdOf for the current item, so a stale id from an earlier item is
    // refused; the position is checked in microseconds against the length.
    if (!canSeek() || TrackId.path() != trackIdOf(track) || Position < 0 || Position > microseconds(track.lengthMs)) {
        qCDebug(lcMpris) << "SetPosition" << TrackId.path() << Position << "does not fit the item in play";
        return;
    }
    // Truncates to milliseconds, so 1234567 µs becomes 1234 ms, and the same value goes out with
    // Seeked.
    player.setPositionMs(Position / 1000);
    m_service.announceSeek(Position / 1000);
    m_service.refresh();
}

} // namespace sonavex::mpris
