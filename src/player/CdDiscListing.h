#pragma once

#include "player/CdDescription.h"

#include <QList>
#include <QStringList>

namespace sonavex {

// The lines the "CD Audio" page shows for a disc: "title - artist", one line
// per track with its number, title ("Track n" when it has none) and length in
// angle brackets, an empty line and the total play time.
QStringList cdDiscListing(const CdDescription &disc, const QStringList &trackTitles,
                          const QList<qint64> &trackLengthsMs);

} // namespace sonavex
