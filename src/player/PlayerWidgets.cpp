#include "player/PlayerWidgets.h"

#include <QAction>
#include <QSignalBlocker>

namespace sonavex {

void showTimeMode(const PlayerWidgets &w, bool estimated)
{
    const QSignalBlocker elapsed(w.Timeelapsed1);
    const QSignalBlocker remaining(w.Timeestimated1);
    w.Timeelapsed1->setChecked(!estimated);
    w.Timeestimated1->setChecked(estimated);
}

} // namespace sonavex
