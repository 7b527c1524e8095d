/*
 * Plays an audio CD through one Playbin built from the disc's table of contents, converting
 * positions between the current time format and sector numbers. The stream plays one source track
 * at a time; the device keeps the current track, a held sector while not playing, and an end flag
 * after the last audio track. Each call records its result through done, so lastError reports the
 * latest outcome, and requireDisc and requireAudio guard calls needing a disc or a prerolled
 * stream. finishPlay posts finished at most once per play.
 */
#include "platform/media/engine/CdAudioDevice.h"

#include "platform/media/engine/AudioOutputChoice.h"

#include "platform/media/engine/CdTime.h"
#include "platform/media/DeviceType.h"
#include "platform/media/engine/GstMediaDevice.h"
#include "platform/media/engine/Playbin.h"

namespace sonavex::media {

namespace {

constexpr qint64 SectorsPerSecond = 75;
constexpr qint64 NsPerSecond = 1000000000;

// The stream time of a sector within its track, rounded up so that the
// source's own rounding down lands on that sector and not on the one before.
qint64 sectorNs(int sectors)
{
    // Sector 1 gives (1000000000 + 74) / 75 = 13333334 ns, and 13333334 * 75 / 1000000000
    // truncates back to 1; without rounding up, 13333333 would land on sector 0.
    return (qint64(sectors) * NsPerSecond + SectorsPerSecond - 1) / SectorsPerSecond;
}

} // namespace

CdAudioDevice::CdAudioDevice(QObject *parent) : MediaDevice(parent) {}

CdAudioDevice::~CdAudioDevice()
{
    close();
}

MediaError CdAudioDevice::done(MediaError code)
{
    m_lastError = code;
    return code;
}

MediaError CdAudioDevice::requireDisc()
{
    if (!m_open)
        return done(DeviceNotOpen);
    // The code is both returned and recorded, so callers test it and then return m_lastError.
    return done(m_toc.tracks.isEmpty() ? NoDisc : NoError);
}

MediaError CdAudioDevice::requireAudio()
{
    if (requireDisc())
        return m_lastError;
    // A disc without audio tracks opens with no stream, so it reports NoDisc here.
    return done(m_stream ? NoError : NoDisc);
}

bool CdAudioDevice::isOpen() const
{
    return m_open;
}

// A drive without a disc, or with a data disc, opens too: its tray can be
// opened and its status read; only play needs audio.
MediaError CdAudioDevice::open(const QString &element, const QString &)
{
    close();
    const MediaError read = readCdToc(element, m_toc);
    // NoDisc still opens, so the tray can be ejected and the mode read.
    if (read != NoError && read != NoDisc)
        return done(read);
    if (const CdTrack *first = m_toc.firstAudioTrack()) {
        // The stream starts at the first audio track, converted to the source's audio-only
        // numbering.
        auto stream = std::make_unique<Playbin>(element, m_toc.sourceTrack(first->number));
        if (GstElement *sink = m_output ? m_output->makeSink() : nullptr)
            stream->setAudioSink(sink);
        if (const MediaError code = stream->preroll(GstMediaDevice::OpenTimeoutMs)) {
            // On a preroll failure the table is cleared and the stream discarded; the device stays
            // closed.
            m_toc = CdToc();
            return done(code);
        }
        m_stream = std::move(stream);
        // The volume set before open is applied to the new stream.
        m_stream->setVolume(m_volume);
        connect(m_stream.get(), &Playbin::endOfStream, this, &CdAudioDevice::onTrackEnd);
        connect(m_stream.get(), &Playbin::failed, this, [this] { reachEnd(false); });
        m_track = first->number;
        // Position reports the track start until play begins.
        m_heldLsn = first->startLsn;
    }
    m_drive = element;
    m_format = TimeFormat::Tmsf;
    // With no tracks the mode tells an open tray from a drive that is not ready.
    m_mode = m_toc.tracks.isEmpty() ? (m_toc.trayOpen ? Mode::Open : Mode::NotReady) : Mode::Stopped;
    m_open = true;
    return done(NoError);
}

MediaError CdAudioDevice::close()
{
    // A pending play posts finished(false) before the stream goes.
    finishPlay(false);
    m_stream.reset();
    m_toc = CdToc();
    m_open = false;
    m_atEnd = false;
    m_heldLsn.reset();
    m_mode = Mode::NotReady;
    return done(NoError);
}

int CdAudioDevice::currentLsn() const
{
    // At the end the position is the sector just past the last audio track.
    if (m_atEnd)
        return m_toc.lastAudioTrack()->startLsn + m_toc.lastAudioTrack()->sectors;
    if (m_heldLsn)
        return *m_heldLsn;
    const CdTrack *track = m_toc.track(m_track);
    const qint64 ns = qMax<qint64>(m_stream->positionNs(), 0);
    // Unknown (negative) stream time counts as 0, and the sector is clamped to the track's last: a
    // 300-sector track starting at 150 yields at most 449.
    return track->startLsn + int(qMin<qint64>(ns * SectorsPerSecond / NsPerSecond, qMax(track->sectors - 1, 0)));
}

MediaError CdAudioDevice::seekSector(int lsn)
{
    const CdTrack *track = m_toc.trackAt(lsn);
    // Sectors outside every track or in a data track are refused.
    if (!track || !track->audio)
        return OutOfRange;
    // Within the track the stream plays, even its start needs a seek: the
    // stream may stand anywhere in it, or at its end.
    const bool otherTrack = track->number != m_track;
    if (otherTrack && !m_stream->seekTrack(m_toc.sourceTrack(track->number)))
        return PlaybackFailed;
    m_track = track->number;
    // A sector past a track's start, or any sector in the current track, also needs a seek within
    // the track.
    if ((lsn > track->startLsn || !otherTrack) && !m_stream->seek(sectorNs(lsn - track->startLsn)))
        return PlaybackFailed;
    m_heldLsn = lsn;
    m_atEnd = false;
    return NoError;
}

MediaError CdAudioDevice::play()
{
    if (requireAudio())
        return m_lastError;
    if (m_atEnd) {
        // From the end, play starts again at the first audio track.
        if (const MediaError code = seekSector(m_toc.firstAudioTrack()->startLsn))
            return done(code);
    }
    if (!m_stream->play())
        return done(PlaybackFailed);
    // While playing, position comes from the stream.
    m_heldLsn.reset();
    m_mode = Mode::Playing;
    m_playPending = true;
    return done(NoError);
}

MediaError CdAudioDevice::stop()
{
    if (requireAudio())
        return m_lastError;
    if (m_mode == Mode::Playing) {
        // The sector reached is held before pausing, so position stays put while stopped.
        m_heldLsn = currentLsn();
        m_stream->pause();
        finishPlay(false);
    }
    m_mode = Mode::Stopped;
    return done(NoError);
}

// A paused CD reports the mode stopped; play (and resume) go on from there.
MediaError CdAudioDevice::pause()
{
    return stop();
}

MediaError CdAudioDevice::resume()
{
    return play();
}

MediaError CdAudioDevice::seek(qint64 position)
{
    if (requireAudio())
        return m_lastError;
    const std::optional<int> lsn = cdSector(m_toc, position, m_format);
    const CdTrack *last = m_toc.lastAudioTrack();
    const int end = last->startLsn + last->sectors;
    // The disc end itself is a valid target.
    if (!lsn || *lsn < m_toc.firstAudioTrack()->startLsn || *lsn > end)
        return done(OutOfRange);
    m_stream->pause();
    // Any seek stops play; a pending play finishes unsuccessfully.
    finishPlay(false);
    m_mode = Mode::Stopped;
    if (*lsn == end) {
        // The end only sets the flag without moving the stream; the next play restarts from the
        // first audio track.
        m_atEnd = true;
        return done(NoError);
    }
    return done(seekSector(*lsn));
}

MediaError CdAudioDevice::seekToStart()
{
    if (requireAudio())
        return m_lastError;
    return seek(cdPosition(m_toc, m_toc.firstAudioTrack()->startLsn, m_format));
}

MediaError CdAudioDevice::setTimeFormat(TimeFormat format)
{
    if (!m_open)
        return done(DeviceNotOpen);
    // Frames are refused; any other format is kept for later conversions.
    if (format == TimeFormat::Frames)
        return done(UnsupportedTimeFormat);
    m_format = format;
    return done(NoError);
}

TimeFormat CdAudioDevice::timeFormat() const
{
    return m_format;
}

// The disc plays to the end of its last audio track.
qint64 CdAudioDevice::length()
{
    if (requireAudio())
        return 0;
    const CdTrack *last = m_toc.lastAudioTrack();
    const int end = last->startLsn + last->sectors;
    // In milliseconds the length is the end's position as cdPosition gives it; other formats
    // measure the span from the first audio track's start.
    return m_format == TimeFormat::Milliseconds ? cdPosition(m_toc, end, m_format)
                                                : cdLength(m_toc.firstAudioTrack()->startLsn, end, m_format);
}

qint64 CdAudioDevice::position()
{
    if (requireAudio())
        return 0;
    return cdPosition(m_toc, currentLsn(), m_format);
}

Mode CdAudioDevice::mode()
{
    if (!m_open) {
        done(DeviceNotOpen);
        return Mode::NotReady;
    }
    done(NoError);
    return m_mode;
}

int CdAudioDevice::trackCount()
{
    if (requireDisc())
        return 0;
    // Data tracks are counted too.
    return int(m_toc.tracks.size());
}

qint64 CdAudioDevice::trackLength(int track)
{
    if (requireDisc())
        return 0;
    const CdTrack *found = m_toc.track(track);
    if (!found) {
        done(OutOfRange);
        return 0;
    }
    return cdLength(found->startLsn, found->startLsn + found->sectors, m_format);
}

qint64 CdAudioDevice::trackStart(int track)
{
    if (requireDisc())
        return 0;
    const CdTrack *found = m_toc.track(track);
    if (!found) {
        done(OutOfRange);
        return 0;
    }
    return cdPosition(m_toc, found->startLsn, m_format);
}

Capabilities CdAudioDevice::capabilities() const
{
    if (!m_open)
        return {};
    return Capabilities{true, true, false, true, deviceTypes::CdAudio};
}

MediaError CdAudioDevice::setDisplayWindow(QWidget *)
{
    // There is no video, so any window is accepted and ignored.
    return done(NoError);
}

MediaError CdAudioDevice::setDisplayRect(const QRect &)
{
    return done(m_open ? NoVideo : DeviceNotOpen);
}

QRect CdAudioDevice::displayRect() const
{
    return {};
}

QSize CdAudioDevice::naturalSize() const
{
    return {};
}

// The tray opens; the device stays open without a disc until closed.
MediaError CdAudioDevice::eject()
{
    if (!m_open)
        return done(DeviceNotOpen);
    // If the tray does not open, the disc and state are kept.
    if (const MediaError code = ejectCd(m_drive))
        return done(code);
    finishPlay(false);
    m_stream.reset();
    m_toc = CdToc();
    m_heldLsn.reset();
    m_atEnd = false;
    m_mode = Mode::Open;
    return done(NoError);
}

MediaError CdAudioDevice::setAudioEnabled(bool on)
{
    if (requireAudio())
        return m_lastError;
    m_stream->setMuted(!on);
    return done(NoError);
}

MediaError CdAudioDevice::setVolume(double volume)
{
    // Stored even without a stream, so open can apply it later.
    m_volume = volume;
    if (m_stream)
        m_stream->setVolume(volume);
    return done(NoError);
}

MediaError CdAudioDevice::discIdentity(quint32 &identity)
{
    if (requireDisc())
        return m_lastError;
    identity = m_toc.discId();
    return done(NoError);
}

std::optional<qint64> CdAudioDevice::toMilliseconds(qint64 position)
{
    if (requireDisc())
        return std::nullopt;
    const std::optional<int> lsn = cdSector(m_toc, position, m_format);
    if (!lsn)
        return std::nullopt;
    return cdPosition(m_toc, *lsn, TimeFormat::Milliseconds);
}

void CdAudioDevice::pumpMessages()
{
    if (m_stream)
        m_stream->pumpMessages();
}

MediaError CdAudioDevice::lastError() const
{
    return m_lastError;
}

void CdAudioDevice::finishPlay(bool ok)
{
    // Only the first call after a play posts finished; later calls do nothing.
    if (!m_playPending)
        return;
    m_playPending = false;
    // Queued, so receivers run after the current call returns.
    QMetaObject::invokeMethod(this, [this, ok] { Q_EMIT finished(ok); }, Qt::QueuedConnection);
}

// Play runs on into the next audio track, to the end of the disc.
void CdAudioDevice::onTrackEnd()
{
    for (const CdTrack &track : m_toc.tracks) {
        // Tracks are walked in table order; the first audio track numbered above the current one
        // comes next, skipping data tracks between.
        if (track.number > m_track && track.audio) {
            if (m_stream->seekTrack(m_toc.sourceTrack(track.number))) {
                m_track = track.number;
                return;
            }
            break;
        }
    }
    reachEnd(true);
}

void CdAudioDevice::reachEnd(bool ok)
{
    // Position then reports the disc end until a seek or play.
    m_stream->pause();
    m_heldLsn.reset();
    m_atEnd = true;
    m_mode = Mode::Stopped;
    finishPlay(ok);
}

} // namespace sonavex::media
