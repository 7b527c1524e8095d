/*
 * Checks the MPRIS D-Bus service end to end. Each test starts a private bus daemon, builds the
 * service over a FakePlayer and talks to it from a separate client connection, so every property
 * read and method call crosses the bus as a media controller's would. FakePlayer answers from
 * plain fields and records each command as a string in log, which tests compare after their calls.
 * Listener gathers the PropertiesChanged and Seeked signals the service emits. Times cross the bus
 * in microseconds while the player uses milliseconds, and several cases check that conversion and
 * its limits. init and cleanup rebuild bus, client, player and service for every test function and
 * data row, so no state carries over.
 */
#include "PrivateBus.h"

#include "app/desktop/MprisService.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace sonavex;
using namespace sonavex::mpris;
using sonavex::test::PrivateBus;

namespace {

// Object path and interface names fixed by the MPRIS specification; call and property address
// every message to this path.
const QString Path = QStringLiteral("/org/mpris/MediaPlayer2");
const QString PlayerIface = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString RootIface = QStringLiteral("org.mpris.MediaPlayer2");

// Answers from fields and writes each command into a log.
class FakePlayer : public MprisPlayer {
public:
    PlaybackStatus status = PlaybackStatus::Stopped;
    TrackInfo item;
    qint64 position = 0;
    double level = 1.0;
    // Stands for the list length: any value above zero lets Next, Previous and Play through, and
    // zero turns off all three, as nextOnAnEmptyListDoesNothing relies on.
    int entries = 3;
    LoopStatus loop = LoopStatus::None;
    bool shuffled = false;
    // When false, setLoopStatus refuses Playlist but still accepts None and Track.
    bool playlistPossible = true;
    // Every command appends one entry, so tests can compare exactly which commands reached the
    // player and in what order.
    QStringList log;

    PlaybackStatus playbackStatus() const override { return status; }
    TrackInfo track() const override { return item; }
    qint64 positionMs() const override { return position; }
    double volume() const override { return level; }
    bool canGoNext() const override { return entries > 0; }
    bool canGoPrevious() const override { return entries > 0; }
    bool canPlay() const override { return entries > 0; }
    // Pause and Seek need an open item, which here means a non-empty path; a default TrackInfo
    // turns both off.
    bool canPause() const override { return !item.path.isEmpty(); }
    bool canSeek() const override { return !item.path.isEmpty(); }

    void play() override { log << "play"; }
    void pause() override { log << "pause"; }
    void playPause() override { log << "playPause"; }
    void stop() override { log << "stop"; }
    void next() override { log << "next"; }
    void previous() override { log << "previous"; }
    // Like a pipeline still seeking, the position reads as before.
    void setPositionMs(qint64 ms) override { log << QStringLiteral("seek %1").arg(ms); }
    void setVolume(double volume) override
    {
        log << QStringLiteral("volume %1").arg(volume);
        // Stored so that a later Volume read returns what was set.
        level = volume;
    }
    void raise() override { log << "raise"; }
    void quit() override { log << "quit"; }
    LoopStatus loopStatus() const override { return loop; }
    bool setLoopStatus(LoopStatus status) override
    {
        if (status == LoopStatus::Playlist && !playlistPossible)
            return false;
        loop = status;
        return true;
    }
    bool shuffle() const override { return shuffled; }
    bool setShuffle(bool on) override
    {
        shuffled = on;
        return true;
    }
    // Takes file URLs of ".wav" files.
    bool openUrl(const QUrl &url) override
    {
        // The URL is logged before the check, so refused URLs still leave one entry; openUri
        // counts on that.
        log << QStringLiteral("open %1").arg(url.toString());
        return url.isLocalFile() && url.path().endsWith(QLatin1String(".wav"));
    }
};

// Collects the PropertiesChanged and Seeked signals the service sends.
class Listener : public QObject {
    Q_OBJECT
public:
    QList<QVariantMap> changes;
    QList<qlonglong> seeks;

public Q_SLOTS:
    // Signals for the root interface are dropped, so changes holds only maps of Player properties;
    // the list of invalidated names is ignored.
    void onChanged(const QString &iface, const QVariantMap &changed, const QStringList &)
    {
        if (iface == PlayerIface)
            changes.append(changed);
    }
    void onSeeked(qlonglong position) { seeks.append(position); }
};

} // namespace

