/*
 * Wraps one playbin pipeline for a file or a CD track and turns its state changes, queries and bus
 * messages into Qt calls and signals. preroll brings the pipeline to PAUSED by popping bus
 * messages directly, and later messages reach handleMessage through BusWatch. For file playback,
 * about-to-finish blocks a streaming thread on m_nextLock until setNextFile names a URI, a wake
 * bumps m_wakeSerial, or 200 ms pass. STREAM_START messages then report each file handed over.
 */
#include "platform/media/engine/Playbin.h"

#include "platform/fs/FileName.h"
#include "platform/media/engine/BusWatch.h"
#include "platform/media/engine/GstRuntime.h"
#include "platform/media/MediaError.h"
#include "platform/media/MediaLog.h"

#include <gst/pbutils/missing-plugins.h>
#include <gst/video/video.h>

#include <QDeadlineTimer>
#include <QFile>

#include <cstring>
#include <utility>

namespace sonavex::media {

namespace {

// How long the end of a stream waits for the owner to name the next file;
// the audio sink still has about this much to play.
constexpr int NextFileWaitMs = 200;

// playbin's GstPlayFlags: video, audio, software volume and native video (the
// video sinks convert pictures themselves and nothing scales them); no
// subtitles, visualisation, deinterlacing or colour balance.
constexpr guint PlayFlags = 0x1 | 0x2 | 0x10 | 0x40;

// fluiddec's default gain of 0.2 is far quieter than other media.
constexpr double MidiSynthGain = 1.0;

// This is called for every element playbin creates; only elements made by fluiddec are changed.
void onElementSetup(GstElement *, GstElement *element, gpointer)
{
    GstElementFactory *factory = gst_element_get_factory(element);
    if (factory && std::strcmp(GST_OBJECT_NAME(factory), "fluiddec") == 0)
        g_object_set(element, "synth-gain", MidiSynthGain, nullptr);
}

GstElement *makeOutputSink()
{
    // Without a real output, a fakesink with sync on still paces playback by the clock, so
    // positions and the end arrive in real time.
    if (audioOutputAvailable())
        return gst_element_factory_make("autoaudiosink", nullptr);
    GstElement *sink = gst_element_factory_make("fakesink", nullptr);
    g_object_set(sink, "sync", TRUE, nullptr);
    return sink;
}

// The output behind a volume element of our own, which playbin's volume and
// mute then drive. Where the output has no volume of its own (the null sink),
// playbin would otherwise add its software volume, which GStreamer 1.22
// never frees: one element per item played.
GstElement *withOwnVolume(GstElement *sink)
{
    GstElement *volume = gst_element_factory_make("volume", nullptr);
    // If either element is missing, the bare sink is returned (possibly null) and a spare volume
    // element is freed.
    if (!sink || !volume) {
        if (volume)
            gst_object_unref(gst_object_ref_sink(volume));
        return sink;
    }
    GstElement *bin = gst_bin_new(nullptr);
    gst_bin_add_many(GST_BIN(bin), volume, sink, nullptr);
    gst_element_link(volume, sink);
    // The ghost pad lets the bin take audio as the sink would. The bin is returned floating for
    // playbin to take.
    const PadPtr pad(gst_element_get_static_pad(volume, "sink"));
    gst_element_add_pad(bin, gst_ghost_pad_new("sink", pad.get()));
    return bin;
}

// Searches every element, including those in nested bins, for a typefind element. It returns the
// name of that element's first caps structure, such as "audio/mpeg", or an empty string when no
// type has been found.
QString typefindMediaType(GstElement *pipeline)
{
    QString type;
    GstIterator *it = gst_bin_iterate_recurse(GST_BIN(pipeline));
    GValue item = G_VALUE_INIT;
    // The loop stops at the first type found; a resync or error from the iterator also ends it.
    while (type.isEmpty() && gst_iterator_next(it, &item) == GST_ITERATOR_OK) {
        GstElement *element = GST_ELEMENT(g_value_get_object(&item));
        GstElementFactory *factory = gst_element_get_factory(element);
        if (factory && std::strcmp(GST_OBJECT_NAME(factory), "typefind") == 0) {
            GstCaps *caps = nullptr;
            // g_object_get returns a caps reference the caller owns, which CapsPtr releases.
            g_object_get(element, "caps", &caps, nullptr);
            if (caps) {
                CapsPtr owned(caps);
                if (gst_caps_get_size(caps) > 0)
                    type = QString::fromUtf8(gst_structure_get_name(gst_caps_get_structure(caps, 0)));
            }
        }
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(it);
    return type;
}

} // namespace

MediaError errorCodeFor(const GError *error, bool missingPlugin)
{
    // A missing-plugin message seen earlier decides the result, whatever the error says.
    if (missingPlugin)
        return NoDecoder;
    if (!error)
        return PlaybackFailed;
    if (error->domain == GST_RESOURCE_ERROR) {
        switch (error->code) {
        case GST_RESOURCE_ERROR_NOT_FOUND: return FileNotFound;
        case GST_RESOURCE_ERROR_NOT_AUTHORIZED: return AccessDenied;
        case GST_RESOURCE_ERROR_BUSY: return DeviceBusy;
        // A file that cannot be opened for reading is reported like a refused authorisation.
        case GST_RESOURCE_ERROR_OPEN_READ: return AccessDenied;
        default: return PlaybackFailed;
        }
    }
    // Streams fail on data they cannot make sense of ("internal data stream
    // error" included): not a media file, or a damaged one.
    if (error->domain == GST_STREAM_ERROR)
        return error->code == GST_STREAM_ERROR_CODEC_NOT_FOUND ? NoDecoder : NotMediaFile;
    // A missing plugin can also arrive as a core error without the element message.
    if (error->domain == GST_CORE_ERROR && error->code == GST_CORE_ERROR_MISSING_PLUGIN)
        return NoDecoder;
    return PlaybackFailed;
}

Playbin::Playbin(const QString &path, GstElement *videoSink, QObject *parent) : QObject(parent)
{
    // Without GStreamer, the floating video sink is released here and m_pipeline stays null, so
    // every later call fails or does nothing.
    if (!ensureGstreamer()) {
        if (videoSink)
            gst_object_unref(gst_object_ref_sink(videoSink));
        return;
    }
    // The path is first encoded to the file system's byte form, then turned into a file URI.
    GCharPtr uri(gst_filename_to_uri(platform::encodeName(path).constData(), nullptr));
    build(QByteArray(uri.get()), videoSink);
}

// The CD URI carries only the track; the device is passed to the source in onSourceSetup. No
// next-file handover is connected for CDs.
Playbin::Playbin(const QString &device, int track, QObject *parent)
    : QObject(parent), m_sourceDevice(QFile::encodeName(device))
{
    if (ensureGstreamer())
        build("cdda://" + QByteArray::number(track), nullptr);
}

void Playbin::build(const QByteArray &uri, GstElement *videoSink)
{
    // Taken now, so that it is released whatever happens below.
    ElementPtr ownedSink(
        GST_ELEMENT(gst_object_ref_sink(videoSink ? videoSink : gst_element_factory_make("fakesink", nullptr))));
    // If playbin cannot be made, ownedSink still releases the video sink, and m_pipeline stays
    // null.
    GstElement *playbin = gst_element_factory_make("playbin", nullptr);
    if (!playbin)
        return;
    // Sinking the floating playbin makes m_pipeline its owner.
    m_pipeline.reset(GST_ELEMENT(gst_object_ref_sink(playbin)));

    // playbin takes the floating audio bin and a reference of its own to the video sink; ownedSink
    // drops this function's reference on return.
    g_object_set(playbin, "uri", uri.constData(), "flags", PlayFlags, "audio-sink", withOwnVolume(makeOutputSink()), "video-sink",
                 ownedSink.get(), nullptr);
    g_signal_connect(playbin, "element-setup", G_CALLBACK(onElementSetup), nullptr);
    // source-setup fires when playbin makes its source, before the source opens the device.
    if (!m_sourceDevice.isEmpty())
        g_signal_connect(playbin, "source-setup", G_CALLBACK(&Playbin::onSourceSetup), this);
    else
        g_signal_connect(playbin, "about-to-finish", G_CALLBACK(&Playbin::onAboutToFinish), this);

    m_bus.reset(gst_element_get_bus(playbin));
    // The watch gets its own bus reference, so m_bus stays usable for preroll's direct pops.
    m_watch = new BusWatch(BusPtr(GST_BUS(gst_object_ref(m_bus.get()))),
                           [this](GstMessage *message) { handleMessage(message); }, this);
}

void Playbin::onSourceSetup(GstElement *, GstElement *source, gpointer self)
{
    // Only sources with a device property are changed; the others keep their default.
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(source), "device"))
        g_object_set(source, "device", static_cast<Playbin *>(self)->m_sourceDevice.constData(), nullptr);
}

