// The play run: delayed open after a selection, end of item, next item by
// the play modes, introduction, skip-bad, slide show and automatic start.

#include "controls/FlashLabel.h"
#include "core/settings/Settings.h"
#include "platform/media/MediaDevice.h"
#include "player/PlayList.h"
#include "player/PlayerController.h"
#include "player/PlayerTimers.h"

#include <QPointer>
#include <QTimer>

namespace sonavex {

void PlayerController::SelectionAutoPlay()
{
    if (m_takingQueued)
        return;
    if (!m_appReady || m_list.echoText().isEmpty() || !m_settings.AutoPlay || !selectedFileExists())
        return;
    m_state.CurrentFile = m_list.selectedPath();
    setBlinking(false);
    // The item in play sounds on until the delayed open closes it; nothing follows it.
    disableItemTimers();
    dropQueued();
    if (m_state.CyclePausePending) {
        m_w.timeDisplay->setText(QStringLiteral("Pause..."));
        m_w.openDelayTimer->setInterval(m_settings.CyclePause);
    } else {
        m_w.timeDisplay->setText(QStringLiteral("Wait..."));
        m_w.openDelayTimer->setInterval(m_settings.PlayDelay);
    }
    m_state.CyclePausePending = false;
    runTimer(m_w.openDelayTimer);
}

void PlayerController::Timer2Timer()
{
    m_w.openDelayTimer->stop();
    if (m_settings.AutoRepeat)
        m_w.timeDisplay->setText(QStringLiteral("Looping"));
    else if (m_settings.IntroPlay)
        m_w.timeDisplay->setText(QStringLiteral("Introduction"));
    else
        m_w.timeDisplay->setText(QStringLiteral("Playing..."));
    OpenAndPlay();
    runTimer(m_w.positionTimer);
}

bool PlayerController::itemHasEnded() const
{
    return itemHasEnded(m_device.position());
}

bool PlayerController::itemHasEnded(qint64 position) const
{
    return m_state.IsCDTrack ? position + 1 - m_state.TrackStart >= m_state.TrackLength
                             : position >= m_device.length();
}

void PlayerController::Timer1Timer()
{
    if (m_state.playState != PlayState::Started)
        return;
    // One read serves the whole tick.
    const qint64 position = m_device.position();
    if (position <= 0)
        return;
    m_position.ShowPosition(position);

    if (m_dragging)
        return;
    // Modes and the list may have changed what follows.
    queueGapless();
    if (!itemHasEnded(position)) {
        m_endHandled = false;
        return;
    }
    // The queued file takes over by itself.
    if (!m_device.queuedElement().isEmpty())
        return;
    // A failed repeat is tried again at the next tick.
    if (m_settings.AutoRepeat) {
        restartItem();
        return;
    }
    // Repeat N times: N plays of the item in all, each an introduction in
    // introduction play; then the run goes on.
    if (m_settings.RepeatPlayNext && m_playsOfItem < m_settings.RepeatN) {
        if (restartItem()) {
            ++m_playsOfItem;
            if (m_settings.IntroPlay) {
                m_w.introTimer->setInterval(m_settings.IntroLength);
                runTimer(m_w.introTimer);
            }
        }
        return;
    }
    // The device stays at the end of an item nothing follows; that end moves
    // the selection once, not at every tick.
    if (m_endHandled)
        return;
    m_endHandled = true;
    PlayNextItem(true);
}

bool PlayerController::restartItem()
{
    if (m_state.IsCDTrack)
        m_device.seek(m_state.TrackStart);
    else
        m_device.seekToStart();
    return m_device.play() == 0;
}

void PlayerController::PlayNextItem(bool wrapped)
{
    moveOn(runOrder(), wrapped);
}

PlayOrder PlayerController::runOrder() const
{
    return {m_settings.AutoDown, m_settings.AutoLoop, m_settings.ReverseOrder, m_settings.ExitAfterLast};
}

void PlayerController::Timer3Timer()
{
    m_device.seek(m_device.length());
    m_w.introTimer->stop();
}

void PlayerController::Timer4Timer()
{
    m_w.skipBadTimer->stop();
    // A play command that failed leaves nothing for the end check to find:
    // skip the item as a failed open is skipped.
    if (m_state.playState == PlayState::Failed) {
        m_state.playState = PlayState::Idle;
        PlayNextItem(false);
        return;
    }
    if (m_device.position() == m_state.PlayStartPosition)
        m_device.seek(m_device.length());
}

void PlayerController::Timer5Timer()
{
    m_w.slideTimer->stop();
    // A slide show always wraps, after the cycle pause, and never closes the program.
    moveOn({m_settings.AutoDown, m_settings.AutoLoop, m_settings.ReverseOrder, false}, true);
}

void PlayerController::Timer6Timer()
{
    // Until the program is ready the automatic start waits another round.
    if (!m_appReady) {
        runTimer(m_w.autoStartTimer);
        return;
    }
    m_w.autoStartTimer->stop();
    if (m_list.count() == 0)
        return;
    m_list.select(m_settings.ReverseOrder ? m_list.count() - 1 : 0);
    m_list.setEchoText(m_list.selectedPath());
}

void PlayerController::moveOn(const PlayOrder &order, bool wrapped)
{
    goTo(takeNext(order), wrapped);
}

// Where play goes after the selected item; in shuffle play that item counts
// as played from now on.
NextItem PlayerController::takeNext(const PlayOrder &order)
{
    const int selected = m_list.selectedIndex();
    if (m_settings.Shuffle) {
        QStringList paths;
        for (int k = 0; k < m_list.count(); ++k)
            paths.append(m_list.itemPath(k));
        return m_shuffle.next(paths, m_list.readSerial(), selected, order);
    }
    m_shuffle.reset();
    return nextInListOrder(selected, m_list.count(), order);
}

void PlayerController::goTo(const NextItem &next, bool wrapped)
{
    const int selected = m_list.selectedIndex();
    switch (next.kind) {
    case NextItem::Stay:
        break;
    case NextItem::Advance:
        selectItem(next.index, false);
        break;
    case NextItem::Wrap:
        // Set before selecting: the selection starts the delayed open at once.
        m_state.CyclePausePending = wrapped;
        selectItem(next.index, next.index == selected);
        break;
    case NextItem::Close: {
        // Held while the close question is open, so the ticks behind it do not ask again.
        const QPointer<PlayerController> alive(this);
        const bool ticking = m_w.positionTimer->isActive();
        m_w.positionTimer->stop();
        Q_EMIT closeRequested();
        if (alive && ticking)
            runTimer(m_w.positionTimer);
        break;
    }
    }
}

// Selecting writes the item's name into the echo, which starts its delayed
// open; re-selecting the same item empties the echo first so the name counts
// as a change.
void PlayerController::selectItem(int index, bool forceChange)
{
    if (forceChange)
        m_list.setEchoText(QString());
    m_list.select(index);
    m_list.setEchoText(m_list.itemText(index));
}

} // namespace sonavex
