/*
 * Formats the player's time label from a PositionReading. It shows either a raw frame count, or
 * minutes and seconds found by dividing device units by the divisor.
 */
#include "player/TimeText.h"

#include "player/FixWidth.h"

namespace sonavex {

namespace {

// Minutes do not wrap at 60: 3725000 at divisor 1000 gives 62 minutes and 3725 % 60 = 5 seconds.
QString minutes(qint64 t, int d) { return FixWidth(t / d / 60, 2); }
QString seconds(qint64 t, int d) { return FixWidth(t / d % 60, 2); }

} // namespace

QString positionText(const PositionReading &r)
{
    const int d = r.divisor;
    // Divisor 0 means the device counts frames, so the numbers are shown raw. Remaining time is
    // length minus position.
    if (d == 0) {
        const qint64 shown = r.estimated ? r.length - r.position : r.position;
        return QStringLiteral("%1 of %2").arg(shown).arg(r.length);
    }
    if (r.cdTrack) {
        // Elapsed time counts from trackStart, and remaining time counts to trackStart +
        // trackLength. For example, start 180000, length 240000 and position 250000 give 70000
        // elapsed or 170000 remaining.
        const qint64 t = r.estimated ? r.trackLength + r.trackStart - r.position : r.position - r.trackStart;
        return QStringLiteral("[%1] %2:%3 of %4")
            .arg(r.trackNumber)
            .arg(minutes(t, d), seconds(t, d), r.trackLengthText);
    }
    const qint64 t = r.estimated ? r.length - r.position : r.position;
    const qint64 l = r.length;
    // The third field is t % d: the units below one second, in device units.
    if (r.showMSec)
        return QStringLiteral("%1:%2:%3 of %4:%5:%6")
            .arg(minutes(t, d), seconds(t, d), FixWidth(t % d, 2), minutes(l, d), seconds(l, d),
                 FixWidth(l % d, 2));
    return QStringLiteral("%1:%2 of %3:%4").arg(minutes(t, d), seconds(t, d), minutes(l, d), seconds(l, d));
}

QString frameCountText(qint64 position, qint64 length)
{
    return QStringLiteral("%1 of %2").arg(FixWidth(position, 4), FixWidth(length, 4));
}

QString trackLengthText(qint64 trackLengthMs)
{
    return QStringLiteral("%1:%2").arg(minutes(trackLengthMs, 1000), seconds(trackLengthMs, 1000));
}

} // namespace sonavex
