#pragma once

#include "platform/media/MediaDevice.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace sonavex::media {

enum class Verb { Open, Close, Play, Pause, Resume, Stop, Seek, Set, Status, Info, Capability, Sysinfo, Where, Put, Window };

// The item each verb queries or sets; open, close, play, pause, resume and
// stop have none.
enum class SeekTarget { Start, End, Position };
enum class SetItem { TimeFormat, Door, Audio };
enum class StatusItem {
    Length,
    Position,
    Mode,
    Ready,
    TimeFormat,
    MediaPresent,
    NumberOfTracks,
    CurrentTrack,
    StartPosition
};
enum class InfoItem { Product, File, Identity };
enum class CapabilityItem {
    CanPlay,
    CanEject,
    HasVideo,
    HasAudio,
    DeviceType,
    UsesFiles,
    CanRecord,
    CanSave,
    CompoundDevice
};
enum class SysinfoItem { Quantity, Name, InstallName };
enum class WhereItem { Destination, Source };
enum class WindowItem { Handle, HandleDefault, State, Text };

using Item = std::variant<std::monostate, SeekTarget, SetItem, StatusItem, InfoItem, CapabilityItem, SysinfoItem,
                          WhereItem, WindowItem>;

// A position of play and seek as written: a plain number, or 2 to 4 fields
// separated by colons (t:m:s:f, m:s:f, h:m:s), packed a byte each, lowest
// first, as the CD formats pack them. How many fields a position may have
// depends on the device's time format.
struct Position {
    qint64 value = 0;
    int fields = 1;
};

// One command string taken apart: "<verb> <device> [arguments] [wait] [notify]".
// Keywords ignore letter case; a device name or value may be written in
// double quotes to hold blanks.
struct Command {
    Verb verb = Verb::Open;
    QString device; // device name, alias, file name or "all", as written
    bool wait = false;
    bool notify = false;

    // Once parsed, holds the item type of `verb`: StatusItem for status,
    // WhereItem for where and put (whose one item is the destination), ...
    Item item;
    std::optional<qint64> number; // "track n" of status, "name n" of sysinfo, "handle n" of window
    bool openOnly = false;        // sysinfo ... open

    // open
    QString type;
    QString alias;
    bool shareable = false;
    // play, seek
    std::optional<Position> from;
    std::optional<Position> to;
    // set
    TimeFormat timeFormat = TimeFormat::Milliseconds;
    bool on = false; // door open (true) / closed, audio all on / off
    // put ... destination at
    std::optional<QRect> rect;
    // window ... state (every state but "hide" shows) / window ... text
    bool shown = true;
    QString text;
};

// Splits a command string into words; quotes group blanks into one word.
// Returns 0 or BadParameter for an unmatched quote.
MediaError splitCommand(const QString &text, QStringList &words);

// Parses a command string; returns 0 and fills `command`, or the error code.
MediaError parseCommand(const QString &text, Command &command);

} // namespace sonavex::media
