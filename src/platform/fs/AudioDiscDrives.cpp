/*
 * Gives each audio disc the next letter from D on that is not already in the list, counting the
 * drives appended here.
 */
#include "platform/fs/AudioDiscDrives.h"

namespace sonavex::platform {

void appendAudioDiscDrives(QList<Drive> &drives, const QList<media::AudioDisc> &discs)
{
    char16_t letter = u'D';
    const auto taken = [&drives](char16_t l) {
        return std::any_of(drives.cbegin(), drives.cend(), [l](const Drive &d) { return d.letter == QChar(l); });
    };
    for (const media::AudioDisc &disc : discs) {
        // The letter carries over between discs: with C, D and E taken, two discs get F and G.
        while (letter <= u'Z' && taken(letter))
            ++letter;
        if (letter > u'Z')
            return;
        drives.append({QChar(letter), dtCDROM, disc.folder, QStringLiteral("Audio CD")});
    }
}

} // namespace sonavex::platform
