/*
 * A scripted media device for player tests that stands in for a real playback engine. open() picks
 * a FakeMedium by the file's base name, or builds one from the track lists for CD audio, and later
 * calls read their failure flags from it. Position, mode and the queued element change only
 * through the device calls and the test's helpers (setPosition, playToEnd, playIntoQueued). Every
 * command goes to `commands`, opens and rewinds also go to `trace` when one is set, and each call
 * that stores a result leaves it in m_error for lastError().
 */
#pragma once

#include "platform/media/MediaDevice.h"

#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace sonavex::test {

// How a scripted medium behaves.
struct FakeMedium {
    // Copied into the device's length on open; play() from this position or past it starts again
    // at 0.
    qint64 length = 10000;
    bool failOpen = false;
    bool failPlay = false;
    bool stuck = false;      // plays, but its position never moves
    bool framesOnly = false; // refuses milliseconds and counts frames
};

// A media device driven by the test: media are scripted by base name, time
// moves only when the test says so, and the events a play run is checked by
// go to `trace` (a base name for each open, "!" appended when it failed;
// "rewind" for a return to the start).
class FakeMediaDevice : public media::MediaDevice {
public:
    // Keyed by complete base name, so "/x/song.mp3" uses the entry "song"; a name not listed plays
    // with a default FakeMedium.
    QHash<QString, FakeMedium> media;
    // Null means no trace; every append checks it first.
    QStringList *trace = nullptr;
    // Recorded before any check, so a command that fails still shows up here.
    QStringList commands;
    // CD audio: start and length of each track in milliseconds of the disc.
    QList<qint64> trackStarts, trackLengths;
    // While this holds anything but NotReady, mode() reports it in place of the device's own mode.
    media::Mode modeOverride = media::Mode::NotReady; // NotReady: none
    // When true, pause() on a CDAudio device leaves the mode Stopped rather than Paused.
    bool cdReportsPauseAsStopped = true;

    const FakeMedium &medium() const { return m_medium; }
    QString element() const { return m_element; }
    QString deviceType() const { return m_type; }
    void setPosition(qint64 position) { m_position = position; }
    // A stream that tells its length only once it plays.
    void setLength(qint64 length) { m_length = length; }
    // Play reaches the end of the medium.
    void playToEnd()
    {
        m_position = m_length;
        m_mode = media::Mode::Stopped;
    }
    // Play reaches the end of the medium and the queued file takes over, as
    // a gapless stream does: "~name" goes to the trace.
    bool playIntoQueued()
    {
        if (m_queued.isEmpty())
            return false;
        // The exchange empties the queue, so a second call without a new queueNext() returns
        // false.
        const QString element = std::exchange(m_queued, QString());
        record(QStringLiteral("takes over %1").arg(QFileInfo(element).fileName()));
        if (trace)
            trace->append("~" + QFileInfo(element).completeBaseName());
        m_element = element;
        m_medium = media.value(QFileInfo(element).completeBaseName());
        m_position = 0;
        m_length = m_medium.length;
        m_mode = media::Mode::Playing;
        Q_EMIT queuedStarted(element);
        return true;
    }

    media::MediaError open(const QString &element, const QString &deviceType) override
    {
        close();
        m_element = element;
        m_type = deviceType;
        // For CD audio the medium's length runs from 0 to the end of the last track, e.g. starts
        // {0, 180000} and lengths {180000, 200000} give 380000; with no tracks the second field,
        // failOpen, is true, so the open fails.
        const bool cd = deviceType == QLatin1String("CDAudio");
        m_medium = cd ? FakeMedium{trackStarts.isEmpty() ? 0 : trackStarts.last() + trackLengths.last(),
                                   trackStarts.isEmpty()}
                      : media.value(QFileInfo(element).completeBaseName());
        // A non-CD open of an empty path fails as well; close() has already run, so a failed open
        // leaves the device closed.
        const bool fails = m_medium.failOpen || (!cd && element.isEmpty());
        record(QStringLiteral("open %1 %2").arg(QFileInfo(element).fileName(), deviceType));
        // A CD open is traced as "cd" whatever the element; a failed file open gets "!" after its
        // base name.
        if (trace)
            trace->append(cd ? QStringLiteral("cd") : QFileInfo(element).completeBaseName() + (fails ? "!" : ""));
        if (fails)
            return m_error = media::NotMediaFile;
        m_open = true;
        m_position = 0;
        m_length = m_medium.length;
        m_format = m_medium.framesOnly ? media::TimeFormat::Frames : media::TimeFormat::Milliseconds;
        m_mode = media::Mode::Stopped;
        return m_error = media::NoError;
    }
    media::MediaError close() override
    {
        m_queued.clear();
        if (m_open)
            record(QStringLiteral("close"));
        m_open = false;
        m_mode = media::Mode::NotReady;
        return m_error = media::NoError;
    }
    bool isOpen() const override { return m_open; }