// Runs on a streaming thread: the new URI must be set before it returns, or
// the pipeline goes to its end.
void Playbin::onAboutToFinish(GstElement *playbin, gpointer self)
{
    // The lock guards the handover state shared with setNextFile, wakeNextWait and handleMessage
    // on the GUI thread.
    auto *owner = static_cast<Playbin *>(self);
    QMutexLocker lock(&owner->m_nextLock);
    // The file handed over last has just been read through, possibly before
    // the owner has seen it start: it is asked to name the next one, and
    // given a moment to.
    if (owner->m_nextUri.isEmpty() && owner->m_awaitingNext)
        QMetaObject::invokeMethod(owner, &Playbin::nextFileWanted, Qt::QueuedConnection);
    // The serial taken here lets wakeNextWait end this wait even while m_awaitingNext is still
    // true.
    const int serial = owner->m_wakeSerial;
    const QDeadlineTimer deadline(NextFileWaitMs);
    while (owner->m_nextUri.isEmpty() && owner->m_awaitingNext && serial == owner->m_wakeSerial) {
        // wait releases m_nextLock while blocked. A timeout ends the loop, while any other wakeup
        // re-checks all three conditions.
        if (!owner->m_nextNamed.wait(&owner->m_nextLock, deadline))
            break;
    }
    if (owner->m_nextUri.isEmpty()) {
        // Running out before play was called marks an early drain, so that setNextFile seeks to
        // make playbin ask for the next file again.
        owner->m_drainedEarly = !owner->m_played;
        return;
    }
    // A URI set inside this handler becomes the next file without a gap. The counter tells
    // handleMessage that the coming STREAM_START belongs to a handover.
    g_object_set(playbin, "uri", owner->m_nextUri.constData(), nullptr);
    owner->m_nextUri.clear();
    ++owner->m_handedOver;
    // The owner has to name another file before the next about-to-finish, or that call waits
    // again.
    owner->m_awaitingNext = true;
}

