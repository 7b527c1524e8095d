/*
 * Builds the listing lines from the disc names, the track titles and the track lengths.
 */
#include "player/CdDiscListing.h"

#include "player/TimeText.h"

namespace sonavex {

QStringList cdDiscListing(const CdDescription &disc, const QStringList &trackTitles,
                          const QList<qint64> &trackLengthsMs)
{
    QStringList lines{QStringLiteral("%1 - %2").arg(disc.DiscTitle, disc.DiscArtist)};
    qint64 total = 0;
    // The lengths decide how many track lines there are; a shorter title list or an empty entry
    // gives "Track n". The number is right-aligned in three places, so track 1 begins "  1. ".
    for (int i = 0; i < trackLengthsMs.size(); ++i) {
        const QString title = trackTitles.value(i);
        lines.append(QStringLiteral("%1. %2  <%3>")
                         .arg(i + 1, 3)
                         .arg(title.isEmpty() ? QStringLiteral("Track %1").arg(i + 1) : title,
                              trackLengthText(trackLengthsMs.at(i))));
        // The total is the plain sum of the track lengths, in milliseconds like them.
        total += trackLengthsMs.at(i);
    }
    lines << QString() << QStringLiteral("Total play time: %1").arg(trackLengthText(total));
    return lines;
}

} // namespace sonavex
