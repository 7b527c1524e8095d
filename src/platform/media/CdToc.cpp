#include "platform/media/CdToc.h"

#include "platform/media/MediaError.h"
#include "platform/media/MediaLog.h"

#include <cdio/cdio.h>
#include <cdio/cdtext.h>
#include <cdio/mmc.h>

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace sonavex::media {

namespace {

struct CdioCloser {
    void operator()(CdIo_t *cdio) const { cdio_destroy(cdio); }
};
using CdioPtr = std::unique_ptr<CdIo_t, CdioCloser>;

int digitSum(int n)
{
    int sum = 0;
    for (; n > 0; n /= 10)
        sum += n % 10;
    return sum;
}

// Seconds of a sector counted from the disc's very start, 2 s before LSN 0.
int msfSeconds(int lsn)
{
    return (lsn + CDIO_PREGAP_SECTORS) / CDIO_CD_FRAMES_PER_SEC;
}

// For a null name libcdio asks every driver for a default, the image drivers
// too, and those open files such as "image.nrg" in the current folder: an
// empty name stands for the machine's own default drive only. Empty when the
// machine has no optical drive.
QByteArray cdioSource(const QString &device)
{
    if (!device.isEmpty())
        return QFile::encodeName(device);
    driver_id_t driver = DRIVER_DEVICE;
    char *drive = cdio_get_default_device_driver(&driver);
    const QByteArray source(drive ? drive : "");
    free(drive);
    return source;
}

// libcdio hands CD-Text out as UTF-8, converted from Latin-1: a CUE sheet
// written in UTF-8 comes out encoded twice, and is undone here. Latin-1
// text that reads as UTF-8 once more is too rare to matter.
QString cdTextField(const cdtext_t *text, cdtext_field_t field, track_t track)
{
    const char *value = cdtext_get_const(text, field, track);
    if (!value)
        return {};
    const QString once = QString::fromUtf8(value);
    const bool latin1 = std::all_of(once.cbegin(), once.cend(), [](QChar c) { return c.unicode() <= 0xFF; });
    if (latin1) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString twice = utf8(once.toLatin1());
        if (!utf8.hasError() && twice != once)
            return twice.simplified();
    }
    return once.simplified();
}

CdText readCdText(CdIo_t *cdio, const QList<CdTrack> &tracks)
{
    CdText names;
    const cdtext_t *text = cdio_get_cdtext(cdio); // owned by cdio
    if (!text)
        return names;
    names.title = cdTextField(text, CDTEXT_FIELD_TITLE, 0);
    names.performer = cdTextField(text, CDTEXT_FIELD_PERFORMER, 0);
    for (const CdTrack &track : tracks) {
        const QString title = cdTextField(text, CDTEXT_FIELD_TITLE, track_t(track.number));
        if (!title.isEmpty())
            names.trackTitles.insert(track.number, title);
    }
    return names;
}

} // namespace

quint32 CdToc::discId() const
{
    if (tracks.isEmpty())
        return 0;
    int sum = 0;
    for (const CdTrack &track : tracks)
        sum += digitSum(msfSeconds(track.startLsn));
    const int total = msfSeconds(leadoutLsn) - msfSeconds(tracks.first().startLsn);
    const quint32 id = (quint32(sum % 0xFF) << 24) | (quint32(total) << 8) | quint32(tracks.size());
    // The identity is read as a signed 32-bit number: a checksum byte of 128
    // or more would turn it negative, so its top bit is left out.
    return id & 0x7FFFFFFFu;
}

const CdTrack *CdToc::trackAt(int lsn) const
{
    for (const CdTrack &track : tracks) {
        if (lsn >= track.startLsn && lsn < track.startLsn + track.sectors)
            return &track;
    }
    return nullptr;
}

const CdTrack *CdToc::track(int number) const
{
    for (const CdTrack &track : tracks) {
        if (track.number == number)
            return &track;
    }
    return nullptr;
}

const CdTrack *CdToc::firstAudioTrack() const
{
    for (const CdTrack &track : tracks) {
        if (track.audio)
            return &track;
    }
    return nullptr;
}

const CdTrack *CdToc::lastAudioTrack() const
{
    for (auto it = tracks.crbegin(); it != tracks.crend(); ++it) {
        if (it->audio)
            return &*it;
    }
    return nullptr;
}

int CdToc::sourceTrack(int number) const
{
    int audioTracks = 0;
    for (const CdTrack &track : tracks) {
        if (track.number > number)
            break;
        audioTracks += track.audio ? 1 : 0;
    }
    return audioTracks;
}

MediaError readCdToc(const QString &device, CdToc &toc)
{
    toc = CdToc();
    const QByteArray source = cdioSource(device);
    if (source.isEmpty())
        return CdUnavailable;
    CdioPtr cdio(cdio_open(source.constData(), DRIVER_UNKNOWN));
    if (!cdio)
        return CdUnavailable;
    const track_t first = cdio_get_first_track_num(cdio.get());
    const track_t count = cdio_get_num_tracks(cdio.get());
    if (first == CDIO_INVALID_TRACK || count == CDIO_INVALID_TRACK || count == 0) {
        toc.trayOpen = mmc_get_tray_status(cdio.get()) == 1;
        return NoDisc;
    }
    toc.leadoutLsn = cdio_get_track_lsn(cdio.get(), CDIO_CDROM_LEADOUT_TRACK);
    for (track_t i = first; i < first + count; ++i) {
        CdTrack track;
        track.number = i;
        track.startLsn = cdio_get_track_lsn(cdio.get(), i);
        track.audio = cdio_get_track_format(cdio.get(), i) == TRACK_FORMAT_AUDIO;
        toc.tracks << track;
    }
    for (int i = 0; i < toc.tracks.size(); ++i) {
        const int start = toc.tracks.at(i).startLsn;
        const int end = i + 1 < toc.tracks.size() ? toc.tracks.at(i + 1).startLsn : toc.leadoutLsn;
        // A damaged CUE sheet can give tracks out of order or past the
        // lead-out, or of no length, which no disc has: such an image cannot
        // be read. A start past what a sector number holds comes back
        // negative, so it is checked before the length is taken.
        if (start < 0 || end <= start) {
            qCDebug(lcMedia) << "tracks out of order in" << device;
            toc = CdToc();
            return CdUnavailable;
        }
        toc.tracks[i].sectors = end - start;
    }
    toc.text = readCdText(cdio.get(), toc.tracks);
    return NoError;
}

MediaError ejectCd(const QString &device)
{
    const QByteArray drive = cdioSource(device);
    if (drive.isEmpty())
        return CdUnavailable;
    return cdio_eject_media_drive(drive.constData()) == DRIVER_OP_SUCCESS ? NoError : UnsupportedFunction;
}

} // namespace sonavex::media
