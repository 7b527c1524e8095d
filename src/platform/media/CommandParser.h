#pragma once

#include "platform/media/MediaDevice.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

namespace sonavex::media {

// One command string taken apart: "<verb> <device> [arguments] [wait] [notify]".
// Keywords ignore letter case; a device name or value may be written in
// double quotes to hold blanks.
struct Command {
    QString verb;   // lower case: open, close, play, ...
    QString device; // device name, alias, file name or "all", as written
    bool wait = false;
    bool notify = false;

    // The queried or set item in canonical lower-case words: "length",
    // "number of tracks", "time format", "door open", "destination", ...
    QString item;
    std::optional<qint64> number; // "track n" of status, "name n" of sysinfo, "handle n" of window
    bool openOnly = false;        // sysinfo ... open

    // open
    QString type;
    QString alias;
    bool shareable = false;
    // play, seek
    std::optional<qint64> from;
    std::optional<qint64> to;
    // set
    TimeFormat timeFormat = TimeFormat::Milliseconds;
    bool on = false; // door open (true) / closed, audio all on / off
    // put ... destination at
    std::optional<QRect> rect;
};

// Splits a command string into words; quotes group blanks into one word.
// Returns 0 or BadParameter for an unmatched quote.
MediaError splitCommand(const QString &text, QStringList &words);

// Parses a command string; returns 0 and fills `command`, or the error code.
MediaError parseCommand(const QString &text, Command &command);

} // namespace sonavex::media
