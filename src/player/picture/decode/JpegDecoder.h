#pragma once

#include "player/picture/decode/PictureError.h"

#include <QByteArray>
#include <QImage>

#include <functional>

namespace sonavex {

// A decoded JPEG picture. `bitsPerPixel` is the picture's own depth: 8 for
// greyscale, 24 for colour (CMYK pictures are converted to colour).
struct JpegPicture {
    QImage image;
    int bitsPerPixel = 0;
    PictureError error = PictureError::None;
};

// Decodes JPEG data with libjpeg. Errors never leave the decoder other than
// as `error`; a truncated file gives the rows that were there (libjpeg fills
// the rest) and counts as decoded.
class JpegDecoder {
public:
    // Called as rows arrive: the image (full size, rows below `rowsDone`
    // not yet written) and how many rows are done.
    using RowsDecoded = std::function<void(const QImage &image, int rowsDone)>;

    explicit JpegDecoder(PictureLimits limits = {}) : m_limits(limits) {}

    JpegPicture decode(const QByteArray &data, const RowsDecoded &onRows = {}) const;

private:
    PictureLimits m_limits;
};

} // namespace sonavex
