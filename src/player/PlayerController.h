#pragma once

#include "platform/media/MediaError.h"
#include "player/PlayModes.h"
#include "player/PlayerState.h"
#include "player/PlayerWidgets.h"
#include "player/PositionDisplay.h"
#include "player/ShuffleRound.h"

#include <QObject>
#include <QString>

#include <functional>

namespace sonavex {

struct Settings;
class PlayList;
class MediaViews;
class CdDescriptionSource;
class CommandTable;
class ResumePositions;
namespace media {
class MediaDevice;
}

// Who stops play: the transport's Stop command (button, menu, Ctrl+S, Esc)
// ejects a CD when AutoEject is on; the stop a file operation runs first does not.
enum class StopOrigin { FileOperation, Transport };

// Opening, transport and the play run through the left file list. Every
// step runs from a user command or a timer tick; the handlers carry the names
// of the commands and timers that raise them.
class PlayerController : public QObject {
    Q_OBJECT
public:
    PlayerController(Settings &settings, media::MediaDevice &device, PlayList &list, const PlayerWidgets &widgets,
                     QObject *parent = nullptr);
    ~PlayerController() override;

    // Binds the transport, time display and play-mode handlers by their names.
    void bind(CommandTable &commands);

    // Picture view and video window, CD names; until set, pictures and video
    // show nothing and CDs have no names.
    void setMediaViews(MediaViews *views);
    void setCdDescriptions(CdDescriptionSource *source);
    // The CD drive (or image) a ".cda" file stands for; until set, and where
    // it answers empty, the device's default drive.
    void setCdDriveOf(std::function<QString(const QString &trackFile)> driveOf);
    void setAppReady(bool ready);
    // A drag out of the left file list holds the end of the item in play.
    void setDragging(bool dragging);
    // Draws the shuffle order (tests make it predictable).
    void setShuffleDraw(ShuffleRound::Draw draw);
    // Where long items were left; until set, every item plays from its start.
    void setResumePositions(ResumePositions *positions);

    // Start and exit of the main window.
    // Also after the Options dialog closes with OK: a running timer whose
    // interval changes restarts its period, the others are left alone.
    void applyTimerIntervals();
    // ReplayGain and the audio output for the items opened from now on. At
    // start and after OK.
    void applyAudioOptions();
    void restoreDeviceType();     // deviceTypeBox shows DeviceType; not applied
    void storeDeviceType();       // DeviceType from deviceTypeBox, before saving
    void restoreModeButtons();
    void armAutoStart();
    // Also at logout: the item in play is left as at Stop.
    void closeDeviceForExit();

    // Transport.
    void PlayBtnClick();
    // Play at once for a file handed in from outside and just selected: the
    // delayed open that the selection has started is dropped.
    void playSelectionAtOnce();
    void PauseBtnClick();
    void StopBtnClick(StopOrigin origin = StopOrigin::FileOperation);
    // Stops and ejects the disc while the device type is CD audio; true
    // when it did (the left pane then leaves the disc), false otherwise.
    bool EjectCDdisk1Click();
    // Before a file command on the left pane: an open item is closed and its
    // timers stop, without the Stop command's texts.
    void closeForFileCommand();
    void ComboBox1Change();
    void ApplyDeviceType();
    void OpenAndPlay();

    // Sequencing.
    void SelectionAutoPlay();
    void PlayNextItem(bool wrapped);
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void Timer4Timer();
    void Timer5Timer();
    void Timer6Timer();

    // The item in play has reached its end (a CD track: the next track's start).
    bool itemHasEnded() const;
    bool itemHasEnded(qint64 position) const;
    PositionDisplay &position() { return m_position; }
    PlayModes &modes() { return m_modes; }
    const PlayerState &state() const { return m_state; }
    // The device type named at the last open ("" for AutoSelect).
    QString deviceType() const { return m_deviceType; }
    bool deviceTypeIsCdAudio() const;

Q_SIGNALS:
    // The main window caption and the task bar text.
    void captionChanged(const QString &caption);
    void idleStatusTextChanged(const QString &text);
    // The status line (statusLine) shows this text.
    void statusTextChanged(const QString &text);
    // A CD track has started: the lines that show its disc.
    void discListed(const QStringList &lines);
    // Continuous play with ExitAfterLast reached the end of the list: close
    // the main window (with its confirmation). The end of an item raises it
    // once; positionTimer is held while it is handled.
    void closeRequested();
    // A file has been opened: a sound or video file once its play has
    // started, a picture once it has been shown (also when it failed to
    // decode). CD tracks are not files and are not announced.
    void fileOpened(const QString &path);

private:
    bool selectedFileExists() const;
    media::MediaError openCDTrack(int trackIndex);
    void showPicture();
    QString playingLine() const;
    QStringList discListing();
    void setBlinking(bool on);
    void disableItemTimers();
    void selectItem(int index, bool forceChange);
    void moveOn(const PlayOrder &order, bool wrapped);
    NextItem takeNext(const PlayOrder &order);
    void goTo(const NextItem &next, bool wrapped);
    PlayOrder runOrder() const;
    void announceStart();
    // Gapless play: the sound file that is to follow the item in play, and
    // handing it to the device; the queued file taking over.
    bool gaplessAllowed() const;
    QString gaplessFollower(const QStringList &ahead);
    void queueGapless(bool evenUnchanged = false);
    void dropQueued();
    void onQueuedStarted(const QString &element);
    void onQueuedNextWanted(const QString &after);
    bool restartItem();
    // Play leaves the item the device has open: a long one keeps its place.
    void leaveItem();
    void resumeItem();

    Settings &m_settings;
    media::MediaDevice &m_device;
    PlayList &m_list;
    PlayerWidgets m_w;
    PlayerState m_state;
    PositionDisplay m_position;
    PlayModes m_modes;
    ShuffleRound m_shuffle;
    MediaViews *m_views;
    CdDescriptionSource *m_cd = nullptr;
    ResumePositions *m_resume = nullptr;
    QString m_itemInPlay; // the file the device has open and plays; empty for none and CD tracks
    std::function<QString(const QString &)> m_cdDriveOf;
    QString m_deviceType;
    bool m_appReady = false;
    bool m_dragging = false;
    bool m_endHandled = false;
    int m_playsOfItem = 0; // plays of the item in play so far, for "repeat N times"
    QStringList m_queued;   // the files handed to the device to follow without a gap, in order
    bool m_takingQueued = false; // selecting the queued item opens nothing
};

} // namespace sonavex
