#pragma once

namespace sonavex {

// What the seek bar reports: arrow buttons, clicks beside the thumb, the
// thumb dragged and released, the ends, the end of a scroll.
enum ScrollCode { scLineUp, scLineDown, scPageUp, scPageDown, scTrack, scPosition, scTop, scBottom, scEndScroll };

// The program's own step on top of the bar's: `position` has already moved by
// the bar's step; it moves once more (1 for a line, 10 for a page) while it
// stays in range. Returns true when the device is to seek to `position`.
bool applyScrollStep(ScrollCode code, int &position, int maximum);

} // namespace sonavex