void Playbin::setNextFile(const QString &path)
{
    QByteArray uri;
    // An empty path leaves the URI empty, which releases a waiting thread with nothing, so the
    // stream ends.
    if (!path.isEmpty()) {
        GCharPtr converted(gst_filename_to_uri(platform::encodeName(path).constData(), nullptr));
        uri = QByteArray(converted.get());
    }
    QMutexLocker lock(&m_nextLock);
    m_nextUri = uri;
    m_awaitingNext = false;
    // A short file may have been read through while it prerolled: reading
    // it again from where it stands asks for the next file once more.
    const bool readAgain = !uri.isEmpty() && std::exchange(m_drainedEarly, false);
    m_nextNamed.wakeAll();
    // The lock is dropped before seeking, because seek takes m_nextLock again through
    // wakeNextWait.
    lock.unlock();
    if (readAgain)
        seek(positionNs());
}

bool Playbin::nextFilePending()
{
    const QMutexLocker lock(&m_nextLock);
    return !m_nextUri.isEmpty();
}

void Playbin::wakeNextWait()
{
    const QMutexLocker lock(&m_nextLock);
    // A wait under way sees the changed serial and returns without a URI.
    ++m_wakeSerial;
    m_drainedEarly = false;
    m_nextNamed.wakeAll();
}

Playbin::~Playbin()
{
    {
        const QMutexLocker lock(&m_nextLock);
        // Clearing m_awaitingNext and waking release a streaming thread blocked in
        // onAboutToFinish. The change to NULL below waits for the streaming threads to stop.
        m_awaitingNext = false;
    }
    wakeNextWait();
    if (m_pipeline)
        gst_element_set_state(m_pipeline.get(), GST_STATE_NULL);
}

MediaError Playbin::preroll(int timeoutMs)
{
    if (!m_pipeline)
        return NoDecoder;
    // SUCCESS or NO_PREROLL means PAUSED was reached at once; ASYNC means it finishes later and is
    // waited for below.
    const GstStateChangeReturn change = gst_element_set_state(m_pipeline.get(), GST_STATE_PAUSED);
    if (change == GST_STATE_CHANGE_SUCCESS || change == GST_STATE_CHANGE_NO_PREROLL) {
        readStreamInfo();
        return NoError;
    }
    const QDeadlineTimer deadline(timeoutMs);
    const auto wanted = GstMessageType(GST_MESSAGE_ASYNC_DONE | GST_MESSAGE_ERROR | GST_MESSAGE_ELEMENT);
    for (;;) {
        // Bus messages are popped here directly, bypassing BusWatch, until ASYNC_DONE, an error or
        // the deadline. Element messages are only checked for missing plugins.
        MessagePtr message(
            gst_bus_timed_pop_filtered(m_bus.get(), deadline.remainingTime() * GST_MSECOND, wanted));
        if (!message)
            return change == GST_STATE_CHANGE_FAILURE ? PlaybackFailed : OpenTimeout;
        switch (GST_MESSAGE_TYPE(message.get())) {
        case GST_MESSAGE_ELEMENT:
            m_missingPlugin = m_missingPlugin || gst_is_missing_plugin_message(message.get());
            break;
        case GST_MESSAGE_ERROR: {
            GError *raw = nullptr;
            gst_message_parse_error(message.get(), &raw, nullptr);
            GErrorPtr error(raw);
            return errorCodeFor(error.get(), m_missingPlugin);
        }
        // Given the filter, only ASYNC_DONE reaches this case.
        default:
            readStreamInfo();
            return NoError;
        }
    }
}

