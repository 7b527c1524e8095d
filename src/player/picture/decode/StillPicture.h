#pragma once

#include "player/picture/decode/JpegDecoder.h"
#include "player/picture/decode/PictureError.h"
#include "player/picture/decode/PixelFormat.h"
#include "player/picture/decode/WmfPicture.h"

#include <QImage>
#include <QString>

#include <memory>

namespace sonavex {

// What the still-picture view shows: nothing, a bitmap (BMP or JPEG), an
// icon or a metafile.
struct StillPicture {
    enum class Kind { Empty, Bitmap, Icon, Metafile };
    Kind kind = Kind::Empty;
    QImage image;                               // bitmap and icon
    std::shared_ptr<const WmfPicture> metafile; // metafile
    PixelFormat format = PixelFormat::pfDevice; // of a bitmap

    QSize size() const;
    // The caption's format field: the bitmap's pixel format name, "*" for
    // icons and metafiles.
    QString formatName() const;
};

struct LoadedPicture {
    StillPicture picture;
    PictureError error = PictureError::None;
};

// Loaders by kind, from the bytes of a file. None of them allocates more
// than the limits allow.
LoadedPicture loadBitmap(const QByteArray &data, const PictureLimits &limits);
LoadedPicture loadIcon(const QByteArray &data, const PictureLimits &limits);
LoadedPicture loadMetafile(const QByteArray &data);
// A picture of a format Qt's readers know ("png", "webp"); the pixel format
// is that of the decoded picture.
LoadedPicture loadReadablePicture(const QByteArray &data, const QByteArray &format, const PictureLimits &limits);
LoadedPicture loadJpeg(const QByteArray &data, const PictureLimits &limits,
                       const JpegDecoder::RowsDecoded &onRows = {});

// Bits per pixel a bitmap file declares in its header (15 for 16-bit
// pictures with five bits of green); 0 when the header cannot be read.
int bitmapFileDepth(const QByteArray &data);

} // namespace sonavex