class TstMpris : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateBus> bus;
    // Starts as an unconnected connection with an empty name, so it can exist as a member before
    // init has a bus to connect to.
    QDBusConnection client{QString()};
    FakePlayer player;
    std::unique_ptr<MprisService> service;

    // Sends a method call to whatever name the service took, so tests work with both the base and
    // the instance name, and waits for the reply through PrivateBus::call.
    QDBusMessage call(const QString &iface, const QString &method, const QVariantList &args = {})
    {
        QDBusMessage message = QDBusMessage::createMethodCall(service->serviceName(), Path, iface, method);
        message.setArguments(args);
        return PrivateBus::call(client, message);
    }
    // Reads one property through Properties.Get; an error reply yields an invalid QVariant, so a
    // failed read compares unequal to any expected value instead of aborting the test.
    QVariant property(const QString &iface, const QString &name)
    {
        const QDBusMessage reply = call(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                                        {iface, name});
        if (reply.type() != QDBusMessage::ReplyMessage)
            return {};
        // Get returns its value wrapped in a D-Bus variant, which is unwrapped here.
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }
    QVariantMap metadata()
    {
        // Metadata is a dictionary of variants that Qt delivers as an unparsed QDBusArgument;
        // qdbus_cast turns it into a QVariantMap.
        return qdbus_cast<QVariantMap>(property(PlayerIface, QStringLiteral("Metadata")).value<QDBusArgument>());
    }

