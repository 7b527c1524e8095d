#pragma once

#include <QImage>

namespace sonavex {

// An image of the given size whose pixel memory, when large, is mapped in
// huge pages: a 12-megapixel picture then takes a few dozen page faults
// instead of twelve thousand, which costs more than decoding on some
// machines. Null when the memory cannot be had.
QImage allocateImage(int width, int height, QImage::Format format);

} // namespace sonavex
