/*
 * Builds an image whose pixel memory comes from a HugePageBlock when the block's size is worth
 * mapping, and lets QImage allocate it otherwise. The mapped block is deleted by the image's
 * cleanup function once Qt releases the pixel data.
 */
#include "player/picture/decode/ImageBuffer.h"

#include "platform/HugePageBlock.h"

namespace sonavex {

QImage allocateImage(int width, int height, QImage::Format format)
{
    using platform::HugePageBlock;
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    // Rows are padded to 32 bits, as QImage expects: a width of 3 at 24 bits gives (72 + 31) / 32
    // * 4 = 12 bytes.
    const qsizetype stride = ((qsizetype(width) * depth + 31) / 32) * 4;
    const qsizetype bytes = stride * height;
    if (width <= 0 || height <= 0 || !HugePageBlock::worthMapping(size_t(bytes)))
        return QImage(width, height, format);
    auto *block = new HugePageBlock(size_t(bytes));
    // A failed mapping gives a null image and does not fall back to ordinary memory.
    if (!*block) {
        delete block;
        return {};
    }
    return QImage(
        static_cast<uchar *>(block->data()), width, height, stride, format,
        [](void *mapped) { delete static_cast<HugePageBlock *>(mapped); }, block);
}

} // namespace sonavex
