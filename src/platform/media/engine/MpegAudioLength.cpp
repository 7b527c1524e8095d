#include "platform/media/engine/MpegAudioLength.h"

#include <QByteArray>
#include <QIODevice>

namespace sonavex::media {

namespace {

struct FrameHeader {
    int bitrateKbps = 0;
    int frameBytes = 0;
};

// Bitrates in kbit/s by [MPEG-1 or not][layer 1..3][index 1..14].
constexpr int Bitrates[2][3][15] = {
    {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
     {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
     {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
    {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}};
constexpr int SampleRates[3] = {44100, 48000, 32000};

std::optional<FrameHeader> parseHeader(const uchar *p)
{
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0)
        return std::nullopt;
    const int version = (p[1] >> 3) & 3; // 0: MPEG-2.5, 2: MPEG-2, 3: MPEG-1
    const int layerBits = (p[1] >> 1) & 3; // 3: layer 1, 2: layer 2, 1: layer 3
    const int bitrateIndex = p[2] >> 4;
    const int rateIndex = (p[2] >> 2) & 3;
    if (version == 1 || layerBits == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return std::nullopt;
    const int layer = 4 - layerBits;
    const bool mpeg1 = version == 3;
    const int sampleRate = SampleRates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    const int padding = (p[2] >> 1) & 1;
    FrameHeader header;
    header.bitrateKbps = Bitrates[mpeg1 ? 0 : 1][layer - 1][bitrateIndex];
    if (layer == 1)
        header.frameBytes = (12 * header.bitrateKbps * 1000 / sampleRate + padding) * 4;
    else
        header.frameBytes = (layer == 3 && !mpeg1 ? 72 : 144) * header.bitrateKbps * 1000 / sampleRate + padding;
    return header;
}

// The 12-bit sync word with layer bits 00: an ADTS header of AAC audio.
bool isAdtsHeader(const uchar *p)
{
    return p[0] == 0xFF && (p[1] & 0xF6) == 0xF0;
}

// Size of an ID3v2 tag at the start, 0 when there is none.
qint64 id3v2Size(const QByteArray &head)
{
    if (head.size() < 10 || !head.startsWith("ID3"))
        return 0;
    const auto *p = reinterpret_cast<const uchar *>(head.constData());
    const qint64 size = (qint64(p[6] & 0x7F) << 21) | ((p[7] & 0x7F) << 14) | ((p[8] & 0x7F) << 7) | (p[9] & 0x7F);
    return 10 + size + ((p[5] & 0x10) ? 10 : 0);
}

} // namespace

std::optional<qint64> estimateMpegAudioLengthMs(QIODevice &file)
{
    const qint64 fileSize = file.size();
    if (!file.seek(0))
        return std::nullopt;
    const qint64 start = id3v2Size(file.read(10));
    bool hasId3v1Tag = false;
    if (fileSize >= 128 && file.seek(fileSize - 128))
        hasId3v1Tag = file.read(3) == "TAG";
    if (!file.seek(start))
        return std::nullopt;
    const QByteArray head = file.read(16 * 1024);
    const bool headIsWholeFile = start + head.size() >= fileSize;
    const auto *data = reinterpret_cast<const uchar *>(head.constData());
    // A frame counts when the next one follows where its length says, or the file ends first.
    for (qint64 offset = 0; offset + 4 <= head.size(); ++offset) {
        // AAC in ADTS frames shares the sync word; its payload can hold
        // byte pairs that look like MPEG audio headers.
        if (isAdtsHeader(data + offset))
            return std::nullopt;
        const auto header = parseHeader(data + offset);
        if (!header || header->frameBytes <= 0)
            continue;
        const qint64 next = offset + header->frameBytes;
        if (next + 4 <= head.size() ? !parseHeader(data + next) : !headIsWholeFile)
            continue;
        const qint64 audioBytes = fileSize - start - offset - (hasId3v1Tag ? 128 : 0);
        if (audioBytes <= 0)
            return std::nullopt;
        return audioBytes * 8 / header->bitrateKbps;
    }
    return std::nullopt;
}

} // namespace sonavex::media
