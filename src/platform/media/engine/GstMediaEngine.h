/*
 * Declares the final MediaEngine that creates playback devices and audio-output watchers. It reads
 * tags from a file path or from an in-memory byte array, with the caller choosing whether cover
 * art is wanted.
 */
#pragma once

#include "platform/media/MediaEngine.h"

namespace sonavex::media {

// The media engine over GStreamer and TagLib.
class GstMediaEngine final : public MediaEngine {
public:
    std::unique_ptr<MediaDevice> createDevice() override;
    std::unique_ptr<AudioOutputList> watchAudioOutputs() override;
    tags::TagReading readTags(const QString &path, tags::CoverWanted cover) override;
    tags::TagReading readTagsFromData(const QByteArray &data, tags::CoverWanted cover) override;
};

} // namespace sonavex::media
