#pragma once

#include <QString>
#include <QStringList>

namespace sonavex::media {

// Device type names, as the player's device list and command strings use them.
namespace deviceTypes {
inline const QString WaveAudio = QStringLiteral("WaveAudio");
inline const QString Sequencer = QStringLiteral("Sequencer");
inline const QString AviVideo = QStringLiteral("AVIVideo");
inline const QString DigitalVideo = QStringLiteral("DigitalVideo");
inline const QString CdAudio = QStringLiteral("CDAudio");
} // namespace deviceTypes

// Every name the layer knows, with or without a driver.
const QStringList &knownDeviceTypes();
// The names that have a driver, in a fixed order (the sysinfo list).
const QStringList &installedDeviceTypes();

// The canonical spelling of a known type name (letter case ignored), or an
// empty string for a name the layer does not know.
QString canonicalDeviceType(const QString &name);
bool hasDriver(const QString &canonicalType);

// AutoSelect: the device type for a file, chosen by its extension.
QString deviceTypeForFile(const QString &element);

// Whether a stream of the driver may have pictures to show. The general
// driver also plays the sound-only kinds (MPEG audio, FLAC, Opus...), which
// get no video sink: an X sink would connect to the display for nothing.
bool mayShowPictures(const QString &canonicalType, const QString &element);

// Whether a driver plays a stream of this container media type (the caps
// name found by typefinding, e.g. "audio/x-wav").
bool driverAccepts(const QString &canonicalType, const QString &mediaType);

} // namespace sonavex::media
