/*
 * Works out where play goes after an item ends, following the list order.
 */
#include "player/NextItemRule.h"

namespace sonavex {

NextItem nextInListOrder(int selected, int count, const PlayOrder &order)
{
    // With nothing selected, play stays where it is.
    if (selected < 0)
        return {};
    if (order.autoDown) {
        const int next = order.reverse ? selected - 1 : selected + 1;
        if (next >= 0 && next < count)
            return {NextItem::Advance, next};
    }
    if (!order.autoLoop)
        return {};
    // Only the last item, or the first when reversed, can wrap or close. With 5 items, item 4
    // wraps to 0, and in reverse item 0 wraps to 4; item 2 with autoDown off stays.
    const bool atFarEnd = order.reverse ? selected == 0 : selected + 1 == count;
    if (!atFarEnd)
        return {};
    if (order.exitAfterLast)
        return {NextItem::Close};
    return {NextItem::Wrap, order.reverse ? count - 1 : 0};
}

} // namespace sonavex
