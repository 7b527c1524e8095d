#pragma once

#include <QString>

namespace sonavex {

// Pixel formats of a bitmap, as the picture caption names them.
enum class PixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };

QString PixelFormatName(PixelFormat format);
// The format of a bitmap with `bits` bits per pixel; pfCustom for depths
// no format has.
PixelFormat pixelFormatForDepth(int bits);

} // namespace sonavex
