// libFuzzer target: the reader of the CD description file. The first line of
// the input is the identity answer, the rest the file. Any crash, hang or
// sanitizer report is a bug; the section name must be upper-case hexadecimal
// and a track title must never span lines.
#include "player/CdPlayerIni.h"

#include <QRegularExpression>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype newline = input.indexOf('\n');
    const QString answer = QString::fromUtf8(input.left(newline < 0 ? input.size() : newline));
    const QString section = sonavex::cdSectionName(answer);
    static const QRegularExpression hex(QStringLiteral("^[0-9A-F]{1,8}$"));
    if (!hex.match(section).hasMatch())
        std::abort();
    const QByteArray content = newline < 0 ? QByteArray() : input.mid(newline + 1);
    for (int track : {0, 1, -1}) {
        const sonavex::CdDescription d = sonavex::readCdDescription(content, section, track);
        for (const QString &name : {d.TrackTitle, d.DiscTitle, d.DiscArtist}) {
            if (name.contains(QLatin1Char('\n')))
                std::abort();
        }
    }
    return 0;
}
