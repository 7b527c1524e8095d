/*
 * Maps bits per pixel to PixelFormat values, and those values to the names the picture caption
 * shows.
 */
#include "player/picture/decode/PixelFormat.h"

namespace sonavex {

// pfDevice is named by its own identifier. pfCustom, and any value outside the enumeration, fall
// through to the shared return.
QString PixelFormatName(PixelFormat format)
{
    switch (format) {
    case PixelFormat::pfDevice:
        return QStringLiteral("pfDevice");
    case PixelFormat::pf1bit:
        return QStringLiteral("Mono");
    case PixelFormat::pf4bit:
        return QStringLiteral("16");
    case PixelFormat::pf8bit:
        return QStringLiteral("256");
    case PixelFormat::pf15bit:
        return QStringLiteral("32K");
    case PixelFormat::pf16bit:
        return QStringLiteral("65K");
    case PixelFormat::pf24bit:
        return QStringLiteral("16M-24bit");
    case PixelFormat::pf32bit:
        return QStringLiteral("16M-32bit");
    case PixelFormat::pfCustom:
        break;
    }
    return QStringLiteral("pfCustom");
}

// Only the seven listed depths have a format. Any other depth, such as 2 or the 0 that
// bitmapFileDepth gives for an unreadable header, gives pfCustom.
PixelFormat pixelFormatForDepth(int bits)
{
    switch (bits) {
    case 1:
        return PixelFormat::pf1bit;
    case 4:
        return PixelFormat::pf4bit;
    case 8:
        return PixelFormat::pf8bit;
    case 15:
        return PixelFormat::pf15bit;
    case 16:
        return PixelFormat::pf16bit;
    case 24:
        return PixelFormat::pf24bit;
    case 32:
        return PixelFormat::pf32bit;
    default:
        return PixelFormat::pfCustom;
    }
}

} // namespace sonavex
