#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace sonavex {

// Reads a console answer as a 32-bit integer: leading blanks, an optional
// sign, then decimal digits or "$" and hexadecimal digits, and nothing after.
std::optional<qint32> consoleInteger(const QString &text);

// The lines the console prints for one command: "Result: <answer>" ("OK"
// for an empty answer of a command that succeeded), "HEX: ..." when the
// answer is a number other than 0, and for a failure "Error code: n" and
// the error's description without its 12-character prefix and final stop.
QStringList consoleLines(const QString &answer, int errorCode, const QString &description);

} // namespace sonavex
