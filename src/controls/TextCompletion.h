#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace sonavex {

// Upper case for the letters a to z only; every other character, accented
// letters included, stays as it is.
QString asciiUpper(QStringView text);

// The tail that completes `typed` from the first item starting with it,
// compared without regard to the case of a to z. The tail keeps the item's
// own case and is empty when the item equals `typed` apart from case.
// No matching item gives nothing; only the first match counts.
std::optional<QString> completionTail(const QString &typed, const QStringList &items);

} // namespace sonavex
