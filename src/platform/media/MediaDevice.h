#pragma once

#include "platform/media/CdToc.h"
#include "platform/media/MediaError.h"

#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

class QWidget;

namespace sonavex::media {

// Device modes as the status query reports them.
enum class Mode { NotReady, Stopped, Playing, Recording, Seeking, Paused, Open };

// Units of positions and lengths. Every device speaks milliseconds; video
// devices also count frames; CD audio also speaks tracks-minutes-seconds-frames
// and minutes-seconds-frames.
enum class TimeFormat { Milliseconds, Frames, Tmsf, Msf };

struct Capabilities {
    bool canPlay = false;
    bool canEject = false;
    bool hasVideo = false;
    bool hasAudio = false;
    QString deviceType; // "WaveAudio", "Sequencer", "AVIVideo", "DigitalVideo", "CDAudio"
};

// Loudness levelling from the files' ReplayGain tags.
enum class ReplayGain { Off = 0, Track = 1, Album = 2 };

// The device type names the player may ask for; an empty name means AutoSelect.
inline constexpr const char *AutoSelect = "";

// One open media item. Every operation returns the layer's error
// (NoError on success) and records it as lastError(); queries record theirs too.
// All calls are made from the main thread and return promptly.
class MediaDevice : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~MediaDevice() override = default;

    // Opens `element` (a file name; for CD audio the drive or a .cue image,
    // empty for the default drive) with the named device type, or picks one
    // by extension when `deviceType` is empty. Closes whatever was open first.
    virtual MediaError open(const QString &element, const QString &deviceType) = 0;
    virtual MediaError close() = 0;
    virtual bool isOpen() const = 0;

    // Plays from the current position; at the end of the medium the device
    // first returns to the start. `finished` is emitted when play completes.
    virtual MediaError play() = 0;
    virtual MediaError stop() = 0;
    virtual MediaError pause() = 0;
    virtual MediaError resume() = 0; // falls back to play() where the device refuses
    // Moves to `position` (current time format) and leaves the device stopped there.
    virtual MediaError seek(qint64 position) = 0;
    virtual MediaError seekToStart() = 0;

    // A device opens in milliseconds; CD audio in tmsf.
    virtual MediaError setTimeFormat(TimeFormat format) = 0;
    virtual TimeFormat timeFormat() const = 0;

    // Status queries, in the current time format. Position is 0 at the first
    // moment of the medium, never beyond length(), and equals length() once
    // the end of the medium has been reached.
    virtual qint64 length() = 0;
    virtual qint64 position() = 0;
    virtual Mode mode() = 0;
    virtual int trackCount() = 0;
    virtual qint64 trackLength(int track) = 0; // 1-based track number
    virtual qint64 trackStart(int track) = 0;

    virtual Capabilities capabilities() const = 0;

    // Video output: frames are painted at natural size at the rectangle's
    // left and top, unscaled. A rectangle with right and bottom both 0 means
    // natural size at the given left and top; in QRect terms, any rectangle
    // without a positive width and height, e.g. QRect(left, top, 0, 0).
    virtual MediaError setDisplayWindow(QWidget *window) = 0;
    virtual MediaError setDisplayRect(const QRect &rect) = 0;
    virtual QRect displayRect() const = 0; // the "where" query
    virtual QSize naturalSize() const = 0;

    // Full screen: pictures scaled to fill the display window with their
    // aspect kept, centred, black around; off: the display rectangle rules
    // above. Devices without pictures refuse.
    virtual MediaError setFitToWindow(bool fit)
    {
        Q_UNUSED(fit);
        return UnsupportedFunction;
    }
    virtual MediaError eject() = 0;
    // Sound on or off ("set ... audio all off"); devices without it refuse.
    virtual MediaError setAudioEnabled(bool on)
    {
        Q_UNUSED(on);
        return UnsupportedFunction;
    }
    // Output volume, linear, 1.0 full. The device keeps it for the items it
    // opens later; devices without a volume refuse.
    virtual MediaError setVolume(double volume)
    {
        Q_UNUSED(volume);
        return UnsupportedFunction;
    }
    virtual double volume() const { return 1.0; }
    // The audio output the items opened from now on play on, by its stored
    // identity (audioOutputId); empty for the desktop's default. A chosen
    // output that is missing at open plays on the default and is reported by
    // audioOutputMissing, once until it is back. Devices without it refuse.
    virtual MediaError setAudioOutput(const QString &id)
    {
        Q_UNUSED(id);
        return UnsupportedFunction;
    }
    // ReplayGain for the items opened from now on, the peaks keeping the
    // raised level from clipping; devices without it refuse.
    virtual MediaError setReplayGain(ReplayGain mode)
    {
        Q_UNUSED(mode);
        return UnsupportedFunction;
    }
    // The inserted disc's identity ("info cdaudio identity"); only CD audio has one.
    virtual MediaError discIdentity(quint32 &identity)
    {
        Q_UNUSED(identity);
        return UnsupportedFunction;
    }
    // The names the disc in the drive carries itself; empty when it has none.
    virtual CdText discText() const { return {}; }
    // Milliseconds, on the scale position() reads in milliseconds, of a
    // position given in the current time format; nothing when it names no
    // place. Positions of the CD formats pack their fields into numbers that
    // do not sort in time order, so compare them this way.
    virtual std::optional<qint64> toMilliseconds(qint64 position)
    {
        return timeFormat() == TimeFormat::Milliseconds ? std::optional<qint64>(position) : std::nullopt;
    }
    // Gapless play: the file `element` follows the sound item in play in the
    // same stream, without a gap, when that ends; an empty one takes the
    // queued file back. A file already handed to the stream follows all the
    // same unless the device is stopped or closed; after queuedNextWanted,
    // `element` follows the file that signal named. Devices without it, and
    // items with video, refuse.
    virtual MediaError queueNext(const QString &element)
    {
        Q_UNUSED(element);
        return UnsupportedFunction;
    }
    // The first file that is to follow and has not started yet; empty for none.
    // Play reaching its end, failing, stopping and closing drop it.
    virtual QString queuedElement() const { return {}; }
    virtual MediaError lastError() const = 0;
    // Handles the messages the stream has posted so far without running the
    // event loop, so that a caller that blocks still sees play end.
    virtual void pumpMessages() {}

Q_SIGNALS:
    // The chosen audio output was missing at open: the item plays on the default.
    void audioOutputMissing(const QString &id);
    // Completion notification of play and resume; `ok` is false when play was
    // interrupted or failed.
    void finished(bool ok);
    // The queued file has started to sound and is now the open item: its
    // length and position (from 0) are what the device reports from now on.
    void queuedStarted(const QString &element);
    // A queued file has been read through before it sounds (a short one):
    // queueNext() now names the file to follow it, or none.
    void queuedNextWanted(const QString &after);
};

} // namespace sonavex::media
