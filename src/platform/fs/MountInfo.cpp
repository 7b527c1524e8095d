/*
 * Turns the text of a mountinfo table into entries. The text is cut at newlines and each line at
 * blanks. A line whose fields do not fit the layout is dropped rather than failing the whole
 * parse. Numbers must parse in full, and the path, type and source fields lose their octal
 * escapes.
 */
#include "platform/fs/MountInfo.h"

#include <optional>

namespace sonavex::platform {

namespace {

bool isOctal(char c)
{
    return c >= '0' && c <= '7';
}

// Each backslash followed by exactly three octal digits becomes the one byte they give, so "\134"
// yields a single backslash; a backslash with fewer digits after it is copied as it is.
QByteArray unescape(QByteArrayView field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && isOctal(field[i + 1]) && isOctal(field[i + 2]) && isOctal(field[i + 3])) {
            out.append(char(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) | (field[i + 3] - '0')));
            i += 3;
        } else {
            out.append(field[i]);
        }
    }
    return out;
}

bool toInt(QByteArrayView text, int &value)
{
    bool ok = false;
    value = text.toInt(&ok);
    return ok;
}

std::optional<MountInfoEntry> parseLine(QByteArrayView line)
{
    QList<QByteArrayView> fields;
    // Runs of blanks make no empty fields, so field positions count words only.
    for (qsizetype start = 0; start < line.size();) {
        qsizetype end = line.indexOf(' ', start);
        if (end < 0)
            end = line.size();
        if (end > start)
            fields.append(line.sliced(start, end - start));
        start = end + 1;
    }
    // id parent major:minor root mount-point options [optional...] - type source super-options
    const qsizetype dash = fields.indexOf(QByteArrayView("-"));
    // The six fixed fields come first and the separator "-" follows any optional ones, so it must
    // sit at index 6 or later with type and source after it. A line such as "- x" fails here.
    if (fields.size() < 6 || dash < 6 || dash + 2 >= fields.size())
        return std::nullopt;
    MountInfoEntry entry;
    const qsizetype colon = fields[2].indexOf(':');
    int major = 0, minor = 0;
    if (!toInt(fields[0], entry.mountId) || !toInt(fields[1], entry.parentId) || colon < 0
        || !toInt(fields[2].first(colon), major) || !toInt(fields[2].sliced(colon + 1), minor))
        return std::nullopt;
    entry.major = unsigned(major);
    entry.minor = unsigned(minor);
    entry.root = unescape(fields[3]);
    entry.mountPoint = unescape(fields[4]);
    entry.fsType = unescape(fields[dash + 1]);
    entry.source = unescape(fields[dash + 2]);
    return entry;
}

} // namespace

QList<MountInfoEntry> parseMountInfo(QByteArrayView text)
{
    QList<MountInfoEntry> entries;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        if (auto entry = parseLine(text.sliced(start, end - start)))
            entries.append(*entry);
        start = end + 1;
    }
    return entries;
}

} // namespace sonavex::platform
