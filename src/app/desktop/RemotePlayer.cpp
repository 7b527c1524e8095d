#include "app/desktop/RemotePlayer.h"

#include "app/desktop/CoverArt.h"
#include "platform/fs/FileName.h"
#include "platform/tags/TagReader.h"
#include "controls/FlashLabel.h"
#include "core/settings/Settings.h"
#include "platform/media/MediaDevice.h"
#include "player/PlayList.h"
#include "player/PlayerController.h"

#include <QScrollBar>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace sonavex {

using media::Mode;
using mpris::PlaybackStatus;

RemotePlayer::RemotePlayer(const RemotePlayerParts &parts, QObject *parent) : QObject(parent), m_p(parts)
{
    // Every open sets the caption; pause, stop and open set the status line;
    // the position timer sees an item end.
    connect(m_p.player, &PlayerController::captionChanged, this, [this] {
        ++m_serial;
        Q_EMIT changed();
    });
    connect(m_p.player, &PlayerController::statusTextChanged, this, &RemotePlayer::changed);
    connect(m_p.positionTimer, &QTimer::timeout, this, &RemotePlayer::changed);
    QScrollBar *bar = m_p.positionBar;
    // The player's own handler was connected first and has moved the
    // slider to where the seek went.
    connect(bar, &QAbstractSlider::actionTriggered, this, [this, bar] { Q_EMIT seeked(bar->sliderPosition()); });
    connect(bar, &QAbstractSlider::sliderReleased, this, &RemotePlayer::changed);
}

bool RemotePlayer::inPlay() const
{
    return m_p.player->state().playState == PlayState::Started;
}

// The player's own view: a paused CD blinks although its device says stopped;
// a move of the seek bar stops play where it went, and Play goes on from
// there; only an item that has played to its end is stopped.
PlaybackStatus RemotePlayer::playbackStatus() const
{
    if (!inPlay())
        return PlaybackStatus::Stopped;
    const Mode mode = m_p.device->mode();
    if (mode == Mode::Playing || mode == Mode::Seeking)
        return PlaybackStatus::Playing;
    if (mode == Mode::Paused || m_p.timeDisplay->canBlink() || !m_p.player->itemHasEnded())
        return PlaybackStatus::Paused;
    return PlaybackStatus::Stopped;
}

mpris::TrackInfo RemotePlayer::track() const
{
    if (!inPlay())
        return {};
    const PlayerState &state = m_p.player->state();
    if (!state.IsCDTrack) {
        mpris::TrackInfo info = fileTrack();
        info.lengthMs = m_p.device->length();
        return info;
    }
    mpris::TrackInfo info;
    info.path = state.CurrentFile;
    info.serial = m_serial;
    info.title = state.Disc.TrackTitle;
    info.artists = QStringList{state.Disc.DiscArtist};
    info.album = state.Disc.DiscTitle;
    info.trackNumber = m_p.list->selectedIndex() + 1;
    info.lengthMs = state.TrackLength;
    return info;
}

const mpris::TrackInfo &RemotePlayer::fileTrack() const
{
    const QString &path = m_p.player->state().CurrentFile;
    if (m_fileTrack.serial == m_serial && m_fileTrack.path == path)
        return m_fileTrack;
    const tags::TagReading reading = tags::readTags(path, tags::CoverWanted::Yes);
    mpris::TrackInfo info;
    info.path = path;
    info.serial = m_serial;
    info.title = reading.tags.title.isEmpty() ? platform::displayName(platform::nameOf(path)) : reading.tags.title;
    if (!reading.tags.artist.isEmpty())
        info.artists = QStringList{reading.tags.artist};
    info.album = reading.tags.album;
    info.trackNumber = reading.tags.trackNumber;
    info.artUrl = mpris::coverArtUrl(path, reading.cover, m_p.coverCache);
    m_fileTrack = info;
    return m_fileTrack;
}

qint64 RemotePlayer::positionMs() const
{
    if (!inPlay())
        return 0;
    return std::max<qint64>(m_p.device->position() - m_p.player->state().TrackStart, 0);
}

double RemotePlayer::volume() const
{
    return m_p.device->volume();
}

// Continuous play that goes round the list (the Playlist loop status).
bool RemotePlayer::goesRound() const
{
    const Settings &s = *m_p.settings;
    return s.AutoLoop && s.AutoDown && !s.ExitAfterLast;
}

bool RemotePlayer::canGoNext() const
{
    const int count = m_p.list->count();
    return count > 0 && (goesRound() || m_p.list->selectedIndex() < count - 1);
}

