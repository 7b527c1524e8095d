/*
 * Gives the decimal text of n at exactly w characters, zero-filled or cut.
 */
#include "player/FixWidth.h"

namespace sonavex {

QString FixWidth(qint64 n, int w)
{
    const QString text = QString::number(n);
    if (text.size() > w)
        return text.left(w);
    return text.rightJustified(w, u'0');
}

} // namespace sonavex
