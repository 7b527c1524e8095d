#pragma once

#include <QString>

namespace sonavex {

// What the time display is built from: device position and length in device
// units, the units per second (0: the device counts frames) and the modes.
struct PositionReading {
    qint64 position = 0;
    qint64 length = 0;
    int divisor = 1000;
    bool estimated = false; // remaining instead of elapsed time
    bool showMSec = false;
    // A CD track is shown within its own span of the disc.
    bool cdTrack = false;
    int trackNumber = 0;
    qint64 trackStart = 0;
    qint64 trackLength = 0;
    QString trackLengthText;
};

// The time label's text while an item plays.
QString positionText(const PositionReading &r);

// As wide as positionText gets (milliseconds shown): the time label is
// sized for it.
inline const QString LongestTimeReading = QStringLiteral("00:00:00 of 00:00:00");

// Shown at once when a frame-counting device opens: "0000 of 0250".
QString frameCountText(qint64 position, qint64 length);

// A CD track's length as minutes and seconds, "04:05".
QString trackLengthText(qint64 trackLengthMs);

} // namespace sonavex