bool RemotePlayer::canGoPrevious() const
{
    return m_p.list->count() > 0 && (goesRound() || m_p.list->selectedIndex() != 0);
}

bool RemotePlayer::canPlay() const
{
    return inPlay() || m_p.list->count() > 0;
}

bool RemotePlayer::canPause() const
{
    return inPlay();
}

bool RemotePlayer::canSeek() const
{
    return inPlay();
}

void RemotePlayer::play()
{
    switch (playbackStatus()) {
    case PlaybackStatus::Playing:
        return;
    case PlaybackStatus::Paused:
        m_p.player->PauseBtnClick(); // resumes
        return;
    case PlaybackStatus::Stopped:
        break;
    }
    if (inPlay())
        m_p.player->PauseBtnClick(); // resumes, from the start after the end
    else if (m_p.list->selectedIndex() < 0)
        next();
    else
        m_p.player->PlayBtnClick();
}

void RemotePlayer::pause()
{
    if (playbackStatus() == PlaybackStatus::Playing)
        m_p.player->PauseBtnClick();
}

void RemotePlayer::playPause()
{
    if (inPlay())
        m_p.player->PauseBtnClick();
    else
        play();
}

// The Stop command's own stop: it ejects a CD when AutoEject says so.
void RemotePlayer::stop()
{
    m_p.player->StopBtnClick(StopOrigin::Transport);
}

void RemotePlayer::next()
{
    step(1);
}

void RemotePlayer::previous()
{
    step(-1);
}

void RemotePlayer::step(int direction)
{
    PlayList &list = *m_p.list;
    const int count = list.count();
    if (count == 0)
        return;
    const int selected = list.selectedIndex();
    if (!(direction > 0 ? canGoNext() : canGoPrevious()))
        return;
    const int index = selected < 0 ? (direction > 0 ? 0 : count - 1) : (selected + direction + count) % count;
    // The echo must change for the selection to count, also when the list
    // wraps onto the same entry.
    if (index == selected)
        list.setEchoText(QString());
    list.select(index);
    list.setEchoText(list.itemText(index));
    if (!m_p.settings->AutoPlay)
        m_p.player->PlayBtnClick();
}

// As if the thumb were dragged there and released. The bar follows from
// the refresh inside; moving its slider here would trigger one more drag
// step, a seek that stops play again.
void RemotePlayer::setPositionMs(qint64 position)
{
    if (!inPlay())
        return;
    int barPosition = int(std::clamp<qint64>(position, 0, m_p.positionBar->maximum()));
    m_p.player->position().ScrollBar1Scroll(scTrack, barPosition);
    m_p.player->position().ScrollBar1Scroll(scPosition, barPosition);
}

mpris::LoopStatus RemotePlayer::loopStatus() const
{
    if (m_p.settings->AutoRepeat)
        return mpris::LoopStatus::Track;
    if (goesRound())
        return mpris::LoopStatus::Playlist;
    return mpris::LoopStatus::None;
}

// Through the play-mode commands, so buttons and menu follow.
bool RemotePlayer::setLoopStatus(mpris::LoopStatus status)
{
    const Settings &s = *m_p.settings;
    PlayModes &modes = m_p.player->modes();
    switch (status) {
    case mpris::LoopStatus::None:
        if (s.AutoRepeat)
            modes.Repeatoneitem1Click();
        if (s.AutoLoop)
            modes.Continuous1Click();
        break;
    case mpris::LoopStatus::Track:
        if (!s.AutoRepeat)
            modes.Repeatoneitem1Click();
        break;
    case mpris::LoopStatus::Playlist:
        // Continuous play would not go round the list: the options decide that.
        if (!s.AutoDown || s.ExitAfterLast)
            return false;
        if (!s.AutoLoop)
            modes.Continuous1Click();
        break;
    }
    Q_EMIT changed();
    return true;
}

bool RemotePlayer::shuffle() const
{
    return m_p.settings->Shuffle;
}

bool RemotePlayer::setShuffle(bool on)
{
    if (m_p.settings->Shuffle != on)
        m_p.player->modes().Shuffle1Click();
    Q_EMIT changed();
    return true;
}

bool RemotePlayer::openUrl(const QUrl &url)
{
    return m_openUrl && m_openUrl(url);
}

void RemotePlayer::setVolume(double volume)
{
    m_p.device->setVolume(volume);
    Q_EMIT changed();
}

void RemotePlayer::raise()
{
    QWidget *window = m_p.window;
    if (window->isMinimized())
        window->showNormal();
    window->raise();
    window->activateWindow();
}

void RemotePlayer::quit()
{
    // A desktop widget's Quit is the user's answer already.
    m_p.quit();
}

} // namespace sonavex
