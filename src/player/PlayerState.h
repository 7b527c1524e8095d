#pragma once

#include "player/CdDescription.h"

#include <QString>

namespace sonavex {

// The player's state, overwritten by the next open.
struct PlayerState {
    QString CurrentFile;      // full path of the item to open
    int PlayState = 0;        // 1: an item was opened and started (also while paused)
    bool IsCDTrack = false;
    qint64 TrackStart = 0;    // disc position where the CD track in play begins
    qint64 TrackLength = 0;
    QString TrackLengthText;
    CdDescription Disc;
    qint64 FileSizeInPlay = 0; // -1 when the file cannot be opened for reading
    qint64 PlayStartPosition = 0;
    int TimeDivisor = 1000;    // position units per second; 0 counts frames
    bool CyclePausePending = false;
};

} // namespace sonavex
