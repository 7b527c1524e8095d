#pragma once

#include "player/CdDescription.h"

#include <QString>

namespace sonavex {

// Where the item in play stands. Failed lasts from a refused play command
// until the skip-bad check moves on (or the next open).
enum class PlayState { Failed = -1, Idle = 0, Started = 1 };

// The player's state, overwritten by the next open.
struct PlayerState {
    QString CurrentFile;      // full path of the item to open
    PlayState playState = PlayState::Idle; // Started also while paused
    bool IsCDTrack = false;
    int CdTrack = 0;          // disc track number of the CD track in play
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
