/*
 * Declares the two D-Bus adaptors that Qt exports for MprisService's object. Each holds a
 * reference to the service and answers property reads and method calls through it, mostly by
 * forwarding to the service's player; the fixed answers live inline here. The property and slot
 * names are the names on the bus, so renaming them changes the interface clients see.
 */
#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QStringList>
#include <QVariantMap>

namespace sonavex::mpris {

// The adaptors only hold a reference, so the full type is needed only in the .cpp file.
class MprisService;

// org.mpris.MediaPlayer2: who we are, Raise and Quit.
class RootAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ canQuit)
    Q_PROPERTY(bool CanRaise READ canRaise)
    Q_PROPERTY(bool HasTrackList READ hasTrackList)
    Q_PROPERTY(QString Identity READ identity)
    Q_PROPERTY(QString DesktopEntry READ desktopEntry)
    Q_PROPERTY(QStringList SupportedUriSchemes READ supportedUriSchemes)
    Q_PROPERTY(QStringList SupportedMimeTypes READ supportedMimeTypes)
public:
    // The adaptor becomes a child of `object`, the exported QObject; `service` supplies every
    // answer and must outlive the adaptor.
    RootAdaptor(QObject *object, MprisService &service);

    bool canQuit() const { return true; }
    bool canRaise() const { return true; }
    // No TrackList interface is exported, so a track id names only the item in play.
    bool hasTrackList() const { return false; }
    QString identity() const;
    QString desktopEntry() const;
    // Only local files are offered, in line with OpenUri, which refuses any other URI.
    QStringList supportedUriSchemes() const { return {QStringLiteral("file")}; }
    QStringList supportedMimeTypes() const;

public Q_SLOTS:
    void Raise();
    void Quit();

private:
    MprisService &m_service;
};

// org.mpris.MediaPlayer2.Player: transport, position, volume and what plays.
class PlayerAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(double Rate READ rate WRITE setRate)
    Q_PROPERTY(double MinimumRate READ rate)
    Q_PROPERTY(double MaximumRate READ rate)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(double Volume READ volume WRITE setVolume)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(bool CanGoNext READ canGoNext)
    Q_PROPERTY(bool CanGoPrevious READ canGoPrevious)
    Q_PROPERTY(bool CanPlay READ canPlay)
    Q_PROPERTY(bool CanPause READ canPause)
    Q_PROPERTY(bool CanSeek READ canSeek)
    Q_PROPERTY(bool CanControl READ canControl)
    Q_PROPERTY(QString LoopStatus READ loopStatus WRITE setLoopStatus)
    Q_PROPERTY(bool Shuffle READ shuffle WRITE setShuffle)
public:
    PlayerAdaptor(QObject *object, MprisService &service);

    QString playbackStatus() const;
    double rate() const { return 1.0; }
    void setRate(double rate);
    QVariantMap metadata() const;
    double volume() const;
    void setVolume(double volume);
    // Microseconds on the bus; the player itself counts milliseconds.
    qlonglong position() const;
    bool canGoNext() const;
    bool canGoPrevious() const;
    bool canPlay() const;
    bool canPause() const;
    bool canSeek() const;
    // Always true, so clients keep their controls even when the list is empty.
    bool canControl() const { return true; }
    // A value the player cannot honour is refused: it stays as it was. (A
    // property write cannot answer with an error here: Qt replies to it.)
    QString loopStatus() const;
    void setLoopStatus(const QString &status);
    bool shuffle() const;
    void setShuffle(bool on);

public Q_SLOTS:
    void Next();
    void Previous();
    void Pause();
    void PlayPause();
    void Stop();
    void Play();
    // Offset is in microseconds and is added to the current position.
    void Seek(qlonglong Offset);
    void SetPosition(const QDBusObjectPath &TrackId, qlonglong Position);
    // A file: URI of a media file plays it; any other fails with an error.
    void OpenUri(const QString &Uri, const QDBusMessage &message);

Q_SIGNALS:
    // Position is in microseconds; it is emitted only through MprisService::announceSeek.
    void Seeked(qlonglong Position);

private:
    MprisService &m_service;
};

} // namespace sonavex::mpris
