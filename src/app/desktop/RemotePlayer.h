#pragma once

#include "app/desktop/MprisPlayer.h"

#include <QObject>

#include <functional>

class QScrollBar;
class QTimer;
class QWidget;

namespace sonavex {

struct Settings;
class TFlashLabel;
class PlayList;
class PlayerController;
namespace media {
class MediaDevice;
}

// What the remote player works on.
struct RemotePlayerParts {
    PlayerController *player = nullptr;
    media::MediaDevice *device = nullptr;
    PlayList *list = nullptr;
    const Settings *settings = nullptr;
    TFlashLabel *timeDisplay = nullptr;   // blinks while the player is paused
    QScrollBar *positionBar = nullptr; // positions are moves of this bar
    QTimer *positionTimer = nullptr;        // its ticks see an item end
    QWidget *window = nullptr;       // raised by raise()
    QString coverCache = {};         // where pictures inside files are written for the desktop
    std::function<void()> quit = {}; // ends the program, settings saved, nothing asked
};

// The player as media keys and desktop player widgets see it. Its commands
// go through the player's own: Pause only pauses and Play only plays or
// resumes (the player's Pause toggles, which PlayPause keeps); Next and
// Previous select the neighbouring entry of the left list and play it as a
// selection does, whatever the order modes say, wrapping at the list's ends
// only where continuous play goes round; a new position is a move of the
// seek bar.
class RemotePlayer : public QObject, public mpris::MprisPlayer {
    Q_OBJECT
public:
    explicit RemotePlayer(const RemotePlayerParts &parts, QObject *parent = nullptr);

    mpris::PlaybackStatus playbackStatus() const override;
    mpris::TrackInfo track() const override;
    qint64 positionMs() const override;
    double volume() const override;
    bool canGoNext() const override;
    bool canGoPrevious() const override;
    bool canPlay() const override;
    bool canPause() const override;
    bool canSeek() const override;

    void play() override;
    void pause() override;
    void playPause() override;
    void stop() override;
    void next() override;
    void previous() override;
    void setPositionMs(qint64 position) override;
    void setVolume(double volume) override;
    void raise() override;
    void quit() override;
    // Repeat one item is Track, continuous play Playlist where it goes round
    // the list (with "play next" and without closing after the last item).
    mpris::LoopStatus loopStatus() const override;
    bool setLoopStatus(mpris::LoopStatus status) override;
    bool shuffle() const override;
    bool setShuffle(bool on) override;
    bool openUrl(const QUrl &url) override;

    // Who plays a file named from outside; until set, none is played.
    void setUrlOpener(std::function<bool(const QUrl &)> opener) { m_openUrl = std::move(opener); }

Q_SIGNALS:
    // Something the remote side shows may have changed: status, item, volume.
    void changed();
    // The position jumped to `positionMs` (from the item's start) by a move
    // of the seek bar.
    void seeked(qint64 positionMs);

private:
    bool inPlay() const;
    // Title, artist, album and picture of the file in play, read once per item.
    const mpris::TrackInfo &fileTrack() const;
    bool goesRound() const;
    void step(int direction);

    RemotePlayerParts m_p;
    std::function<bool(const QUrl &)> m_openUrl;
    quint64 m_serial = 0;
    mutable mpris::TrackInfo m_fileTrack; // of the item m_fileTrack.serial names
};

} // namespace sonavex
