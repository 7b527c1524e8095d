#pragma once

#include <QString>

namespace sonavex::media {

// Error codes of the media layer (0 = success). The numbers are our own and
// stable: the console shows them.
enum MediaError : int {
    NoError = 0,
    UnknownCommand = 257,
    MissingDeviceName,
    UnknownDevice,
    DeviceNotOpen,
    MissingParameter,
    BadParameter,
    BadInteger,
    DuplicateAlias,
    FileNotFound,
    AccessDenied,
    NotMediaFile,
    NoDecoder,
    DeviceBusy,
    NoDriver,
    WrongDeviceType,
    UnsupportedFunction,
    UnsupportedTimeFormat,
    OutOfRange,
    NoElement,
    OpenTimeout,
    PlaybackFailed,
    CdUnavailable,
    EmptyCommand,
    NoVideo,
    NoDisc,
};

// Description of a code: "MediaLayer: " + sentence + ".", at most 127 characters.
QString errorText(int code);

} // namespace sonavex::media
