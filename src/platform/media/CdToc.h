#pragma once

#include "platform/media/MediaError.h"

#include <QList>
#include <QMap>
#include <QString>

namespace sonavex::media {

// The table of contents of an audio CD (or of a BIN/CUE image), read with libcdio.
struct CdTrack {
    int number = 0;
    int startLsn = 0; // logical sector number; 75 sectors a second
    int sectors = 0;
    bool audio = false;
};

// The names a disc carries itself (CD-Text, or TITLE and PERFORMER lines
// of a CUE sheet), in its first language.
struct CdText {
    QString title;
    QString performer;
    QMap<int, QString> trackTitles; // by disc track number

    bool isEmpty() const { return title.isEmpty() && performer.isEmpty() && trackTitles.isEmpty(); }
};

struct CdToc {
    QList<CdTrack> tracks; // in disc order; none for an empty drive
    int leadoutLsn = 0;
    bool trayOpen = false; // an empty drive whose tray is out
    CdText text;

    // The disc's identity as the CDDB scheme computes it from the track starts,
    // kept to 31 bits.
    quint32 discId() const;
    // The track holding `lsn`, or nullptr.
    const CdTrack *trackAt(int lsn) const;
    const CdTrack *track(int number) const;
    const CdTrack *firstAudioTrack() const;
    const CdTrack *lastAudioTrack() const;
    // The number GStreamer's CD source gives the audio track `number`: it
    // counts audio tracks only, from 1, so a data track first shifts them.
    int sourceTrack(int number) const;
};

// Reads the disc in `device` (a drive or a .cue file; empty: the machine's
// default optical drive, never an image file). Returns NoError (a data disc too), NoDisc for a drive without a
// disc, or CdUnavailable when there is no such drive or image.
MediaError readCdToc(const QString &device, CdToc &toc);

// Opens the drive's tray. Returns 0 or the layer's error code.
MediaError ejectCd(const QString &device);

} // namespace sonavex::media