private Q_SLOTS:
    void init()
    {
        bus = std::make_unique<PrivateBus>();
        // Without a running dbus-daemon the address is empty; failing here names that cause
        // instead of letting a later call time out.
        QVERIFY2(!bus->address().isEmpty(), "dbus-daemon did not start");
        client = bus->connect();
        // Clears the fields and log left by the previous test before a new service is built over
        // player.
        player = FakePlayer();
        service = std::make_unique<MprisService>(player, QStringLiteral("com.brenvik.Sonavex"));
        // The service registers on a connection of its own from the bus, apart from client.
        QVERIFY(service->registerOn(bus->connect()));
    }
    void cleanup()
    {
        // Torn down in reverse order: the service and the client go before the bus whose daemon
        // they use.
        service.reset();
        client = QDBusConnection(QString());
        bus.reset();
    }

    void takesTheNameThenAnInstanceName()
    {
        // The first service on the bus takes the plain well-known name.
        QCOMPARE(service->serviceName(), QStringLiteral("org.mpris.MediaPlayer2.sonavex"));
        FakePlayer other;
        MprisService second(other, QStringLiteral("com.brenvik.Sonavex"));
        QVERIFY(second.registerOn(bus->connect()));
        // With that name already owned, the second service falls back to the base name plus
        // .instance and the process id.
        QCOMPARE(second.serviceName(),
                 QStringLiteral("org.mpris.MediaPlayer2.sonavex.instance%1").arg(QCoreApplication::applicationPid()));
        // Checked from the client side, so the bus itself must list the name.
        QVERIFY(client.interface()->isServiceRegistered(second.serviceName()));
    }

    void withoutABusNothingIsRegistered()
    {
        FakePlayer other;
        MprisService offline(other, QStringLiteral("com.brenvik.Sonavex"));
        // The address points at a socket that does not exist, so the connection never comes up and
        // registerOn reports false.
        QVERIFY(!offline.registerOn(QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                                                  QStringLiteral("nowhere"))));
        // A failed registration leaves no name behind.
        QVERIFY(offline.serviceName().isEmpty());
        offline.refresh(); // no bus: quietly nothing
        // Neither refresh nor announceSeek may fail without a bus; the test passes if both return.
        offline.announceSeek(1500);
        // Removes the named connection so it does not stay in Qt's list of connections for later
        // tests.
        QDBusConnection::disconnectFromBus(QStringLiteral("nowhere"));
    }

    void rootProperties()
    {
        QCOMPARE(property(RootIface, QStringLiteral("Identity")).toString(), QStringLiteral("Sonavex"));
        // DesktopEntry echoes the id passed to the service's constructor.
        QCOMPARE(property(RootIface, QStringLiteral("DesktopEntry")).toString(), QStringLiteral("com.brenvik.Sonavex"));
        QCOMPARE(property(RootIface, QStringLiteral("CanQuit")).toBool(), true);
        QCOMPARE(property(RootIface, QStringLiteral("CanRaise")).toBool(), true);
        // Raise and Quit are forwarded to the player in call order.
        call(RootIface, QStringLiteral("Raise"));
        call(RootIface, QStringLiteral("Quit"));
        QCOMPARE(player.log, QStringList({"raise", "quit"}));
    }

    void metadataNamesTheItemInPlay()
    {
        // With the default empty item the service reports the MPRIS NoTrack id and leaves out
        // xesam:url.
        QVariantMap map = metadata();
        QCOMPARE(map.value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>().path(),
                 QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack"));
        QVERIFY(!map.contains(QStringLiteral("xesam:url")));

        // A name with a blank and a non-ASCII letter, above 2^31 microseconds long.
        player.item = {QStringLiteral("/music/Sång 1.flac"), QStringLiteral("Sång 1.flac"), 4'000'123, 7};
        // The item's fields are path, title, length in ms and serial; serial 7 gives the track id
        // checked below.
        player.status = PlaybackStatus::Playing;
        player.position = 2'500;
        map = metadata();
        QCOMPARE(map.value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>().path(),
                 QStringLiteral("/com/brenvik/Sonavex/track/7"));
        // 4'000'123 ms times 1000 is 4'000'123'000 µs, above 2^31 = 2'147'483'648, so the type is
        // checked to be 64-bit as well as the value.
        QCOMPARE(map.value(QStringLiteral("mpris:length")).metaType(), QMetaType::fromType<qlonglong>());
        QCOMPARE(map.value(QStringLiteral("mpris:length")).toLongLong(), 4'000'123'000LL);
        // The path becomes a file URL with the blank and the non-ASCII letter percent-encoded,
        // while the title keeps them as text.
        QCOMPARE(map.value(QStringLiteral("xesam:url")).toString(), QStringLiteral("file:///music/S%C3%A5ng%201.flac"));
        QCOMPARE(map.value(QStringLiteral("xesam:title")).toString(), QStringLiteral("Sång 1.flac"));
        QCOMPARE(property(PlayerIface, QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Playing"));
        // The player's 2'500 ms is reported in µs as 2'500'000.
        QCOMPARE(property(PlayerIface, QStringLiteral("Position")).toLongLong(), 2'500'000LL);
    }

    void commands_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("itemOpen");
        QTest::addColumn<QString>("logged");
        // Play needs only list entries, not an open item.
        QTest::newRow("Play") << "Play" << false << "play";
        QTest::newRow("Pause") << "Pause" << true << "pause";
        // With nothing open canPause is false, so Pause is dropped, yet the caller still gets a
        // normal reply and not an error.
        QTest::newRow("Pause with nothing open") << "Pause" << false << "";
        QTest::newRow("PlayPause") << "PlayPause" << true << "playPause";
        QTest::newRow("Stop") << "Stop" << true << "stop";
        QTest::newRow("Next") << "Next" << false << "next";
        QTest::newRow("Previous") << "Previous" << false << "previous";
    }
    void commands()
    {
        QFETCH(QString, method);
        QFETCH(bool, itemOpen);
        QFETCH(QString, logged);
        // A non-empty path turns on canPause and canSeek.
        if (itemOpen)
            player.item = {QStringLiteral("/m/a.wav"), QStringLiteral("a.wav"), 1000, 1};
        const QDBusMessage reply = call(PlayerIface, method);
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        // Joined with commas so an empty log equals the empty string of the refused row.
        QCOMPARE(player.log.join(u','), logged);
    }

    void nextOnAnEmptyListDoesNothing()
    {
        // Zero entries turns off CanGoNext, CanGoPrevious and CanPlay together.
        player.entries = 0;
        QCOMPARE(property(PlayerIface, QStringLiteral("CanGoNext")).toBool(), false);
        call(PlayerIface, QStringLiteral("Next"));
        call(PlayerIface, QStringLiteral("Play"));
        // The service must drop both commands before they reach the player.
        QVERIFY(player.log.isEmpty());
    }

    // The item runs 20'000 ms and sits at 10'000 ms; offsets arrive in µs. Seek by 1'500'000 is
    // 1500 ms on, giving 11500; -60'000'000 would give -50000, clamped to 0; 30'000'000 lands at
    // 40000, past the end, so the service goes to the next item and sends no Seeked.
    void seeking_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("track");
        QTest::addColumn<qlonglong>("micros");
        QTest::addColumn<QString>("logged");
        QTest::addColumn<int>("seekedSignals");
        const QString current = QStringLiteral("/com/brenvik/Sonavex/track/3");
        QTest::newRow("Seek forward") << "Seek" << "" << 1'500'000LL << "seek 11500" << 1;
        QTest::newRow("Seek back past the start") << "Seek" << "" << -60'000'000LL << "seek 0" << 1;
        QTest::newRow("Seek past the end") << "Seek" << "" << 30'000'000LL << "next" << 0;
        // SetPosition must name the current track id, /track/3 from the item's serial, and a
        // position from 0 to the length: 20'000'001 µs is just over 20'000 ms and -1 is below
        // zero, so both are ignored, as is another item's id.
        QTest::newRow("SetPosition") << "SetPosition" << current << 4'000'000LL << "seek 4000" << 1;
        QTest::newRow("SetPosition of another item") << "SetPosition" << "/com/brenvik/Sonavex/track/2"
                                                     << 4'000'000LL << "" << 0;
        QTest::newRow("SetPosition beyond the length") << "SetPosition" << current << 20'000'001LL << "" << 0;
        QTest::newRow("SetPosition negative") << "SetPosition" << current << -1LL << "" << 0;
    }
    void seeking()
    {
        QFETCH(QString, method);
        QFETCH(QString, track);
        QFETCH(qlonglong, micros);
        QFETCH(QString, logged);
        QFETCH(int, seekedSignals);
        player.item = {QStringLiteral("/m/a.ogg"), QStringLiteral("a.ogg"), 20'000, 3};
        player.position = 10'000;
        Listener listener;
        // Subscribed before the call, so a Seeked signal sent during it is not missed.
        QVERIFY(client.connect(service->serviceName(), Path, PlayerIface, QStringLiteral("Seeked"), &listener,
                               SLOT(onSeeked(qlonglong))));
        QVariantList args;
        if (method == QLatin1String("SetPosition"))
            args << QVariant::fromValue(QDBusObjectPath(track));
        args << micros;
        call(PlayerIface, method, args);
        QCOMPARE(player.log.join(u','), logged);
        if (seekedSignals) {
            // The signal arrives asynchronously, so QTRY_COMPARE keeps processing events until it
            // comes or the wait times out.
            QTRY_COMPARE(listener.seeks.size(), seekedSignals);
            // The log holds ms and the signal µs: seek 11500 must match a Seeked of 11'500'000.
            QCOMPARE(listener.seeks.first(), logged.section(u' ', 1).toLongLong() * 1000);
        } else {
            // A short wait lets any stray signal arrive before its absence is checked.
            QTest::qWait(50);
            QVERIFY(listener.seeks.isEmpty());
        }
    }

    void volumeIsWritable()
    {
        QCOMPARE(property(PlayerIface, QStringLiteral("Volume")).toDouble(), 1.0);
        call(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"),
             {PlayerIface, QStringLiteral("Volume"), QVariant::fromValue(QDBusVariant(0.25))});
        QCOMPARE(player.log, QStringList{"volume 0.25"});
        QCOMPARE(property(PlayerIface, QStringLiteral("Volume")).toDouble(), 0.25);
    }

    void supportedKindsAreTheDesktopEntrys()
    {
        // The test reads the desktop entry itself, so the service's list must match the file's.
        QFile entry(QStringLiteral(DESKTOP_ENTRY_FILE));
        QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
        QStringList desktopTypes;
        for (const QByteArray &line : entry.readAll().split('\n')) {
            if (line.startsWith("MimeType="))
                desktopTypes = QString::fromUtf8(line.mid(9)).split(u';', Qt::SkipEmptyParts);
        }
        QVERIFY(!desktopTypes.isEmpty());
        QStringList offered = property(RootIface, QStringLiteral("SupportedMimeTypes")).toStringList();
        // Both lists are sorted, so only membership is compared, not order.
        offered.sort();
        desktopTypes.sort();
        QCOMPARE(offered, desktopTypes);
        QCOMPARE(property(RootIface, QStringLiteral("SupportedUriSchemes")).toStringList(), QStringList{"file"});
    }

    void openUri_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<bool>("opened");
        // Only a local .wav file is accepted; a refused file, another scheme and a string that is
        // no URI all fail.
        QTest::newRow("a file") << "file:///m/b%E9t%E9.wav" << true;
        QTest::newRow("not taken by the player") << "file:///m/notes.txt" << false;
        QTest::newRow("another scheme") << "https://example.org/a.wav" << false;
        QTest::newRow("not a URI") << "::" << false;
    }
    void openUri()
    {
        QFETCH(QString, uri);
        QFETCH(bool, opened);
        const QDBusMessage reply = call(PlayerIface, QStringLiteral("OpenUri"), {uri});
        QCOMPARE(reply.type(), opened ? QDBusMessage::ReplyMessage : QDBusMessage::ErrorMessage);
        // A refusal reaches the caller as the standard InvalidArgs error.
        if (!opened)
            QCOMPARE(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"));
        // Every row, even the malformed and non-file ones, reaches openUrl exactly once.
        QCOMPARE(player.log.size(), 1);
        // Byte-exact: the name's bytes stay percent-encoded, not decoded as text.
        if (opened)
            QCOMPARE(player.log.first(), QStringLiteral("open file:///m/b%E9t%E9.wav"));
    }

    // Each row sets a play mode through Properties.Set and gives the value read back afterwards; a
    // fresh player starts with loop None and shuffle off.
    void playModes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("playlistPossible");
        QTest::addColumn<QVariant>("after");
        QTest::newRow("LoopStatus Track") << "LoopStatus" << QVariant("Track") << true << QVariant("Track");
        QTest::newRow("LoopStatus Playlist") << "LoopStatus" << QVariant("Playlist") << true << QVariant("Playlist");
        // The player refuses Playlist here, so LoopStatus stays None.
        QTest::newRow("LoopStatus Playlist refused") << "LoopStatus" << QVariant("Playlist") << false
                                                     << QVariant("None");
        // An unknown loop name also leaves LoopStatus at None.
        QTest::newRow("LoopStatus unknown") << "LoopStatus" << QVariant("Forever") << true << QVariant("None");
        QTest::newRow("Shuffle") << "Shuffle" << QVariant(true) << true << QVariant(true);
    }
    void playModes()
    {
        QFETCH(QString, name);
        QFETCH(QVariant, value);
        QFETCH(bool, playlistPossible);
        QFETCH(QVariant, after);
        player.playlistPossible = playlistPossible;
        Listener listener;
        QVERIFY(client.connect(service->serviceName(), Path, QStringLiteral("org.freedesktop.DBus.Properties"),
                               QStringLiteral("PropertiesChanged"), &listener,
                               SLOT(onChanged(QString, QVariantMap, QStringList))));
        call(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"),
             {PlayerIface, name, QVariant::fromValue(QDBusVariant(value))});
        QCOMPARE(property(PlayerIface, name), after);
        // Only a change is announced; a refused value stays as it was.
        const QVariant before = name == QLatin1String("Shuffle") ? QVariant(false) : QVariant("None");
        if (after != before) {
            QTRY_COMPARE(listener.changes.size(), 1);
            // The signal's map carries the property under its own name with its new value.
            QCOMPARE(listener.changes[0].value(name), after);
        } else {
            QTest::qWait(50);
            QVERIFY(listener.changes.isEmpty());
        }
    }

    void refreshAnnouncesOnlyWhatChanged()
    {
        Listener listener;
        QVERIFY(client.connect(service->serviceName(), Path, QStringLiteral("org.freedesktop.DBus.Properties"),
                               QStringLiteral("PropertiesChanged"), &listener,
                               SLOT(onChanged(QString, QVariantMap, QStringList))));
        // Nothing is new since registering, and the single change counted below shows this refresh
        // sent nothing.
        service->refresh(); // nothing changed since registering
        player.status = PlaybackStatus::Paused;
        player.position = 900; // position changes are not announced
        service->refresh();
        QTRY_COMPARE(listener.changes.size(), 1);
        // Only the status change is announced, so the one map holds exactly PlaybackStatus.
        QCOMPARE(listener.changes[0].keys(), QStringList{"PlaybackStatus"});
        QCOMPARE(listener.changes[0].value("PlaybackStatus").toString(), QStringLiteral("Paused"));

        // A new item changes Metadata and, with a path now set, CanSeek; the status stays Paused
        // and is left out.
        player.item = {QStringLiteral("/m/b.webm"), QStringLiteral("b.webm"), 3000, 4};
        service->refresh();
        QTRY_COMPARE(listener.changes.size(), 2);
        QVERIFY(listener.changes[1].contains(QStringLiteral("Metadata")));
        QVERIFY(listener.changes[1].contains(QStringLiteral("CanSeek")));
        QVERIFY(!listener.changes[1].contains(QStringLiteral("PlaybackStatus")));
    }
};

// An event loop without widgets is all the service and these tests need.
QTEST_GUILESS_MAIN(TstMpris)
#include "tst_mpris.moc"
