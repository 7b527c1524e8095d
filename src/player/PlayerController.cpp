/*
 * Runs the play of the selected list item through the media device. OpenAndPlay closes what was
 * open and opens a CD track or a file. It shows pictures in the view instead of playing them, then
 * sets the position bar, the time divisor and the item timers and announces the start. State about
 * the item in play sits in m_state, which the position display m_position is given too, and
 * m_modes handles the play-mode toggles. Stop, a new open and exit all pass through leaveItem,
 * which hands the position to ResumePositions; resumeItem seeks back before the next play. Views,
 * CD names, drive lookup and resume positions are hooks set after construction.
 */
#include "player/PlayerController.h"

#include "BuildInfo.h"
#include "controls/FlashLabel.h"
#include "core/CommandTable.h"
#include "core/settings/Settings.h"
#include "platform/fs/FileName.h"
#include "platform/fs/FileOpen.h"
#include "platform/fs/FolderReader.h"
#include "platform/media/AudioDiscFolders.h"
#include "platform/media/DeviceType.h"
#include "platform/media/MediaDevice.h"
#include "platform/media/MediaError.h"
#include "player/CdDescription.h"
#include "player/CdDiscListing.h"
#include "player/DeviceTypes.h"
#include "player/MediaKind.h"
#include "player/MediaViews.h"
#include "player/PlayList.h"
#include "player/PlayerLog.h"
#include "player/PlayerTimers.h"
#include "player/TimeText.h"
#include "player/resume/ResumePositions.h"

#include <QComboBox>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <utility>

