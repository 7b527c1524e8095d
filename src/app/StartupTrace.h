#pragma once

class QWidget;

namespace sonavex {

// The stages of start-up with the milliseconds since the program was loaded,
// on the "sonavex.startup" logging category: run with
// QT_LOGGING_RULES=sonavex.startup.debug=true to see where start-up time goes.
namespace startup {

void mark(const char *stage);
// Marks "first paint" once `window` has been painted for the first time.
void markFirstPaint(QWidget *window);

} // namespace startup
} // namespace sonavex
