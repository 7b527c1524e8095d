#pragma once

#include <QByteArrayView>
#include <QList>
#include <QStringList>

namespace sonavex::platform {

// The order in which names are listed: alphabetical without regard to letter
// case, equal names in case order. Takes the names as file name bytes
// (encodeName) and returns their positions in that order.
QList<qsizetype> alphabeticalOrder(const QList<QByteArrayView> &names);

void sortAlphabetically(QStringList &names);

} // namespace sonavex::platform
