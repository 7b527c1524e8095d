/*
 * Supplies the GStreamer-backed objects behind MediaEngine. Each factory call builds a new object
 * on the heap and gives the caller sole ownership. Both tag readers forward to the same TagLib
 * function, one for a file path and one for bytes already in memory.
 */
#include "platform/media/engine/GstMediaEngine.h"

#include "platform/media/engine/AudioOutputs.h"
#include "platform/media/engine/GstMediaDevice.h"
#include "platform/tags/reader/TagLibReader.h"

namespace sonavex::media {

std::unique_ptr<MediaDevice> GstMediaEngine::createDevice()
{
    return std::make_unique<GstMediaDevice>();
}

std::unique_ptr<AudioOutputList> GstMediaEngine::watchAudioOutputs()
{
    return std::make_unique<AudioOutputMonitor>();
}

tags::TagReading GstMediaEngine::readTags(const QString &path, tags::CoverWanted cover)
{
    return tags::readTagsWithTagLib(path, cover);
}

tags::TagReading GstMediaEngine::readTagsFromData(const QByteArray &data, tags::CoverWanted cover)
{
    return tags::readTagsWithTagLib(data, cover);
}

} // namespace sonavex::media
