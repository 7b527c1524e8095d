// Gapless play: when play moves on by itself from one sound file to the next
// of the list, the next one is handed to the device ahead of time and takes
// over in the same stream; the window follows once it sounds.

#include "core/settings/Settings.h"
#include "platform/fs/FileName.h"
#include "platform/fs/FileOpen.h"
#include "platform/fs/FolderReader.h"
#include "platform/media/MediaDevice.h"
#include "player/MediaKind.h"
#include "player/PlayList.h"
#include "player/PlayerController.h"
#include "player/PlayerLog.h"
#include "player/PlayerTimers.h"
#include "player/resume/ResumePositions.h"

#include <QScrollBar>
#include <QTimer>

namespace sonavex {

// Whether the end of the item in play may hand over to the next file at all.
// Repeats, introductions, a pending selection, a drag holding the end keep
// their own way; so do CD tracks, video and pictures.
bool PlayerController::gaplessAllowed() const
{
    const bool ownWay = m_settings.AutoRepeat || m_settings.IntroPlay
        || (m_settings.RepeatPlayNext && m_playsOfItem < m_settings.RepeatN) || m_dragging
        || m_w.openDelayTimer->isActive();
    return m_settings.Gapless && m_settings.AutoPlay && !ownWay && !m_state.IsCDTrack
        && mediaKind(m_state.CurrentFile) == mkSound;
}

// The sound file play moves on to, as the play modes choose it, after the
// item in play and the files `ahead` already queued behind it. The wrap of
// continuous play (with its pause) and the end of the list keep their way.
QString PlayerController::gaplessFollower(const QStringList &ahead)
{
    const int selected = m_list.selectedIndex();
    const PlayOrder order = runOrder();
    NextItem next;
    if (m_settings.Shuffle) {
        QStringList paths;
        for (int k = 0; k < m_list.count(); ++k)
            paths.append(m_list.itemPath(k));
        next = m_shuffle.peek(paths, m_list.readSerial(), selected, order, ahead);
    } else {
        int from = selected;
        for (const QString &path : ahead) {
            from = nextInListOrder(from, m_list.count(), order).index;
            if (from < 0 || m_list.itemPath(from) != path)
                return {};
        }
        next = nextInListOrder(from, m_list.count(), order);
    }
    if (next.kind != NextItem::Advance)
        return {};
    const QString path = m_list.itemPath(next.index);
    // An item that resumes opens the usual way, to start where it was left.
    if (mediaKind(path) != mkSound || !platform::isFile(path) || (m_resume && m_resume->remembers(path)))
        return {};
    return path;
}

void PlayerController::queueGapless(bool evenUnchanged)
{
    const QString next = gaplessAllowed() ? gaplessFollower({}) : QString();
    if (next == m_queued.value(0) && !evenUnchanged)
        return;
    m_queued = next.isEmpty() ? QStringList() : QStringList{next};
    if (const media::MediaError error = m_device.queueNext(next); error != media::NoError) {
        qCDebug(lcPlayer) << "next item not queued, it opens after the end" << next << media::errorText(error);
        m_queued.clear();
    }
}

// A short queued file has been read through before it sounds: the one after
// it is named now (or none, so that the stream does not wait).
void PlayerController::onQueuedNextWanted(const QString &after)
{
    QString next;
    if (gaplessAllowed() && !m_queued.isEmpty() && m_queued.last() == after)
        next = gaplessFollower(m_queued);
    if (m_device.queueNext(next) == media::NoError && !next.isEmpty())
        m_queued.append(next);
}

void PlayerController::dropQueued()
{
    if (m_queued.isEmpty())
        return;
    m_queued.clear();
    m_device.queueNext({});
}

void PlayerController::onQueuedStarted(const QString &element)
{
    if (m_queued.value(0) == element)
        m_queued.removeFirst();
    else
        m_queued.clear();
    // A selection of the user's own has already moved on; it opens soon.
    if (m_state.playState != PlayState::Started || m_w.openDelayTimer->isActive()) {
        m_device.stop();
        return;
    }
    // The item that ended would have been repeated: it plays again instead.
    if (m_settings.AutoRepeat || (m_settings.RepeatPlayNext && m_playsOfItem < m_settings.RepeatN)) {
        m_device.stop();
        OpenAndPlay();
        return;
    }
    const NextItem next = takeNext(runOrder());
    if (next.kind != NextItem::Advance || m_list.itemPath(next.index) != element) {
        // No longer what follows (the list or the modes changed): dropped,
        // and play goes on as at the end of the item.
        qCDebug(lcPlayer) << "queued item no longer next, dropped" << element;
        m_queued.clear();
        m_device.stop();
        m_endHandled = true;
        goTo(next, true);
        return;
    }

    if (m_resume)
        m_resume->finish(m_itemInPlay);
    m_takingQueued = true;
    selectItem(next.index, false);
    m_takingQueued = false;
    m_state.CurrentFile = m_list.selectedPath();
    m_itemInPlay = m_state.CurrentFile;
    m_state.FileSizeInPlay = platform::readableFileSize(m_state.CurrentFile);
    m_endHandled = false;
    m_playsOfItem = 1;
    m_w.positionBar->setValue(0);
    m_position.ShowPosition();
    announceStart();
    m_state.PlayStartPosition = m_device.position();
    if (m_settings.SkipBad) {
        m_w.skipBadTimer->setInterval(m_settings.SkipBadAfter);
        runTimer(m_w.skipBadTimer);
    }
    // The stream waits for word of the file after this one, even of none.
    if (m_queued.isEmpty())
        queueGapless(true);
}

} // namespace sonavex
