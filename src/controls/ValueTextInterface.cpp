/*
 * Implements the read-only part of the text interface over valueText(): text and length come from
 * it, while selection, cursor and geometry stay empty.
 */
#include "controls/ValueTextInterface.h"

namespace sonavex {

void ValueTextInterface::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
}

QString ValueTextInterface::text(int startOffset, int endOffset) const
{
    // Offsets are character positions in valueText(); for example, 2 and 5 on "12:34" give ":34".
    return valueText().mid(startOffset, endOffset - startOffset);
}

int ValueTextInterface::characterCount() const
{
    return int(valueText().size());
}

QString ValueTextInterface::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

} // namespace sonavex
