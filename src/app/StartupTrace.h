#pragma once

#include <functional>

class QWidget;

namespace sonavex {

// The stages of start-up with the milliseconds since the program was loaded,
// on the "sonavex.startup" logging category: run with
// QT_LOGGING_RULES=sonavex.startup.debug=true to see where start-up time goes.
namespace startup {

void mark(const char *stage);
// Marks "first paint" once `window` has been painted for the first time.
void markFirstPaint(QWidget *window);

// Runs `work` once `window` has been painted for the first time, so that what
// the first picture does not need stays off its path. A window that starts
// minimized or hidden is not painted: there it runs in the next pass of the
// event loop, and at the latest after a second in any case.
void afterFirstPaint(QWidget *window, std::function<void()> work);

} // namespace startup
} // namespace sonavex
