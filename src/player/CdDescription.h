#pragma once

#include <QString>
#include <QStringList>

namespace sonavex {

// Names of an audio CD and of one of its tracks.
struct CdDescription {
    QString TrackTitle;
    QString DiscTitle = QStringLiteral("untitled");
    QString DiscArtist = QStringLiteral("unknown");
};

// Looks up the disc in play and one of its tracks (0-based list position).
class CdDescriptionSource {
public:
    virtual ~CdDescriptionSource() = default;
    virtual CdDescription ReadCDDescription(int trackIndex) = 0;
    // The titles of the first `count` tracks, empty where none is known.
    virtual QStringList readTrackTitles(int count)
    {
        return QStringList(count, QString());
    }
};

} // namespace sonavex
