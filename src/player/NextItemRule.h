#pragma once

namespace sonavex {

struct PlayOrder {
    bool autoDown = false;
    bool autoLoop = false;
    bool reverse = false;
    bool exitAfterLast = false;
};

// Where play goes after the item at `selected` (-1: none) of `count` items.
struct NextItem {
    enum Kind { Stay, Advance, Wrap, Close } kind = Stay;
    int index = -1; // the item to select for Advance and Wrap
};

// The list-order rule: the next item in the walking direction; at the far end
// of the list, continuous play wraps to the other end or closes the program.
NextItem nextInListOrder(int selected, int count, const PlayOrder &order);

} // namespace sonavex
