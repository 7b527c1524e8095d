// libFuzzer target: bitmaps, icons and GIF animations as the picture view
// loads them. The first byte picks the kind; a GIF is also stepped through
// more frames than it has, so that the loop back to its start runs.
#include "PictureFuzz.h"

#include "player/picture/decode/GifFrames.h"
#include "player/picture/decode/StillPicture.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    startGuiApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    switch (data[0] % 3) {
    case 0:
        sonavex::loadBitmap(bytes, fuzzLimits());
        sonavex::bitmapFileDepth(bytes);
        break;
    case 1:
        sonavex::loadIcon(bytes, fuzzLimits());
        break;
    default: {
        sonavex::GifFrames frames;
        if (frames.load(bytes, fuzzLimits()) == sonavex::PictureError::None) {
            for (int i = 0; i < std::min(frames.frameCount(), 16) + 2; ++i) {
                frames.advance();
                if (frames.currentDelay() < sonavex::GifFrames::ShortestDelayMs)
                    __builtin_trap();
            }
        }
        break;
    }
    }
    return 0;
}
