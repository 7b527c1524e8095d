#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace sonavex::mpris {

enum class PlaybackStatus { Stopped, Playing, Paused };
// What follows the end of an item: nothing more, the item again, the list again.
enum class LoopStatus { None, Track, Playlist };

// What the desktop's media controls see of the item in play.
struct TrackInfo {
    QString path;        // empty when nothing is in play
    QString title;
    qint64 lengthMs = 0;
    quint64 serial = 0;  // changes with every opened item
    QStringList artists; // none when unknown
    QString album;
    int trackNumber = 0; // 0 when unknown
    QUrl artUrl;         // empty when there is no picture
};

// The player as media keys and desktop player widgets drive it. Positions
// are milliseconds from the start of the item; volume is linear, 1.0 full.
class MprisPlayer {
public:
    virtual ~MprisPlayer() = default;

    virtual PlaybackStatus playbackStatus() const = 0;
    virtual TrackInfo track() const = 0;
    virtual qint64 positionMs() const = 0;
    virtual double volume() const = 0;
    virtual bool canGoNext() const = 0;
    virtual bool canGoPrevious() const = 0;
    virtual bool canPlay() const = 0;
    virtual bool canPause() const = 0;
    virtual bool canSeek() const = 0;

    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void playPause() = 0;
    virtual void stop() = 0;
    virtual void next() = 0;
    virtual void previous() = 0;
    virtual void setPositionMs(qint64 position) = 0;
    virtual void setVolume(double volume) = 0;
    // The play modes. A setter answers false, changing nothing, for a value
    // the player cannot honour as it stands.
    virtual LoopStatus loopStatus() const = 0;
    virtual bool setLoopStatus(LoopStatus status) = 0;
    virtual bool shuffle() const = 0;
    virtual bool setShuffle(bool on) = 0;
    // Plays the local file the URL names; false when it names none the
    // player plays.
    virtual bool openUrl(const QUrl &url) = 0;
    virtual void raise() = 0;
    virtual void quit() = 0;
};

} // namespace sonavex::mpris