void Playbin::readStreamInfo()
{
    // This runs once the pipeline is PAUSED, when stream counts and negotiated caps are available.
    m_mediaType = typefindMediaType(m_pipeline.get());
    gint audioStreams = 0;
    gint videoStreams = 0;
    g_object_get(m_pipeline.get(), "n-audio", &audioStreams, "n-video", &videoStreams, nullptr);
    m_hasAudio = audioStreams > 0;
    m_hasVideo = videoStreams > 0;
    if (!m_hasVideo)
        return;
    GstPad *rawPad = nullptr;
    // get-video-pad returns a reference to the first video stream's pad, or null.
    g_signal_emit_by_name(m_pipeline.get(), "get-video-pad", 0, &rawPad);
    if (!rawPad)
        return;
    PadPtr pad(rawPad);
    GstCaps *rawCaps = gst_pad_get_current_caps(pad.get());
    if (!rawCaps)
        return;
    CapsPtr caps(rawCaps);
    GstVideoInfo info;
    if (!gst_video_info_from_caps(&info, caps.get()))
        return;
    m_naturalSize = QSize(GST_VIDEO_INFO_WIDTH(&info), GST_VIDEO_INFO_HEIGHT(&info));
    // A zero rate leaves the rate fields as they were.
    if (GST_VIDEO_INFO_FPS_N(&info) > 0 && GST_VIDEO_INFO_FPS_D(&info) > 0) {
        m_frameRateNum = GST_VIDEO_INFO_FPS_N(&info);
        m_frameRateDen = GST_VIDEO_INFO_FPS_D(&info);
    }
}

qint64 Playbin::positionNs() const
{
    gint64 position = -1;
    // -1 stands for no pipeline or a failed query, the same unknown value that
    // MediaTimeline::msFromStream expects.
    if (!m_pipeline || !gst_element_query_position(m_pipeline.get(), GST_FORMAT_TIME, &position))
        return -1;
    return position;
}

qint64 Playbin::durationNs() const
{
    gint64 duration = -1;
    if (!m_pipeline || !gst_element_query_duration(m_pipeline.get(), GST_FORMAT_TIME, &duration))
        return -1;
    return duration;
}

void Playbin::setAudioSink(GstElement *sink)
{
    // A replacement sink also goes behind its own volume element. Without a pipeline, the floating
    // sink is released instead.
    if (m_pipeline)
        g_object_set(m_pipeline.get(), "audio-sink", withOwnVolume(sink), nullptr);
    else
        gst_object_unref(gst_object_ref_sink(sink));
}

void Playbin::setReplayGain(ReplayGain mode)
{
    // Off adds nothing, and it does not remove a filter that is already set.
    if (!m_pipeline || mode == ReplayGain::Off)
        return;
    // rgvolume keeps the raised level below the file's peak; the limiter
    // catches what files without peaks would still clip.
    GError *raw = nullptr;
    // TRUE ghosts the unlinked end pads, so the bin fits in as playbin's audio filter.
    GstElement *filter = gst_parse_bin_from_description(
        "audioconvert ! rgvolume name=replaygain ! rglimiter ! audioconvert", TRUE, &raw);
    GErrorPtr error(raw);
    if (!filter) {
        qCDebug(lcMedia) << "no ReplayGain:" << (error ? error->message : "");
        return;
    }
    // The element is found by the name given in the description, to choose between track and album
    // gain.
    ElementPtr volume(gst_bin_get_by_name(GST_BIN(filter), "replaygain"));
    g_object_set(volume.get(), "album-mode", gboolean(mode == ReplayGain::Album), nullptr);
    g_object_set(m_pipeline.get(), "audio-filter", filter, nullptr);
}

