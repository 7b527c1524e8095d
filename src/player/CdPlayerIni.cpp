/*
 * Parses the text of a CD description file in the Windows profile style and turns a disc identity
 * answer into the name of its section. findCdDescription decodes the bytes, walks the lines once
 * while inside the first matching section and keeps the first value of each wanted key;
 * readCdDescription turns a missing section into the defaults.
 */
#include "player/CdPlayerIni.h"

#include <QStringDecoder>

#include <optional>

namespace sonavex {

namespace {

QString decode(const QByteArray &content)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(content);
    // Any invalid UTF-8 sequence makes the whole content read as Latin-1, which accepts every
    // byte.
    return utf8.hasError() ? QString::fromLatin1(content) : text;
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

QString cdSectionName(const QString &identityAnswer)
{
    bool ok = false;
    // Only the first 127 characters are parsed. A negative answer wraps in the cast: "-1" becomes
    // 0xFFFFFFFF, so the name is "FFFFFFFF".
    const int identity = identityAnswer.left(127).toInt(&ok, 10);
    return QString::number(ok ? quint32(identity) : 0u, 16).toUpper();
}

CdDescription readCdDescription(const QByteArray &content, const QString &section, int trackIndex)
{
    return findCdDescription(content, section, trackIndex).value_or(CdDescription{});
}

std::optional<CdDescription> findCdDescription(const QByteArray &content, const QString &section, int trackIndex)
{
    const QString trackKey = QString::number(trackIndex);
    std::optional<QString> title, artist, track;
    bool inSection = false;
    bool found = false;
    const QString text = decode(content);
    // Lines are split on line feeds only; trimming also removes the carriage return of CRLF files.
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[')) {
            // Only the first section of the disc's name counts.
            if (inSection)
                break;
            const qsizetype close = line.indexOf(u']');
            // A header without ']' leaves the walk outside every section until the next header.
            inSection = close > 0 && sameName(line.mid(1, close - 1).trimmed(), section);
            found = found || inSection;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!inSection || equals < 0)
            continue;
        const QStringView key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed().toString();
        // Each key keeps its first value; a repeated key falls through the later tests and changes
        // nothing.
        if (!title && sameName(key, u"title"))
            title = value;
        else if (!artist && sameName(key, u"artist"))
            artist = value;
        else if (!track && sameName(key, trackKey))
            track = value;
    }
    // A section that was found but holds none of the keys still counts as found and gives the
    // defaults, so a caller's own fallback does not run.
    if (!found)
        return std::nullopt;
    CdDescription description;
    if (track)
        description.TrackTitle = *track;
    if (title)
        description.DiscTitle = *title;
    if (artist)
        description.DiscArtist = *artist;
    return description;
}

} // namespace sonavex
