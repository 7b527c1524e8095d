/*
 * Puts the two time-mode menu checks in step, so that exactly one of them is checked.
 */
#include "player/PlayerWidgets.h"

#include <QAction>

namespace sonavex {

void showTimeMode(const PlayerWidgets &w, bool estimated)
{
    w.timeElapsedAction->setChecked(!estimated);
    w.timeRemainingAction->setChecked(estimated);
}

} // namespace sonavex