std::optional<double> Playbin::replayGainDb() const
{
    if (!m_pipeline)
        return std::nullopt;
    GstElement *rawFilter = nullptr;
    // g_object_get returns a reference to the filter, which ElementPtr releases.
    g_object_get(m_pipeline.get(), "audio-filter", &rawFilter, nullptr);
    if (!rawFilter)
        return std::nullopt;
    ElementPtr filter(rawFilter);
    ElementPtr volume(gst_bin_get_by_name(GST_BIN(filter.get()), "replaygain"));
    if (!volume)
        return std::nullopt;
    gdouble gain = 0;
    // result-gain is the gain rgvolume applies, in dB; it is 0 before any tags have been read.
    g_object_get(volume.get(), "result-gain", &gain, nullptr);
    return gain;
}

bool Playbin::play()
{
    {
        const QMutexLocker lock(&m_nextLock);
        // m_played tells onAboutToFinish whether a drain happened before playback began.
        m_played = true;
    }
    return m_pipeline && gst_element_set_state(m_pipeline.get(), GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE;
}

bool Playbin::pause()
{
    return m_pipeline && gst_element_set_state(m_pipeline.get(), GST_STATE_PAUSED) != GST_STATE_CHANGE_FAILURE;
}

bool Playbin::halt()
{
    // Waking first lets a streaming thread blocked in onAboutToFinish return, so the state change
    // can complete.
    wakeNextWait();
    return m_pipeline && gst_element_set_state(m_pipeline.get(), GST_STATE_READY) != GST_STATE_CHANGE_FAILURE;
}

bool Playbin::seek(qint64 positionNs)
{
    // A flushing seek waits for the streaming threads.
    wakeNextWait();
    // An accurate seek lands on the exact time rather than the nearest keyframe, and negative
    // times are clamped to 0.
    return m_pipeline && gst_element_seek_simple(m_pipeline.get(), GST_FORMAT_TIME,
                                                 GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE),
                                                 qMax<qint64>(positionNs, 0));
}

// Tracks are counted from 1 here. For example, track 3 seeks to 2 in the source's "track" format,
// and 0 or less seeks to the first track.
bool Playbin::seekTrack(int track)
{
    // The source counts tracks from 0.
    return m_pipeline && gst_element_seek(m_pipeline.get(), 1.0, gst_format_get_by_nick("track"),
                                          GST_SEEK_FLAG_FLUSH, GST_SEEK_TYPE_SET, qMax(track - 1, 0),
                                          GST_SEEK_TYPE_NONE, -1);
}

void Playbin::pumpMessages()
{
    // Delivers queued bus messages now instead of waiting for the watch.
    if (m_watch)
        m_watch->drain();
}

void Playbin::setMuted(bool muted)
{
    if (m_pipeline)
        g_object_set(m_pipeline.get(), "mute", gboolean(muted), nullptr);
}

void Playbin::setVolume(double volume)
{
    // The value goes to playbin's volume property, which drives the volume element added by
    // withOwnVolume.
    if (m_pipeline)
        g_object_set(m_pipeline.get(), "volume", volume, nullptr);
}

void Playbin::handleMessage(GstMessage *message)
{
    switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_EOS:
        // With a next file handed over, playbin switches files without posting EOS, so this fires
        // only when nothing was named.
        Q_EMIT endOfStream();
        break;
    case GST_MESSAGE_ERROR: {
        GError *raw = nullptr;
        gst_message_parse_error(message, &raw, nullptr);
        GErrorPtr error(raw);
        // The error is mapped with any missing-plugin message seen before it.
        Q_EMIT failed(errorCodeFor(error.get(), m_missingPlugin));
        break;
    }
    case GST_MESSAGE_ELEMENT:
        m_missingPlugin = m_missingPlugin || gst_is_missing_plugin_message(message);
        break;
    case GST_MESSAGE_DURATION_CHANGED:
        Q_EMIT durationChanged();
        break;
    case GST_MESSAGE_STREAM_START: {
        QMutexLocker lock(&m_nextLock);
        // Each handover counted in onAboutToFinish pairs with one STREAM_START; a start with no
        // handover pending emits nothing.
        const bool handedOver = m_handedOver > 0;
        if (handedOver)
            --m_handedOver;
        // The signal is emitted after unlocking, so receivers may call setNextFile, which takes
        // the same lock.
        lock.unlock();
        if (handedOver)
            Q_EMIT nextFileStarted();
        break;
    }
    default:
        break;
    }
}

} // namespace sonavex::media
