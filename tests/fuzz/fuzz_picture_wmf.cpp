// libFuzzer target: metafile records played on a QPainter.
#include "PictureFuzz.h"

#include "player/picture/decode/WmfPicture.h"

#include <QImage>
#include <QPainter>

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
    sonavex::PictureError error = sonavex::PictureError::None;
    // The parse status in error is never checked, so render below also runs on whatever fromData
    // returns for input it rejected.
    const sonavex::WmfPicture picture = sonavex::WmfPicture::fromData(bytes, error);
    // Static, so the 48×48 image is allocated once; the fill clears whatever the previous input
    // painted.
    static QImage target(48, 48, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    // The painter ends when it is destroyed at the return, after render has drawn into the target.
    QPainter painter(&target);
    picture.render(painter, QRectF(0, 0, 48, 48));
    return 0;
}
