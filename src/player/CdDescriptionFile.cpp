/*
 * Supplies disc and track names as a CdDescriptionSource. The disc identity from the media device
 * picks a section of the description file, which findCdDescription parses; a disc with no section
 * there takes the CD-Text the device reports, and then the defaults. The file is read from disk on
 * every call, while readTrackTitles reads it and the identity once and reuses both for every
 * track.
 */
#include "player/CdDescriptionFile.h"

#include "player/PlayerLog.h"
#include "platform/media/MediaDevice.h"
#include "player/CdPlayerIni.h"

#include <QFile>

namespace sonavex {

CdDescriptionFile::CdDescriptionFile(QString path, media::MediaDevice &device)
    : m_path(std::move(path)), m_device(device)
{
}

QString CdDescriptionFile::GetCDIdentity()
{
    quint32 identity = 0;
    // A nonzero code means the device gave no identity; the empty answer then makes the section
    // name "0".
    if (const int code = m_device.discIdentity(identity)) {
        qCDebug(lcPlayer) << "no disc identity, error" << code;
        return cdSectionName(QString());
    }
    return cdSectionName(QString::number(identity));
}

CdDescription CdDescriptionFile::ReadCDDescription(int trackIndex)
{
    const QString section = GetCDIdentity();
    return describe(readFile(), section, trackIndex);
}

QStringList CdDescriptionFile::readTrackTitles(int count)
{
    const QString section = GetCDIdentity();
    const QByteArray content = readFile();
    QStringList titles;
    for (int i = 0; i < count; ++i)
        titles.append(describe(content, section, i).TrackTitle);
    return titles;
}

// The file's section names the disc; without one, the names the disc
// carries itself; without those, the defaults.
CdDescription CdDescriptionFile::describe(const QByteArray &content, const QString &section, int trackIndex) const
{
    if (std::optional<CdDescription> described = findCdDescription(content, section, trackIndex))
        return *described;
    const media::CdText text = m_device.discText();
    CdDescription description;
    // CD-Text titles are looked up by track number, one more than the 0-based index; a missing one
    // gives an empty title.
    description.TrackTitle = text.trackTitles.value(trackIndex + 1);
    if (!text.title.isEmpty())
        description.DiscTitle = text.title;
    if (!text.performer.isEmpty())
        description.DiscArtist = text.performer;
    return description;
}

// A missing or unreadable file reads as empty: every name takes its default.
QByteArray CdDescriptionFile::readFile() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcPlayer) << "no CD description file:" << m_path << file.errorString();
        return {};
    }
    // At most MaxBytes bytes are read; the rest of a larger file is ignored.
    return file.read(MaxBytes);
}

} // namespace sonavex
