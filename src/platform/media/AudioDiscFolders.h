#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace sonavex::media {

// An optical drive holding an audio disc, and the folder of track files that
// stands for it.
struct AudioDisc {
    QString device; // the drive (/dev/sr0), or a .cue image
    QString folder; // holds one "TrackNN.cda" per audio track
    int tracks = 0;
};

// Linux lists no ".cda" files: for every optical drive holding an audio disc
// we keep a folder of small generated track files, one per audio track, so
// that the file lists, filters and the track-number-from-position rule work
// on it as on any folder. The folders lie under `base`, one per drive, named
// after the drive. The drives are asked for their discs only on refresh().
class AudioDiscFolders {
public:
    using DeviceList = std::function<QStringList()>;

    AudioDiscFolders(QString base, DeviceList devices);

    // Reads every drive's table of contents again; writes the folders of the
    // audio discs found and removes those of discs that have gone.
    void refresh();
    const QList<AudioDisc> &discs() const { return m_discs; }

    // The drive a track file stands for: the one whose folder holds it, else
    // the first drive holding an audio disc; empty when there is none.
    QString deviceFor(const QString &trackFile) const;

    // The content of a track file: a RIFF "CDDA" header naming the track,
    // the disc identity, and the track's start and length (44 bytes).
    static QByteArray trackFile(int track, quint32 discId, int startLsn, int sectors);

    // The disc track a track file names: the number in its header, else the
    // one in its "TrackNN.cda" name; 0 when it names none.
    static int trackNumberOf(const QString &trackFile);

private:
    QString m_base;
    DeviceList m_devices;
    QList<AudioDisc> m_discs;
};

// The optical drives libcdio finds on this machine.
QStringList opticalDrives();

// The process-wide folders, under $XDG_RUNTIME_DIR; built (and the drives
// asked) at first use.
AudioDiscFolders &audioDiscFolders();

} // namespace sonavex::media
