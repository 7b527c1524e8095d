#pragma once

class QTimer;

namespace sonavex {

// Starts `timer` (again) unless its interval is 0: a timer setting of 0
// means the timer does not run at all. A Qt timer of interval 0 would fire
// at every pass of the event loop instead.
void runTimer(QTimer *timer);

} // namespace sonavex
