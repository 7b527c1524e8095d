/*
 * Keeps the device-type names the layer knows and the subset it has drivers for. It answers what
 * opening a device needs: the canonical spelling of a type name, whether that type has a driver,
 * which type a file's extension picks, whether a video sink is worth building, and whether a
 * driver takes a typefound stream. canonicalDeviceType comes first, as the other lookups compare
 * names exactly.
 */
#include "platform/media/DeviceType.h"

#include <QFileInfo>

namespace sonavex::media {

const QStringList &knownDeviceTypes()
{
    // Twelve names, of which only the five in installedDeviceTypes have a driver.
    static const QStringList names{deviceTypes::AviVideo, deviceTypes::CdAudio, QStringLiteral("DAT"),
                                   deviceTypes::DigitalVideo, QStringLiteral("MMMovie"), QStringLiteral("Other"),
                                   QStringLiteral("Overlay"), QStringLiteral("Scanner"), deviceTypes::Sequencer,
                                   QStringLiteral("VCR"), QStringLiteral("Videodisc"), deviceTypes::WaveAudio};
    return names;
}

const QStringList &installedDeviceTypes()
{
    static const QStringList names{deviceTypes::WaveAudio, deviceTypes::Sequencer, deviceTypes::AviVideo,
                                   deviceTypes::DigitalVideo, deviceTypes::CdAudio};
    return names;
}

QString canonicalDeviceType(const QString &name)
{
    for (const QString &known : knownDeviceTypes()) {
        // Letter case is ignored only here, and the table's spelling comes back: "cdaudio" gives
        // "CDAudio".
        if (known.compare(name, Qt::CaseInsensitive) == 0)
            return known;
    }
    return {};
}

bool hasDriver(const QString &canonicalType)
{
    // Exact comparison: pass the name from canonicalDeviceType, not the spelling as written.
    return installedDeviceTypes().contains(canonicalType);
}

QString deviceTypeForFile(const QString &element)
{
    // QFileInfo's suffix follows the last dot, so "song.mid.wav" is WaveAudio; a file with no
    // suffix or an unlisted one goes to DigitalVideo.
    const QString suffix = QFileInfo(element).suffix().toLower();
    if (suffix == QLatin1String("wav"))
        return deviceTypes::WaveAudio;
    static const QStringList midi{"mid", "midi", "kar", "rmi"};
    if (midi.contains(suffix))
        return deviceTypes::Sequencer;
    if (suffix == QLatin1String("avi"))
        return deviceTypes::AviVideo;
    return deviceTypes::DigitalVideo;
}

bool mayShowPictures(const QString &canonicalType, const QString &element)
{
    if (canonicalType == deviceTypes::AviVideo)
        return true;
    if (canonicalType != deviceTypes::DigitalVideo)
        return false;
    // ".ogg" is left out: Ogg may carry Theora video.
    static const QStringList soundOnly{"mp1", "mp2", "mp3", "mpa", "m4a", "aac", "flac", "oga", "opus"};
    return !soundOnly.contains(QFileInfo(element).suffix().toLower());
}

bool driverAccepts(const QString &canonicalType, const QString &mediaType)
{
    // CDAudio, like any type with no case here, accepts no stream.
    if (canonicalType == deviceTypes::WaveAudio)
        return mediaType == QLatin1String("audio/x-wav") || mediaType == QLatin1String("audio/x-rf64");
    if (canonicalType == deviceTypes::Sequencer)
        return mediaType == QLatin1String("audio/midi") || mediaType == QLatin1String("audio/riff-midi");
    if (canonicalType == deviceTypes::AviVideo)
        return mediaType == QLatin1String("video/x-msvideo");
    // The general driver plays whatever GStreamer can.
    return canonicalType == deviceTypes::DigitalVideo;
}

} // namespace sonavex::media
