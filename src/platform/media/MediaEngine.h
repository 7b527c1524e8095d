#pragma once

#include "platform/media/MediaDevice.h"
#include "platform/tags/TagReader.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace sonavex::media {

struct AudioOutput {
    QString id;   // stays the same across runs and reconnections: what is stored
    QString name; // as the desktop names the device
};

// The desktop's audio outputs, kept up to date while they come and go (a
// headset plugged in, a Bluetooth speaker out of reach).
class AudioOutputList : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual QList<AudioOutput> outputs() const = 0;

Q_SIGNALS:
    // An output came or went.
    void changed();
};

// What plays and reads media: GStreamer and TagLib behind one interface.
// The program loads it from a module of its own when it is first needed, so
// that a start does not wait for those libraries before the window appears.
class MediaEngine {
public:
    virtual ~MediaEngine() = default;

    virtual std::unique_ptr<MediaDevice> createDevice() = 0;
    virtual std::unique_ptr<AudioOutputList> watchAudioOutputs() = 0;
    virtual tags::TagReading readTags(const QString &path, tags::CoverWanted cover) = 0;
    virtual tags::TagReading readTagsFromData(const QByteArray &data, tags::CoverWanted cover) = 0;
};

// The process's engine, made at the first call; nullptr when it cannot be
// loaded (a broken installation), which callers report as a missing driver.
// The program loads it from its module; tests and tools link it in.
MediaEngine *mediaEngine();

} // namespace sonavex::media
