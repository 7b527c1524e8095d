// libFuzzer target: any bytes as a CUE sheet beside a small BIN file, read
// as a CD image the way the CD device opens one. Any crash, hang or
// sanitizer report is a bug; a table of contents read must be one a disc can
// have: tracks in order, none of negative length, none past the lead-out.
#include "platform/media/CdToc.h"

#include <cdio/logging.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

using namespace sonavex::media;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // libcdio warns about every odd line; the log would grow by megabytes a minute.
    static const bool quiet = (cdio_log_set_handler([](cdio_log_level_t, const char *) {}), true);
    (void)quiet;
    static QTemporaryDir dir;
    static const bool binWritten = [] {
        QFile bin(dir.filePath(QStringLiteral("disc.bin")));
        return bin.open(QIODevice::WriteOnly) && bin.write(QByteArray(60 * 2352, '\0')) == 60 * 2352;
    }();
    if (!binWritten)
        std::abort();
    const QString cue = dir.filePath(QStringLiteral("disc.cue"));
    {
        QFile file(cue);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    CdToc toc;
    if (readCdToc(cue, toc) != sonavex::media::NoError)
        return 0;
    int previousStart = -1, previousNumber = 0;
    for (const CdTrack &track : toc.tracks) {
        if (track.number <= previousNumber || track.startLsn <= previousStart || track.sectors < 0 ||
            track.startLsn + track.sectors > toc.leadoutLsn)
            std::abort();
        previousStart = track.startLsn;
        previousNumber = track.number;
        if (toc.trackAt(track.startLsn) != &track || toc.track(track.number) != &track)
            std::abort();
        toc.sourceTrack(track.number);
    }
    toc.discId();
    toc.firstAudioTrack();
    toc.lastAudioTrack();
    return 0;
}
