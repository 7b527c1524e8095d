#include "player/PlayerWidgets.h"

#include <QAction>

namespace sonavex {

void showTimeMode(const PlayerWidgets &w, bool estimated)
{
    w.Timeelapsed1->setChecked(!estimated);
    w.Timeestimated1->setChecked(estimated);
}

} // namespace sonavex
