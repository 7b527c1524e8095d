// libFuzzer target: JPEG data through libjpeg with our error handler, as the
// picture view decodes it (with rows reported as they arrive).
#include "PictureFuzz.h"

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
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    int lastRow = 0;
    const sonavex::LoadedPicture loaded = sonavex::loadJpeg(bytes, fuzzLimits(), [&lastRow](const QImage &image, int rows) {
        if (rows < lastRow || rows > image.height())
            __builtin_trap();
        lastRow = rows;
    });
    if (loaded.error == sonavex::PictureError::None && loaded.picture.image.isNull())
        __builtin_trap();
    return 0;
}
