/*
 * Implements the media device with one Playbin per open file, or forwards most calls to a
 * CdAudioDevice while a CD is open. open resolves the device type, and openFile checks the file,
 * prerolls a pipeline and builds a MediaTimeline that maps stream time to the device's formats.
 * Playback state lives in m_mode, m_atEnd and m_heldMs. stop, pause and seek fill m_heldMs, so
 * position reports a fixed value until play starts again. Completion is posted once per play
 * through finishPlay. queueNext passes files to the stream to follow without a gap, and
 * startQueued resets the timeline as each one begins.
 */
#include "platform/media/engine/GstMediaDevice.h"

#include "platform/fs/FileOpen.h"
#include "platform/fs/FolderReader.h"
#include "platform/media/engine/CdAudioDevice.h"
#include "platform/media/DeviceType.h"
#include "platform/media/engine/GstRuntime.h"
#include "platform/media/engine/MpegAudioLength.h"
#include "platform/media/engine/Playbin.h"
#include "platform/media/engine/VideoOutput.h"

#include <QFile>

#include <utility>

namespace sonavex::media {

namespace {

// Tag container types count as MPEG audio, so openFile can estimate their length from the file
// when the stream reports none.
bool isMpegAudio(const QString &mediaType)
{
    return mediaType == QLatin1String("audio/mpeg") || mediaType == QLatin1String("application/x-id3")
        || mediaType == QLatin1String("application/x-apetag");
}

// A rect without a positive width and height means the video keeps its natural size, placed at the
// rect's corner.
bool usesNaturalSize(const QRect &rect)
{
    return rect.width() <= 0 || rect.height() <= 0;
}

} // namespace

GstMediaDevice::GstMediaDevice(QObject *parent) : GstMediaDevice(nullptr, parent) {}

GstMediaDevice::GstMediaDevice(std::unique_ptr<VideoOutput> video, QObject *parent)
    : MediaDevice(parent), m_video(std::move(video))
{
    connect(&m_output, &AudioOutputChoice::outputMissing, this, &MediaDevice::audioOutputMissing);
}

GstMediaDevice::~GstMediaDevice()
{
    close();
}

// Every public call ends here, so lastError always matches the code the call returned.
MediaError GstMediaDevice::done(MediaError code)
{
    m_lastError = code;
    return code;
}

MediaError GstMediaDevice::requireOpen()
{
    return done(m_stream ? NoError : DeviceNotOpen);
}

bool GstMediaDevice::isOpen() const
{
    if (m_cd)
        return m_cd->isOpen();
    return m_stream != nullptr;
}

MediaError GstMediaDevice::open(const QString &element, const QString &deviceType)
{
    close();
    // An empty type is taken from the file name; a given one is put in canonical form.
    const QString type = deviceType.isEmpty() ? deviceTypeForFile(element) : canonicalDeviceType(deviceType);
    if (type.isEmpty() || !hasDriver(type))
        return done(NoDriver);
    // A CD opens even with an empty element, meaning the default drive. Files need a name.
    if (type == deviceTypes::CdAudio)
        return done(openCd(element));
    if (element.isEmpty())
        return done(NoElement);
    return done(openFile(element, type));
}

MediaError GstMediaDevice::openCd(const QString &drive)
{
    // The CD device is kept only after its open succeeds, so a failure leaves m_cd empty and the
    // device closed.
    auto cd = std::make_unique<CdAudioDevice>();
    cd->setOutputChoice(&m_output);
    if (const MediaError code = cd->open(drive, deviceTypes::CdAudio))
        return code;
    m_cd = std::move(cd);
    // The volume set while nothing was open carries over to the CD.
    m_cd->setVolume(m_volume);
    connect(m_cd.get(), &MediaDevice::finished, this, &MediaDevice::finished);
    return NoError;
}

MediaError GstMediaDevice::openFile(const QString &element, const QString &type)
{
    // File names are bytes: QFileInfo and QFile cannot reach one that is not UTF-8.
    const FileAttributeSet attributes = platform::attributesOf(element);
    // An empty attribute set means nothing exists at the path.
    if (!attributes)
        return FileNotFound;
    if (attributes.testFlag(FileAttribute::Directory))
        return NotMediaFile;
    QFile file;
    if (!platform::openForReading(file, element))
        return AccessDenied;
    // An empty file is rejected before GStreamer is started.
    if (file.size() == 0)
        return NotMediaFile;

    if (!ensureGstreamer())
        return NoDecoder;
    auto stream =
        std::make_unique<Playbin>(element, mayShowPictures(type, element) ? videoOutput().makeSink() : nullptr, this);
    if (GstElement *sink = m_output.makeSink())
        stream->setAudioSink(sink);
    stream->setReplayGain(m_replayGain);
    MediaError code = stream->preroll(OpenTimeoutMs);
    // The type check waits for preroll because the media type is known only then.
    if (!code && !driverAccepts(type, stream->mediaType()))
        code = WrongDeviceType;
    if (code) {
        stream.reset();
        // The stream is destroyed first, then the video output lets go of its surface and last
        // frame.
        if (m_video)
            m_video->release();
        return code;
    }

    m_timeline = MediaTimeline();
    // The origin is the prerolled stream position, so device time 0 is where the stream stands
    // after open.
    m_timeline.setOriginNs(stream->positionNs());
    qint64 lengthMs = stream->durationNs() / 1000000;
    // When the stream reports no duration for MPEG audio, the length is estimated from the file,
    // falling back to 0.
    if (lengthMs <= 0 && isMpegAudio(stream->mediaType()))
        lengthMs = estimateMpegAudioLengthMs(file).value_or(0);
    m_timeline.setLengthMs(lengthMs);
    m_timeline.setFrameRate(stream->frameRateNum(), stream->frameRateDen());

    m_caps = Capabilities{true, false, stream->hasVideo(), stream->hasAudio(), type};
    m_stream = std::move(stream);
    m_stream->setVolume(m_volume);
    connect(m_stream.get(), &Playbin::endOfStream, this, [this] { reachEnd(true); });
    // A stream that breaks off while playing has reached the end of what can be played.
    connect(m_stream.get(), &Playbin::failed, this, [this] { reachEnd(false); });
    connect(m_stream.get(), &Playbin::durationChanged, this, &GstMediaDevice::onDurationChanged);
    connect(m_stream.get(), &Playbin::nextFileStarted, this, &GstMediaDevice::startQueued);
    // The stream is offered the last queued file only if one exists and has not already been
    // passed on.
    connect(m_stream.get(), &Playbin::nextFileWanted, this, [this] {
        if (!m_queued.isEmpty() && !m_stream->nextFilePending())
            Q_EMIT queuedNextWanted(m_queued.last());
    });
    // A file device always opens in milliseconds.
    m_format = TimeFormat::Milliseconds;
    m_mode = Mode::Stopped;
    showVideo();
    return NoError;
}

MediaError GstMediaDevice::close()
{
    m_queued.clear();
    m_cd.reset();
    // A play still pending is reported as finished with false.
    finishPlay(false);
    m_stream.reset();
    if (m_video)
        m_video->release();
    m_caps = Capabilities();
    m_mode = Mode::NotReady;
    m_atEnd = false;
    m_heldMs.reset();
    return done(NoError);
}

MediaError GstMediaDevice::play()
{
    if (m_cd)
        return m_cd->play();
    if (requireOpen())
        return m_lastError;
    // After the end, play starts again from time 0.
    if (m_atEnd && !m_stream->seek(m_timeline.streamNs(0)))
        return done(PlaybackFailed);
    m_atEnd = false;
    if (!m_stream->play())
        return done(PlaybackFailed);
    m_heldMs.reset();
    m_mode = Mode::Playing;
    // Marks the play whose completion finishPlay will post exactly once.
    m_playPending = true;
    return done(NoError);
}

MediaError GstMediaDevice::stop()
{
    if (m_cd)
        return m_cd->stop();
    if (requireOpen())
        return m_lastError;
    // The position is captured before pausing, so a stopped device reports where it stopped. The
    // play ends as not ok.
    if (m_mode == Mode::Playing || m_mode == Mode::Paused) {
        m_heldMs = currentMs();
        m_stream->pause();
        finishPlay(false);
    }
    // Stop also cancels every queued follow-on file.
    dropQueued();
    m_mode = Mode::Stopped;
    return done(NoError);
}

MediaError GstMediaDevice::pause()
{
    if (m_cd)
        return m_cd->pause();
    if (requireOpen())
        return m_lastError;
    if (m_mode == Mode::Playing) {
        m_heldMs = currentMs();
        m_stream->pause();
        m_mode = Mode::Paused;
    }
    return done(NoError);
}

MediaError GstMediaDevice::resume()
{
    if (m_cd)
        return m_cd->resume();
    if (requireOpen())
        return m_lastError;
    // Resuming a device that is not paused behaves as play.
    if (m_mode != Mode::Paused)
        return play();
    if (!m_stream->play())
        return done(PlaybackFailed);
    m_heldMs.reset();
    m_mode = Mode::Playing;
    return done(NoError);
}

MediaError GstMediaDevice::seek(qint64 position)
{
    if (m_cd)
        return m_cd->seek(position);
    if (requireOpen())
        return m_lastError;
    // A position equal to the length is allowed. It marks the end without moving the stream, so
    // the next play restarts from 0.
    if (position < 0 || position > m_timeline.length(m_format))
        return done(OutOfRange);
    m_stream->pause();
    finishPlay(false);
    m_mode = Mode::Stopped;
    m_atEnd = position == m_timeline.length(m_format);
    if (m_atEnd) {
        m_heldMs.reset();
        return done(NoError);
    }
    const qint64 ms = m_timeline.toMs(position, m_format);
    if (!m_stream->seek(m_timeline.streamNs(ms)))
        return done(PlaybackFailed);
    // Position reports the target until play starts again.
    m_heldMs = ms;
    return done(NoError);
}

MediaError GstMediaDevice::seekToStart()
{
    if (m_cd)
        return m_cd->seekToStart();
    return seek(0);
}

MediaError GstMediaDevice::setTimeFormat(TimeFormat format)
{
    if (m_cd)
        return m_cd->setTimeFormat(format);
    if (requireOpen())
        return m_lastError;
    const bool supported = format == TimeFormat::Milliseconds
        || (format == TimeFormat::Frames && m_caps.hasVideo && m_timeline.countsFrames());
    if (!supported)
        return done(UnsupportedTimeFormat);
    m_format = format;
    return done(NoError);
}

TimeFormat GstMediaDevice::timeFormat() const
{
    if (m_cd)
        return m_cd->timeFormat();
    return m_format;
}

qint64 GstMediaDevice::currentMs() const
{
    // The held value wins; otherwise the stream clock is converted to device milliseconds.
    return m_heldMs ? *m_heldMs : m_timeline.msFromStream(m_stream->positionNs());
}

qint64 GstMediaDevice::length()
{
    if (m_cd)
        return m_cd->length();
    if (requireOpen())
        return 0;
    return m_timeline.length(m_format);
}

qint64 GstMediaDevice::position()
{
    if (m_cd)
        return m_cd->position();
    if (requireOpen())
        return 0;
    // The end flag lets the timeline report the full length once play has run out.
    return m_timeline.position(currentMs(), m_atEnd, m_format);
}

Mode GstMediaDevice::mode()
{
    if (m_cd)
        return m_cd->mode();
    // The call is made only to set lastError; the mode is returned either way.
    requireOpen();
    return m_mode;
}

int GstMediaDevice::trackCount()
{
    if (m_cd)
        return m_cd->trackCount();
    // A file counts as a single track.
    return requireOpen() ? 0 : 1;
}

qint64 GstMediaDevice::trackLength(int track)
{
    if (m_cd)
        return m_cd->trackLength(track);
    if (requireOpen())
        return 0;
    if (track != 1) {
        done(OutOfRange);
        return 0;
    }
    return m_timeline.length(m_format);
}

qint64 GstMediaDevice::trackStart(int track)
{
    if (m_cd)
        return m_cd->trackStart(track);
    if (requireOpen())
        return 0;
    // The start is 0 even for a bad track number, but lastError records OutOfRange.
    if (track != 1)
        done(OutOfRange);
    return 0;
}

Capabilities GstMediaDevice::capabilities() const
{
    if (m_cd)
        return m_cd->capabilities();
    return m_caps;
}

MediaError GstMediaDevice::setDisplayWindow(QWidget *window)
{
    if (window == m_window)
        return done(NoError);
    m_window = window;
    showVideo();
    return done(NoError);
}

MediaError GstMediaDevice::setDisplayRect(const QRect &rect)
{
    if (m_cd)
        return m_cd->setDisplayRect(rect);
    if (requireOpen())
        return m_lastError;
    if (!m_caps.hasVideo)
        return done(NoVideo);
    m_rect = rect;
    showVideo();
    return done(NoError);
}

MediaError GstMediaDevice::setFitToWindow(bool fit)
{
    const bool changed = fit != m_fit;
    m_fit = fit;
    showVideo();
    // A paused film shows the frame it has at the new size only once it
    // prerolls again.
    if (changed && m_stream && m_caps.hasVideo && m_mode == Mode::Paused)
        m_stream->seek(m_stream->positionNs());
    return done(NoError);
}

QRect GstMediaDevice::displayRect() const
{
    if (m_cd)
        return m_cd->displayRect();
    // Example: a rect at (10,20) with zero size over 640x480 video gives (10,20,640,480).
    return usesNaturalSize(m_rect) ? QRect(m_rect.topLeft(), naturalSize()) : m_rect;
}

QSize GstMediaDevice::naturalSize() const
{
    return m_stream && m_caps.hasVideo ? m_stream->naturalSize() : QSize();
}

MediaError GstMediaDevice::eject()
{
    if (m_cd)
        return m_cd->eject();
    if (requireOpen())
        return m_lastError;
    // Files cannot be ejected, but a closed device still reports DeviceNotOpen first.
    return done(UnsupportedFunction);
}

MediaError GstMediaDevice::setAudioEnabled(bool on)
{
    if (m_cd)
        return m_cd->setAudioEnabled(on);
    if (requireOpen())
        return m_lastError;
    m_stream->setMuted(!on);
    return done(NoError);
}

// Kept for the items opened later, so it can be set with nothing open.
MediaError GstMediaDevice::setVolume(double volume)
{
    m_volume = volume;
    if (m_cd)
        return m_cd->setVolume(volume);
    if (m_stream)
        m_stream->setVolume(volume);
    return done(NoError);
}

// Takes effect from the next item opened: the stream in play keeps its level.
MediaError GstMediaDevice::setReplayGain(ReplayGain mode)
{
    m_replayGain = mode;
    return done(NoError);
}

MediaError GstMediaDevice::setAudioOutput(const QString &id)
{
    // openFile and openCd take their audio sink or choice from m_output, so the change reaches
    // items opened after it.
    m_output.setOutput(id);
    return done(NoError);
}

MediaError GstMediaDevice::discIdentity(quint32 &identity)
{
    if (m_cd)
        return m_cd->discIdentity(identity);
    // A closed device reports DeviceNotOpen; an open file has no disc identity.
    return done(requireOpen() ? m_lastError : UnsupportedFunction);
}

CdText GstMediaDevice::discText() const
{
    return m_cd ? m_cd->discText() : CdText{};
}

std::optional<qint64> GstMediaDevice::toMilliseconds(qint64 position)
{
    if (m_cd)
        return m_cd->toMilliseconds(position);
    if (requireOpen())
        return std::nullopt;
    return m_timeline.toMs(position, m_format);
}

void GstMediaDevice::pumpMessages()
{
    if (m_cd)
        m_cd->pumpMessages();
    else if (m_stream)
        m_stream->pumpMessages();
}

MediaError GstMediaDevice::lastError() const
{
    if (m_cd)
        return m_cd->lastError();
    return m_lastError;
}

// Completion is posted, like the original layer's notification, so that a
// receiver may close or reopen the device without pulling the stream from
// under a running call.
void GstMediaDevice::finishPlay(bool ok)
{
    // Only the first end of a play posts completion, whether it ends by stop, seek, close or end
    // of stream.
    if (!m_playPending)
        return;
    m_playPending = false;
    QMetaObject::invokeMethod(this, [this, ok] { Q_EMIT finished(ok); }, Qt::QueuedConnection);
}

void GstMediaDevice::reachEnd(bool ok)
{
    dropQueued();
    // A clean end pauses the pipeline; a failure halts it.
    if (ok)
        m_stream->pause();
    else
        m_stream->halt(); // a file handed over that does not decode fails the stream half-way

    m_heldMs.reset();
    // With the end flag set, position reads the length and the next play starts from 0.
    m_atEnd = true;
    m_mode = Mode::Stopped;
    finishPlay(ok);
}

void GstMediaDevice::onDurationChanged()
{
    const qint64 duration = m_stream->durationNs();
    // Non-positive updates are ignored, keeping any length already known, such as an MPEG
    // estimate.
    if (duration > 0)
        m_timeline.setLengthMs(duration / 1000000);
}

MediaError GstMediaDevice::queueNext(const QString &element)
{
    if (m_cd)
        return done(UnsupportedFunction);
    if (requireOpen())
        return m_lastError;
    if (!element.isEmpty()) {
        // Video streams cannot chain files; an empty element is always accepted and clears the
        // stream's next file.
        if (m_caps.hasVideo)
            return done(UnsupportedFunction);
        const FileAttributeSet attributes = platform::attributesOf(element);
        if (!attributes)
            return done(FileNotFound);
        if (attributes.testFlag(FileAttribute::Directory))
            return done(NotMediaFile);
    }
    // A file not yet handed to the stream is replaced.
    if (!m_queued.isEmpty() && m_stream->nextFilePending())
        m_queued.removeLast();
    if (!element.isEmpty())
        m_queued.append(element);
    m_stream->setNextFile(element);
    return done(NoError);
}

void GstMediaDevice::dropQueued()
{
    m_queued.clear();
    if (m_stream)
        m_stream->setNextFile({});
}

// The stream goes on with the queued file: its own clock, length and end.
void GstMediaDevice::startQueued()
{
    if (m_queued.isEmpty())
        return;
    // Files start in the order they were queued, so the first one is the file now playing.
    const QString element = m_queued.takeFirst();
    m_timeline = MediaTimeline();
    m_timeline.setOriginNs(0);
    // The new file's timeline starts at origin 0, and its length is clamped to 0 while still
    // unknown.
    m_timeline.setLengthMs(qMax<qint64>(m_stream->durationNs() / 1000000, 0));
    m_atEnd = false;
    m_heldMs.reset();
    m_mode = Mode::Playing;
    // Posted: the receiver may close the device, and this runs in the bus handler.
    QMetaObject::invokeMethod(this, [this, element] { Q_EMIT queuedStarted(element); }, Qt::QueuedConnection);
}

VideoOutput &GstMediaDevice::videoOutput()
{
    // Made on first use and kept across streams.
    if (!m_video)
        m_video = makeVideoOutput();
    return *m_video;
}

void GstMediaDevice::showVideo()
{
    if (!m_stream || !m_caps.hasVideo || !m_video)
        return;
    const QSize natural = m_stream->naturalSize();
    // Fit mode scales the video into the whole window. Otherwise it is shown at the rect's corner
    // at natural size, ignoring the rect's size.
    if (m_fit && m_window) {
        const QRect fitted = fittedRect(natural, m_window->size());
        m_video->show(m_window, fitted.topLeft(), fitted.size());
        return;
    }
    m_video->show(m_window, m_rect.topLeft(), natural);
}

} // namespace sonavex::media
