#pragma once

#include "player/picture/decode/PictureError.h"

#include <QGuiApplication>

// Pictures under fuzzing are held to a few megapixels, so that a run spends
// its time on parsing rather than on filling large images.
inline sonavex::PictureLimits fuzzLimits()
{
    sonavex::PictureLimits limits;
    limits.maxDecodedBytes = 16 * 1024 * 1024;
    limits.maxScans = 100;
    return limits;
}

// Fonts and Qt's image readers need an application object.
inline void startGuiApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}
