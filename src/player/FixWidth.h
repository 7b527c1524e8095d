#pragma once

#include <QString>

namespace sonavex {

// Decimal text of n, filled on the left with "0" to w characters, or cut to
// its leftmost w characters when longer (123 in width 2 gives "12").
QString FixWidth(qint64 n, int w);

} // namespace sonavex
