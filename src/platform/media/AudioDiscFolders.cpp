/*
 * Keeps one folder per optical drive holding an audio disc under a base folder, filled with small
 * RIFF track files, one per audio track. refresh reads each drive's table of contents, writes the
 * files, removes stale tracks and the folders of discs that are gone, then swaps in the new disc
 * list. deviceFor maps a track path back to its drive from that list.
 */
#include "platform/media/AudioDiscFolders.h"

#include "platform/media/CdToc.h"
#include "platform/media/MediaLog.h"

#include <cdio/cdio.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace sonavex::media {

namespace {

// A CD plays 75 sectors per second, and its minute-second-frame addresses count the 150 sectors of
// the two-second lead-in, which logical sector numbers leave out.
constexpr int SectorsPerSecond = 75;
constexpr int LeadInSectors = 150;

void appendLe(QByteArray &bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
}

// Minutes, seconds and frames a byte each, frames lowest.
quint32 packedMsf(int sectors)
{
    // Example: 4650 sectors are 0 frames and 62 seconds, that is 2 seconds and 1 minute, packed as
    // 0x010200.
    return quint32(sectors % SectorsPerSecond) | quint32(sectors / SectorsPerSecond % 60) << 8
        | quint32(sectors / SectorsPerSecond / 60) << 16;
}

bool isTrackFile(const QString &name)
{
    // A bare "Track.cda" also passes here; trackNumberOf then gives it 0.
    return name.startsWith(QLatin1String("Track")) && name.endsWith(QLatin1String(".cda"));
}

// Removes the track files we wrote, then the folder if nothing else is left.
void removeFolder(const QString &folder)
{
    QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files)) {
        if (isTrackFile(name))
            dir.remove(name);
    }
    QDir().rmdir(folder);
}

bool hasPrefix(const QString &path, const QString &folder)
{
    // The slash required after the folder keeps a path inside sr0-2 from matching the folder sr0.
    return path.startsWith(folder) && path.size() > folder.size() && path.at(folder.size()) == u'/';
}

} // namespace

AudioDiscFolders::AudioDiscFolders(QString base, DeviceList devices)
    : m_base(std::move(base)), m_devices(std::move(devices))
{
}

// The file is 44 bytes: "RIFF", the size of the rest (36), "CDDAfmt ", the format size (24), then
// version, track, disc id, start sector, length, and start and length in packed MSF, all
// little-endian.
QByteArray AudioDiscFolders::trackFile(int track, quint32 discId, int startLsn, int sectors)
{
    QByteArray format;
    appendLe(format, 1, 2); // version
    appendLe(format, quint32(track), 2);
    appendLe(format, discId, 4);
    appendLe(format, quint32(startLsn), 4);
    appendLe(format, quint32(sectors), 4);
    appendLe(format, packedMsf(startLsn + LeadInSectors), 4);
    appendLe(format, packedMsf(sectors), 4);
    QByteArray bytes("RIFF");
    appendLe(bytes, quint32(4 + 8 + format.size()), 4);
    bytes += "CDDAfmt ";
    appendLe(bytes, quint32(format.size()), 4);
    return bytes + format;
}

int AudioDiscFolders::trackNumberOf(const QString &trackFile)
{
    constexpr int TrackField = 22; // after "RIFF", size, "CDDAfmt ", size, version
    QFile file(trackFile);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray head = file.read(TrackField + 2);
        if (head.size() == TrackField + 2 && head.startsWith("RIFF") && head.mid(8, 8) == "CDDAfmt ")
            return quint8(head[TrackField]) | quint8(head[TrackField + 1]) << 8;
    }
    // Without that header the name still gives the number: "Track07.cda" leaves "07" between the
    // five-letter prefix and four-letter suffix, so 7. Any other name, or zero, gives 0.
    const QString name = QFileInfo(trackFile).fileName();
    if (!isTrackFile(name))
        return 0;
    bool ok = false;
    const int number = name.mid(5, name.size() - 9).toInt(&ok);
    return ok && number > 0 ? number : 0;
}

void AudioDiscFolders::refresh()
{
    QList<AudioDisc> found;
    QStringList names;
    for (const QString &device : m_devices()) {
        CdToc toc;
        // A nonzero code means the table of contents was not read; that drive is skipped, like one
        // whose disc has no audio track.
        if (const int code = readCdToc(device, toc)) {
            qCDebug(lcMedia) << "no disc in" << device << "error" << code;
            continue;
        }
        if (!toc.firstAudioTrack())
            continue;
        // Folders are named after the drive; a second drive of that name gets a number.
        QString name = QFileInfo(device).fileName();
        // Example: two devices both named sr0 give folders sr0 and sr0-2.
        for (int n = 2; names.contains(name); ++n)
            name = QStringLiteral("%1-%2").arg(QFileInfo(device).fileName()).arg(n);
        names << name;
        AudioDisc disc{device, QDir(m_base).filePath(name), 0};
        if (!QDir().mkpath(disc.folder)) {
            qCDebug(lcMedia) << "cannot make" << disc.folder;
            continue;
        }
        QStringList written;
        for (const CdTrack &track : toc.tracks) {
            if (!track.audio)
                continue;
            const QString file = QStringLiteral("Track%1.cda").arg(track.number, 2, 10, QLatin1Char('0'));
            QSaveFile out(QDir(disc.folder).filePath(file));
            if (out.open(QIODevice::WriteOnly)) {
                out.write(trackFile(track.number, toc.discId(), track.startLsn, track.sectors));
                out.commit();
            }
            written << file;
            ++disc.tracks;
        }
        // Tracks of a disc that was there before.
        QDir dir(disc.folder);
        for (const QString &file : dir.entryList(QDir::Files)) {
            if (isTrackFile(file) && !written.contains(file))
                dir.remove(file);
        }
        found << disc;
    }
    // Folders of discs that have gone, also those an earlier run left behind.
    for (const QFileInfo &folder : QDir(m_base).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString path = folder.absoluteFilePath();
        if (std::none_of(found.cbegin(), found.cend(), [&](const AudioDisc &d) { return d.folder == path; }))
            removeFolder(path);
    }
    // A drive whose read failed in this pass drops out of the list deviceFor uses.
    m_discs = found;
}

QString AudioDiscFolders::deviceFor(const QString &trackFile) const
{
    for (const AudioDisc &disc : m_discs) {
        if (hasPrefix(trackFile, disc.folder))
            return disc.device;
    }
    // A path in no disc folder falls back to the first disc's drive; with no discs the result is
    // an empty string.
    return m_discs.isEmpty() ? QString() : m_discs.first().device;
}

QStringList opticalDrives()
{
    QStringList drives;
    // The loop allows a null list from libcdio; the list is freed once its names are decoded.
    char **devices = cdio_get_devices(DRIVER_DEVICE);
    for (char **d = devices; d && *d; ++d)
        drives << QFile::decodeName(*d);
    cdio_free_device_list(devices);
    return drives;
}

AudioDiscFolders &audioDiscFolders()
{
    // Built on the first call with one refresh and kept for the run; the drives are read again
    // only when a caller runs refresh.
    static AudioDiscFolders folders = [] {
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        AudioDiscFolders built(QDir(runtime).filePath(QStringLiteral("sonavex-cd")), opticalDrives);
        built.refresh();
        return built;
    }();
    return folders;
}

} // namespace sonavex::media