namespace sonavex {

using media::Mode;
using media::TimeFormat;

namespace {

// Without a picture view and video window nothing is shown.
class NoMediaViews : public MediaViews {
public:
    // Keeps the caption shape of a real view, with a zero size.
    QString showPicture(const QString &path) override { return QStringLiteral("File: %1 (0x0 - *)").arg(path); }
    void hideStillPicture() override {}
    void placeVideo(const QString &) override {}
    void hideVideoWindow() override {}
};

// One shared instance without state; setMediaViews(nullptr) points back at it, so m_views is never
// null.
NoMediaViews noMediaViews;

int barRange(qint64 units)
{
    // QScrollBar ranges are int: a negative length becomes 0 and 3000000000 becomes 2147483647.
    return int(std::clamp<qint64>(units, 0, std::numeric_limits<int>::max()));
}

void setTimer(QTimer *timer, int interval, bool enabled)
{
    // The interval is set even for a timer left stopped, so its next start uses the current
    // setting.
    timer->setInterval(interval);
    if (enabled)
        runTimer(timer);
    else
        timer->stop();
}

} // namespace

PlayerController::PlayerController(Settings &settings, media::MediaDevice &device, PlayList &list,
                                   const PlayerWidgets &widgets, QObject *parent)
    : QObject(parent),
      m_settings(settings),
      m_device(device),
      m_list(list),
      m_w(widgets),
      m_position(settings, device, list, m_state, m_w),
      m_modes(settings, m_w),
      m_views(&noMediaViews)
{
    m_w.positionBar->setSingleStep(1);
    m_w.positionBar->setPageStep(1);
    m_position.connectScrollBar(this);
    // Gapless play: the device reports when a queued item starts and when it wants the next one
    // queued.
    connect(&m_device, &media::MediaDevice::queuedStarted, this, &PlayerController::onQueuedStarted);
    connect(&m_device, &media::MediaDevice::queuedNextWanted, this, &PlayerController::onQueuedNextWanted);
    // The device plays on the system default output instead, and only the status line tells the
    // user.
    connect(&m_device, &media::MediaDevice::audioOutputMissing, this, [this] {
        Q_EMIT statusTextChanged(QStringLiteral("The chosen audio output is missing: playing on the system default."));
    });
}

PlayerController::~PlayerController() = default;

void PlayerController::bind(CommandTable &commands)
{
    commands.bind(QStringLiteral("PlayBtnClick"), [this] { PlayBtnClick(); });
    commands.bind(QStringLiteral("PauseBtnClick"), [this] { PauseBtnClick(); });
    // Only a stop from the transport button counts as Transport, the one origin that may eject a
    // CD.
    commands.bind(QStringLiteral("StopBtnClick"), [this] { StopBtnClick(StopOrigin::Transport); });
    commands.bind(QStringLiteral("Label3DblClick"), [this] { m_position.Label3DblClick(); });
    commands.bind(QStringLiteral("Timeelapsed1Click"), [this] { m_position.Timeelapsed1Click(); });
    commands.bind(QStringLiteral("Timeestimated1Click"), [this] { m_position.Timeestimated1Click(); });
    commands.bind(QStringLiteral("Continuous1Click"), [this] { m_modes.Continuous1Click(); });
    commands.bind(QStringLiteral("Repeatoneitem1Click"), [this] { m_modes.Repeatoneitem1Click(); });
    commands.bind(QStringLiteral("Introduction1Click"), [this] { m_modes.Introduction1Click(); });
    commands.bind(QStringLiteral("Shuffle1Click"), [this] { m_modes.Shuffle1Click(); });
    commands.bind(QStringLiteral("Reverseorder1Click"), [this] { m_modes.Reverseorder1Click(); });
    commands.bind(QStringLiteral("Mode1Click"), [this] { m_modes.Mode1Click(); });
}

void PlayerController::setMediaViews(MediaViews *views)
{
    m_views = views ? views : &noMediaViews;
}

void PlayerController::setCdDescriptions(CdDescriptionSource *source)
{
    m_cd = source;
}

void PlayerController::setCdDriveOf(std::function<QString(const QString &)> driveOf)
{
    m_cdDriveOf = std::move(driveOf);
}

bool PlayerController::deviceTypeIsCdAudio() const
{
    return m_deviceType == media::deviceTypes::CdAudio;
}

void PlayerController::setAppReady(bool ready)
{
    m_appReady = ready;
}

void PlayerController::setDragging(bool dragging)
{
    m_dragging = dragging;
    // The held end must not be passed by a queued item.
    if (dragging)
        dropQueued();
}

void PlayerController::setShuffleDraw(ShuffleRound::Draw draw)
{
    // Any shuffle round in progress is replaced by one built on the new draw.
    m_shuffle = ShuffleRound(std::move(draw));
}

void PlayerController::setResumePositions(ResumePositions *positions)
{
    m_resume = positions;
}

void PlayerController::applyTimerIntervals()
{
    // Each item timer is paired with the setting that gives its interval.
    const std::pair<QTimer *, int> intervals[] = {{m_w.positionTimer, m_settings.TimeRefreshRate},
                                                  {m_w.openDelayTimer, m_settings.PlayDelay},
                                                  {m_w.introTimer, m_settings.IntroLength},
                                                  {m_w.skipBadTimer, m_settings.SkipBadAfter},
                                                  {m_w.slideTimer, m_settings.SlidePause}};
    for (const auto &[timer, interval] : intervals) {
        // An unchanged interval leaves its timer alone; a running timer
        // restarts with a new one, and 0 stops it.
        if (timer->interval() == interval)
            continue;
        const bool running = timer->isActive();
        timer->setInterval(interval);
        if (running)
            runTimer(timer);
    }
}

void PlayerController::applyAudioOptions()
{
    // A setting outside 0..2 is pulled into that range first, so 7 becomes 2; a device without the
    // feature is only logged.
    const int mode = std::clamp(m_settings.ReplayGain, 0, 2);
    if (m_device.setReplayGain(media::ReplayGain(mode)) != media::NoError)
        qCDebug(lcPlayer) << "the device has no ReplayGain";
    if (m_device.setAudioOutput(m_settings.AudioOutput) != media::NoError)
        qCDebug(lcPlayer) << "the device plays on the default output only";
}

void PlayerController::restoreDeviceType()
{
    // The box's signals are blocked, so restoring the saved index does not count as a change made
    // by the user.
    const QSignalBlocker block(m_w.deviceTypeBox);
    m_w.deviceTypeBox->setCurrentIndex(m_settings.DeviceType);
}

void PlayerController::storeDeviceType()
{
    m_settings.DeviceType = m_w.deviceTypeBox->currentIndex();
}

void PlayerController::restoreModeButtons()
{
    m_modes.showModes();
    showTimeMode(m_w, m_settings.TimeEstimated);
}

void PlayerController::armAutoStart()
{
    if (m_settings.AutoStart)
        runTimer(m_w.autoStartTimer);
}

void PlayerController::closeDeviceForExit()
{
    // A CD left playing by the drive goes on after the program ends.
    if (m_settings.StopCDexit && m_state.IsCDTrack && m_state.playState == PlayState::Started)
        m_device.stop();
    // The position is recorded before the close, while the device is still open to report it.
    leaveItem();
    m_device.close();
}

void PlayerController::leaveItem()
{
    // The queued item is forgotten and m_itemInPlay is emptied, so a second leave straight after
    // records nothing.
    m_queued.clear(); // the device drops it as it stops or closes
    const QString item = std::exchange(m_itemInPlay, QString());
    // Nothing is recorded without resume positions, for a CD track, or when the device is closed
    // or not counting in milliseconds.
    if (!m_resume || item.isEmpty() || !m_device.isOpen() || m_device.timeFormat() != TimeFormat::Milliseconds)
        return;
    m_resume->leave(item, m_device.position(), m_device.length(), m_settings.ResumeLonger);
}

// Before play starts: a long item left before goes back to where it was.
void PlayerController::resumeItem()
{
    if (!m_resume || m_device.timeFormat() != TimeFormat::Milliseconds)
        return;
    const qint64 start = m_resume->startOf(m_state.CurrentFile, m_device.length(), m_settings.ResumeLonger);
    // A start of 0 means play from the beginning, so there is no seek.
    if (start > 0)
        m_device.seek(start);
}

bool PlayerController::selectedFileExists() const
{
    // Names are bytes: QFileInfo cannot reach one that is not UTF-8.
    return platform::isFile(m_list.selectedPath());
}

void PlayerController::PlayBtnClick()
{
    // Play needs an echo text and a selected file that still exists; otherwise the click does
    // nothing.
    if (m_list.echoText().isEmpty() || !selectedFileExists())
        return;
    m_state.CurrentFile = m_list.selectedPath();
    // Any pause blinking stops before the new item opens.
    setBlinking(false);
    OpenAndPlay();
}

void PlayerController::playSelectionAtOnce()
{
    // The pending delayed open is cancelled so the same item is not opened twice.
    m_w.openDelayTimer->stop();
    PlayBtnClick();
}

void PlayerController::PauseBtnClick()
{
    if (m_list.echoText().isEmpty() || !selectedFileExists() || !m_device.isOpen())
        return;
    // Playing pauses, Paused or Stopped resumes, and any other mode is left alone.
    switch (m_device.mode()) {
    case Mode::Playing:
        m_device.pause();
        break;
    case Mode::Paused:
    case Mode::Stopped:
        m_device.resume();
        break;
    default:
        break;
    }
    // A CD audio device reports a pause as stopped.
    const Mode now = m_device.mode();
    const bool paused = now == Mode::Paused || (now == Mode::Stopped && m_state.IsCDTrack);
    setBlinking(paused);
    Q_EMIT statusTextChanged(paused ? QStringLiteral("Paused") : playingLine());
}

void PlayerController::StopBtnClick(StopOrigin origin)
{
    // A slide show stops even when no item is Started, since showing a picture never sets that
    // state.
    if (m_w.slideTimer->isActive()) {
        m_w.slideTimer->stop();
        Q_EMIT statusTextChanged(QStringLiteral("Stopped."));
    }
    // Idle and Failed items leave the device as it is.
    if (m_state.playState != PlayState::Started)
        return;
    leaveItem();
    m_device.stop();
    // An eject needs a transport stop, AutoEject, a CD track and a drive that can eject.
    if (origin == StopOrigin::Transport && m_settings.AutoEject && m_state.IsCDTrack
        && m_device.capabilities().canEject)
        m_device.eject();
    m_device.close();
    m_state.playState = PlayState::Idle;
    disableItemTimers();
    Q_EMIT statusTextChanged(QStringLiteral("Stopped."));
    m_w.timeDisplay->setText(QStringLiteral("Stopped."));
}

bool PlayerController::EjectCDdisk1Click()
{
    // Returns false, without touching the device, when the device type is not CD audio.
    if (!deviceTypeIsCdAudio())
        return false;
    // Without an open device the stop fails and nothing is ejected.
    if (m_device.stop() == 0 && m_device.capabilities().canEject)
        m_device.eject();
    return true;
}

void PlayerController::closeForFileCommand()
{
    if (m_state.playState != PlayState::Started)
        return;
    // Unlike the transport stop, the device is closed with no stop, no eject and no status text.
    m_state.playState = PlayState::Idle;
    leaveItem();
    m_device.close();
    disableItemTimers();
}

void PlayerController::ComboBox1Change()
{
    ApplyDeviceType();
}

void PlayerController::ApplyDeviceType()
{
    // Read from the box at each open; AutoSelect gives the empty name that lets the media layer
    // choose.
    m_deviceType = deviceTypeName(m_w.deviceTypeBox->currentIndex());
}

void PlayerController::OpenAndPlay()
{
    // The old item's position is recorded before the device closes.
    leaveItem();
    m_device.close();
    m_state.playState = PlayState::Idle;
    QString deviceFile = m_state.CurrentFile;
    // Per-item state is reset before any of the early returns below.
    m_state.TrackStart = 0;
    m_state.IsCDTrack = false;
    m_state.CdTrack = 0;
    m_endHandled = false;
    const int trackIndex = m_list.selectedIndex();

    const bool cdTrack = isCDTrackExtension(upperExtension(deviceFile));
    media::MediaError error = media::NoError;
    if (cdTrack) {
        // A CD track opens the drive, not the file; the cleared name also keeps the picture and
        // video tests below from matching.
        deviceFile.clear();
        error = openCDTrack(trackIndex);
    }

    const QString ext = upperExtension(deviceFile);
    if (isPictureExtension(ext)) {
        // A picture is shown without opening the device, and the play state stays Idle.
        showPicture();
        return;
    }
    m_views->hideStillPicture();

    if (!cdTrack) {
        // The file size and the device type are read anew at each file open.
        m_state.FileSizeInPlay = platform::readableFileSize(m_list.selectedPath());
        ApplyDeviceType();
        error = m_device.open(deviceFile, m_deviceType);
    }
    if (error != media::NoError) {
        // Playback never reports media errors; the item is skipped.
        qCDebug(lcPlayer) << "open failed, skipping" << m_state.CurrentFile << media::errorText(error);
        m_state.playState = PlayState::Idle;
        PlayNextItem(false);
        return;
    }

    if (isVideoExtension(ext))
        m_views->placeVideo(m_state.CurrentFile);
    else
        m_views->hideVideoWindow();
    // Milliseconds are asked for, but the format the device grants is read back below.
    m_device.setTimeFormat(TimeFormat::Milliseconds);

    QScrollBar *bar = m_w.positionBar;
    bar->setValue(0);
    bar->setMinimum(0);
    // For a CD the bar spans only the track; for a file it spans the whole length and is enabled.
    if (m_state.IsCDTrack) {
        m_state.TrackLength = m_device.trackLength(m_state.CdTrack);
        bar->setMaximum(barRange(m_state.TrackLength));
        m_state.TrackLengthText = trackLengthText(m_state.TrackLength);
    } else {
        bar->setMaximum(barRange(m_device.length()));
        bar->setEnabled(true);
    }

    // The divisor follows the granted format: 1000 for milliseconds, 0 for frames, whose count is
    // shown at once, and 500 for any other format.
    switch (m_device.timeFormat()) {
    case TimeFormat::Milliseconds:
        m_state.TimeDivisor = 1000;
        break;
    case TimeFormat::Frames:
        m_state.TimeDivisor = 0;
        m_w.timeDisplay->setText(frameCountText(m_device.position(), m_device.length()));
        break;
    default:
        m_state.TimeDivisor = 500;
        break;
    }

    m_playsOfItem = 1;
    // CD tracks never resume and never queue a gapless successor.
    if (!m_state.IsCDTrack) {
        resumeItem();
        // Handed over before play: a short file may be read to its end at once.
        queueGapless();
    }
    if (const media::MediaError playError = m_device.play(); playError != media::NoError) {
        qCDebug(lcPlayer) << "play failed, skip-bad decides" << m_state.CurrentFile << media::errorText(playError);
        // A failed play arms only the skip-bad timer, and only when SkipBad is on; no position
        // timer runs and the state becomes Failed.
        setTimer(m_w.skipBadTimer, m_settings.SkipBadAfter, m_settings.SkipBad);
        m_state.playState = PlayState::Failed;
        return;
    }

    // The start is announced before the state becomes Started.
    announceStart();
    m_state.playState = PlayState::Started;
    // Only files become the item in play, so leaveItem never records a CD track.
    if (!m_state.IsCDTrack)
        m_itemInPlay = m_state.CurrentFile;
    setTimer(m_w.positionTimer, m_settings.TimeRefreshRate, true);
    // Read after play, so a resumed file starts from its resume point and a CD track from its
    // track start.
    m_state.PlayStartPosition = m_device.position();
    if (!m_state.IsCDTrack && m_state.PlayStartPosition > 0)
        m_position.ShowPosition(); // a resumed item shows where it starts at once
    // The intro timer runs only while intro play is on.
    setTimer(m_w.introTimer, m_settings.IntroLength, m_settings.IntroPlay);
    setTimer(m_w.skipBadTimer, m_settings.SkipBadAfter, m_settings.SkipBad);
    // A slide show left running from a picture stops here.
    m_w.slideTimer->stop();
}

// The window, the task bar and the history show what has started to sound.
void PlayerController::announceStart()
{
    const QString line = playingLine();
    QString detail;
    // A CD track sends the disc listing; a file sends its path as opened.
    if (m_state.IsCDTrack) {
        detail = QStringLiteral("%1 (%2)").arg(m_state.Disc.TrackTitle, m_state.Disc.DiscArtist);
        Q_EMIT discListed(discListing());
    } else {
        detail = platform::displayName(m_list.selectedPath());
        Q_EMIT fileOpened(m_state.CurrentFile);
    }
    Q_EMIT idleStatusTextChanged(line);
    Q_EMIT statusTextChanged(line);
    // The caption joins the program title with the track title and artist, or with the file's
    // display name.
    Q_EMIT captionChanged(QStringLiteral("%1 - %2").arg(QLatin1String(buildinfo::ApplicationTitle), detail));
}

// Opens the disc for the track at `trackIndex` and moves to the track's
// start. Returns the device's last error: the open's when the disc does not open.
media::MediaError PlayerController::openCDTrack(int trackIndex)
{
    // The device type becomes CD audio before the open; without a drive hook the drive name is
    // empty.
    m_deviceType = media::deviceTypes::CdAudio;
    const QString drive = m_cdDriveOf ? m_cdDriveOf(m_state.CurrentFile) : QString();
    if (const media::MediaError error = m_device.open(drive, m_deviceType))
        return error;
    m_state.IsCDTrack = true;
    // The track the file names: behind a data track the list's first entry
    // is disc track 2. Only a file that names none counts by its place.
    const int named = media::AudioDiscFolders::trackNumberOf(m_state.CurrentFile);
    // A file naming track 3 gives track 3; a file naming none, at list position 1, gives track 2.
    m_state.CdTrack = named > 0 ? named : trackIndex + 1;
    m_device.setTimeFormat(TimeFormat::Milliseconds);
    // Description indexes are 0-based and track numbers 1-based; without a source the defaults
    // apply.
    m_state.Disc = m_cd ? m_cd->ReadCDDescription(m_state.CdTrack - 1) : CdDescription{};
    m_device.seek(m_device.trackStart(m_state.CdTrack));
    // TrackStart is where the device actually is after the seek.
    m_state.TrackStart = m_device.position();
    return m_device.lastError();
}

void PlayerController::showPicture()
{
    const QString line = m_views->showPicture(m_state.CurrentFile);
    Q_EMIT idleStatusTextChanged(line);
    Q_EMIT statusTextChanged(line);
    Q_EMIT fileOpened(m_state.CurrentFile);
    // The slide timer always starts here, with the slide pause as its interval.
    setTimer(m_w.slideTimer, m_settings.SlidePause, true);
}

QString PlayerController::playingLine() const
{
    // The CD line names track, disc and artist; the file line names the file and its size.
    if (m_state.IsCDTrack)
        return QStringLiteral("Playing \"%1\" from CD \"%2\" (%3)")
            .arg(m_state.Disc.TrackTitle, m_state.Disc.DiscTitle, m_state.Disc.DiscArtist);
    return QStringLiteral("Playing file: %1 (Size: %2)")
        .arg(platform::displayName(m_list.selectedPath()), QString::number(m_state.FileSizeInPlay));
}

QStringList PlayerController::discListing()
{
    // A negative track count counts as no tracks; track numbers run from 1.
    const int count = qMax(m_device.trackCount(), 0);
    QList<qint64> lengths;
    for (int track = 1; track <= count; ++track)
        lengths.append(m_device.trackLength(track));
    // Without a description source every title is empty, so the listing says "Track n".
    const QStringList titles = m_cd ? m_cd->readTrackTitles(count) : QStringList();
    return cdDiscListing(m_state.Disc, titles, lengths);
}

void PlayerController::setBlinking(bool on)
{
    m_w.timeDisplay->setCanBlink(on);
}

void PlayerController::disableItemTimers()
{
    // All five item timers stop; the auto-start timer is not among them.
    for (QTimer *timer : {m_w.positionTimer, m_w.openDelayTimer, m_w.introTimer, m_w.skipBadTimer, m_w.slideTimer})
        timer->stop();
}

} // namespace sonavex
