#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace sonavex::platform {

// The order in which names are listed: alphabetical without regard to letter
// case, equal names in case order. Returns the positions of `texts` in that order.
QList<qsizetype> alphabeticalOrder(const QStringList &texts);

void sortAlphabetically(QStringList &texts);

} // namespace sonavex::platform
