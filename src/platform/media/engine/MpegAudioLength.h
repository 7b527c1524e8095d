#pragma once

#include <QtGlobal>

#include <optional>

class QIODevice;

namespace sonavex::media {

// Estimates the length of an MPEG audio file (MP1, MP2, MP3) from its first
// frame header: the audio bytes times 8 over the bitrate. GStreamer only
// knows the length of a file without a Xing header once it plays.
// Reads the file's start and its last 128 bytes (an ID3v1 tag). AAC in ADTS
// frames gives nothing: its length is not estimated this way.
std::optional<qint64> estimateMpegAudioLengthMs(QIODevice &file);

} // namespace sonavex::media
