#pragma once

namespace sonavex {
// Program entry: loads the settings, creates the windows in their fixed
// order, runs the event loop until the main window has closed.
int runApplication(int argc, char *argv[]);
}
