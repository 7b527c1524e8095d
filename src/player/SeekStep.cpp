/*
 * Adds the program's own line or page step on top of the bar's, and tells which scroll codes are
 * to seek.
 */
#include "player/SeekStep.h"

namespace sonavex {

bool applyScrollStep(ScrollCode code, int &position, int maximum)
{
    switch (code) {
    case scLineUp:
        if (position > 0)
            position -= 1;
        return true;
    case scLineDown:
        if (position < maximum)
            position += 1;
        return true;
    case scPageUp:
        // The bounds keep a page step from crossing either end. Position 8 stays 8 on a page up,
        // and with maximum 100, position 95 stays 95 on a page down.
        if (position > 10)
            position -= 10;
        return true;
    case scPageDown:
        if (position < maximum - 10)
            position += 10;
        return true;
    case scTrack:
        return true;
    // For the end codes, position stays where Qt put it.
    case scPosition:
    case scTop:
    case scBottom:
    case scEndScroll:
        return false;
    }
    return false;
}

} // namespace sonavex
