#pragma once

#include <QByteArrayView>
#include <QList>
#include <QStringList>
#include <functional>

namespace sonavex::platform {

// The order in which names are listed: alphabetical without regard to letter
// case, equal names in case order. Takes the names as file name bytes
// (encodeName) and returns their positions in that order.
QList<qsizetype> alphabeticalOrder(const QList<QByteArrayView> &names);
// The same for `count` names that `nameAt` gives by position, for callers
// that keep names elsewhere than in a list of their own.
using NameAt = std::function<QByteArrayView(qsizetype)>;
QList<qsizetype> alphabeticalOrder(qsizetype count, const NameAt &nameAt);

void sortAlphabetically(QStringList &names);

} // namespace sonavex::platform
