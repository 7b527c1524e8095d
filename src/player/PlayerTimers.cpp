/*
 * Restarts a timer with its set interval, or stops it when that interval is not positive.
 */
#include "player/PlayerTimers.h"

#include <QTimer>

namespace sonavex {

void runTimer(QTimer *timer)
{
    if (timer->interval() > 0)
        timer->start();
    else
        timer->stop();
}

} // namespace sonavex
