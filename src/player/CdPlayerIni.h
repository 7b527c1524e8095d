#pragma once

#include "player/CdDescription.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace sonavex {

// The section of "cdplayer.ini" that names a disc: the answer of the identity
// query (at most 127 characters of decimal digits) read as a signed 32-bit
// number, 0 when it is not one, in upper-case hexadecimal. 305419896 gives
// "12345678"; an empty or failed answer gives "0".
QString cdSectionName(const QString &identityAnswer);

// Reads a disc's names from the content of a CD description file. The file
// follows the rules of Windows profile files: section and key names match
// without regard to letter case, blanks around names and values are trimmed,
// a line whose first non-blank character is ';' is a comment (elsewhere ';'
// is part of a value), and a value runs from the first '=' to the end of the
// line. The first section and the first key of a name count. Keys: "title",
// "artist" and the 0-based track index in decimal. Missing ones, and any
// damage, give the defaults of CdDescription. Content that is not UTF-8 is
// read as Latin-1.
CdDescription readCdDescription(const QByteArray &content, const QString &section, int trackIndex);
// The same, or nothing when the content has no section of that name.
std::optional<CdDescription> findCdDescription(const QByteArray &content, const QString &section, int trackIndex);

} // namespace sonavex
