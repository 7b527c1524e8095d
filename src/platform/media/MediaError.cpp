/*
 * Maps each media-layer error code to a fixed English sentence and builds the message text from
 * it.
 */
#include "platform/media/MediaError.h"

namespace sonavex::media {

namespace {

// Returns nullptr for any code not listed, such as 1 to 256 or anything past NoDisc. This lets
// errorText tell known codes from unknown ones.
const char *sentence(int code)
{
    // The parameter is a plain int, so codes that are not enumerators reach the switch and fall
    // through to the null return.
    switch (code) {
    case NoError: return "The command completed successfully";
    case UnknownCommand: return "The command is not recognised";
    case MissingDeviceName: return "The command names no device";
    case UnknownDevice: return "No open device has this name or alias";
    case DeviceNotOpen: return "The device is not open";
    case MissingParameter: return "The command lacks a required parameter";
    case BadParameter: return "A parameter of the command is not valid";
    case BadInteger: return "A number in the command is not a valid integer";
    case DuplicateAlias: return "The alias is already used by an open device";
    case FileNotFound: return "The file was not found";
    case AccessDenied: return "The file cannot be read: permission denied";
    case NotMediaFile: return "The file is not a media file or is damaged";
    case NoDecoder: return "No decoder is installed for this kind of media";
    case DeviceBusy: return "The output device is busy";
    case NoDriver: return "No driver is installed for this device type";
    case WrongDeviceType: return "This device type cannot play the file";
    case UnsupportedFunction: return "The device does not support this function";
    case UnsupportedTimeFormat: return "The device does not support this time format";
    case OutOfRange: return "The position or track is out of range";
    case NoElement: return "The device needs a file name";
    case OpenTimeout: return "The media did not become ready in time";
    case PlaybackFailed: return "Playback failed";
    case CdUnavailable: return "The CD audio device is not available";
    case EmptyCommand: return "The command string is empty";
    case NoVideo: return "The device has no video";
    case NoDisc: return "There is no audio disc in the drive";
    }
    return nullptr;
}

} // namespace

QString errorText(int code)
{
    const char *text = sentence(code);
    // A known code reads, for example, "MediaLayer: The file was not found.". An unknown code such
    // as 300 reads "MediaLayer: Unknown error code 300.".
    return text ? QStringLiteral("MediaLayer: %1.").arg(QLatin1String(text))
                : QStringLiteral("MediaLayer: Unknown error code %1.").arg(code);
}

} // namespace sonavex::media