    media::MediaError play() override
    {
        record(QStringLiteral("play"));
        // On failure the mode and position stay as they were.
        if (!m_open || m_medium.failPlay)
            return m_error = media::PlaybackFailed;
        // A play that starts at or past the end rewinds to 0 first, e.g. after playToEnd().
        if (m_position >= m_length)
            m_position = 0;
        m_mode = media::Mode::Playing;
        return m_error = media::NoError;
    }
    media::MediaError stop() override
    {
        record(QStringLiteral("stop"));
        // The queue is cleared even when the device is closed and the call fails.
        m_queued.clear();
        if (!m_open)
            return m_error = media::PlaybackFailed;
        m_mode = media::Mode::Stopped;
        return m_error = media::NoError;
    }
    media::MediaError pause() override
    {
        record(QStringLiteral("pause"));
        if (!m_open)
            return m_error = media::PlaybackFailed;
        // Other device types, and CDs with cdReportsPauseAsStopped off, report Paused.
        m_mode = m_type == QLatin1String("CDAudio") && cdReportsPauseAsStopped ? media::Mode::Stopped
                                                                                 : media::Mode::Paused;
        return m_error = media::NoError;
    }
    media::MediaError resume() override
    {
        record(QStringLiteral("resume"));
        if (!m_open)
            return m_error = media::PlaybackFailed;
        m_mode = media::Mode::Playing;
        return m_error = media::NoError;
    }
    media::MediaError seek(qint64 position) override
    {
        record(QStringLiteral("seek %1").arg(position));
        if (!m_open)
            return m_error = media::PlaybackFailed;
        // Out-of-range targets are clamped: seek(15000) on a 10000 medium lands on 10000, seek(-5)
        // on 0.
        m_position = std::clamp<qint64>(position, 0, m_length);
        // Any seek leaves the device Stopped, so playback must be started again with play().
        m_mode = media::Mode::Stopped;
        return m_error = media::NoError;
    }
    media::MediaError seekToStart() override
    {
        record(QStringLiteral("seekToStart"));
        // seek(0) below also records "seek 0", so `commands` gets both "seekToStart" and "seek 0".
        if (trace)
            trace->append(QStringLiteral("rewind"));
        return seek(0);
    }

    media::MediaError setTimeFormat(media::TimeFormat format) override
    {
        // A frames-only medium rejects every other format and keeps the format it had.
        if (m_medium.framesOnly && format != media::TimeFormat::Frames)
            return m_error = media::UnsupportedTimeFormat;
        m_format = format;
        return m_error = media::NoError;
    }
    media::TimeFormat timeFormat() const override { return m_format; }

    media::MediaError setVolume(double volume) override
    {
        // Volume and output changes never touch m_error, so lastError() still reports the call
        // before.
        record(QStringLiteral("volume %1").arg(volume));
        m_volume = volume;
        return media::NoError;
    }
    double volume() const override { return m_volume; }
    media::MediaError setAudioOutput(const QString &id) override
    {
        record("output " + id);
        return media::NoError;
    }
    qint64 length() override { return m_open ? m_length : 0; }
    qint64 position() override { return m_open ? m_position : 0; }
    // modeOverride wins whether or not the device is open.
    media::Mode mode() override { return modeOverride != media::Mode::NotReady ? modeOverride : m_mode; }
    int trackCount() override { return int(trackStarts.size()); }
    // Tracks count from 1; track 0 or a number past the list gives 0 through QList::value.
    qint64 trackLength(int track) override { return trackLengths.value(track - 1); }
    qint64 trackStart(int track) override { return trackStarts.value(track - 1); }

    // A CD drive can eject.
    media::Capabilities capabilities() const override
    {
        // A closed device reports default capabilities.
        if (!m_open)
            return {};
        const bool cd = m_type == QLatin1String("CDAudio");
        return {true, cd, false, true, m_type};
    }
    media::MediaError setDisplayWindow(QWidget *) override { return media::NoError; }
    media::MediaError setDisplayRect(const QRect &) override { return media::NoError; }
    QRect displayRect() const override { return {}; }
    QSize naturalSize() const override { return {}; }
    media::MediaError eject() override
    {
        record(QStringLiteral("eject"));
        // Nothing is ejected; only the result depends on whether the device is open.
        return m_error = m_open ? media::NoError : media::DeviceNotOpen;
    }
    media::MediaError queueNext(const QString &element) override
    {
        // An empty element is recorded as "unqueue" and, on an open device, clears the queue.
        record(element.isEmpty() ? QStringLiteral("unqueue") : "queue " + QFileInfo(element).fileName());
        if (!m_open)
            return m_error = media::DeviceNotOpen;
        m_queued = element;
        return m_error = media::NoError;
    }
    QString queuedElement() const override { return m_queued; }
    media::MediaError lastError() const override { return m_error; }

private:
    void record(const QString &command) { commands.append(command); }

    FakeMedium m_medium;
    QString m_element, m_type;
    QString m_queued;
    bool m_open = false;
    qint64 m_position = 0;
    double m_volume = 1.0;
    qint64 m_length = 0;
    media::Mode m_mode = media::Mode::NotReady;
    media::TimeFormat m_format = media::TimeFormat::Milliseconds;
    media::MediaError m_error = media::NoError;
};

} // namespace sonavex::test
