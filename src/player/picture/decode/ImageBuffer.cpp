#include "player/picture/decode/ImageBuffer.h"

#include <sys/mman.h>

namespace sonavex {
namespace {

constexpr qsizetype HugePage = 2 * 1024 * 1024;

struct Mapping {
    void *address;
    size_t length;
};

void unmap(void *info)
{
    const auto *mapping = static_cast<Mapping *>(info);
    munmap(mapping->address, mapping->length);
    delete mapping;
}

} // namespace

QImage allocateImage(int width, int height, QImage::Format format)
{
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    const qsizetype stride = ((qsizetype(width) * depth + 31) / 32) * 4;
    const qsizetype bytes = stride * height;
    if (width <= 0 || height <= 0 || bytes < 2 * HugePage)
        return QImage(width, height, format);
    const size_t length = size_t((bytes + HugePage - 1) / HugePage * HugePage);
    void *address = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (address == MAP_FAILED)
        return {};
    madvise(address, length, MADV_HUGEPAGE);
    return QImage(static_cast<uchar *>(address), width, height, stride, format, unmap, new Mapping{address, length});
}

} // namespace sonavex
