#pragma once

#include "player/CdDescription.h"

#include <QString>

namespace sonavex {

namespace media {
class MediaDevice;
}

// The names of the disc in the media device, from the CD description file
// "cdplayer.ini", read anew at every call and never written; for a disc the
// file has no section for, from the disc's own CD-Text.
class CdDescriptionFile : public CdDescriptionSource {
public:
    CdDescriptionFile(QString path, media::MediaDevice &device);

    // The file's section for the disc: its identity in upper-case hexadecimal,
    // "0" when the device has none. The identity comes from the table of
    // contents the device read when it opened, so a drive is not read twice.
    QString GetCDIdentity();
    CdDescription ReadCDDescription(int trackIndex) override;
    QStringList readTrackTitles(int count) override;

    // Larger files are read only this far.
    static constexpr qint64 MaxBytes = 1 << 20;

private:
    QByteArray readFile() const;
    CdDescription describe(const QByteArray &content, const QString &section, int trackIndex) const;

    QString m_path;
    media::MediaDevice &m_device;
};

} // namespace sonavex
