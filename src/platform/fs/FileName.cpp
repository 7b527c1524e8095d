/*
 * Converts between file name bytes and QString without loss. decodeName keeps valid UTF-8 as text
 * and turns every other byte b into U+DC00+b, and encodeName turns that back into b. A character
 * in U+DC80..U+DCFF counts as an escape only when no high surrogate stands before it. The path
 * helpers split and join on '/' alone.
 */
#include "platform/fs/FileName.h"

namespace sonavex::platform {

namespace {

// Added to a byte 0x80..0xFF this gives U+DC80..U+DCFF; bytes below 0x80 are always valid UTF-8
// and never take it.
constexpr char16_t escapeBase = 0xDC00;

// A lone low surrogate U+DC80..U+DCFF stands for one byte that is not UTF-8.
bool isEscapeAt(const QString &name, qsizetype i)
{
    const char16_t c = name.at(i).unicode();
    return c >= 0xDC80 && c <= 0xDCFF && !(i > 0 && name.at(i - 1).isHighSurrogate());
}

// Length of the valid UTF-8 sequence at p (0 when it is not one) and its code point.
int validSequence(const unsigned char *p, qsizetype left, char32_t &cp)
{
    const unsigned char b = p[0];
    int len;
    char32_t min;
    if (b < 0x80) {
        cp = b;
        return 1;
    } else if (b >= 0xC2 && b <= 0xDF) {
        len = 2, min = 0x80, cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        len = 3, min = 0x800, cp = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        len = 4, min = 0x10000, cp = b & 0x07;
    } else {
        return 0;
    }
    if (left < len)
        return 0;
    for (int i = 1; i < len; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    // Rejects overlong forms, values above U+10FFFF and encoded surrogates. For example, ED A0 80
    // decodes to U+D800 and so becomes three escaped bytes, one per loop step.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

} // namespace

QString decodeName(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    // Fast path: a name that is all ASCII converts directly as Latin-1.
    while (i < n && p[i] < 0x80)
        ++i;
    if (i == n)
        return QString::fromLatin1(bytes.data(), n);

    QString out;
    out.reserve(n);
    out.append(QLatin1StringView(bytes.data(), i));
    while (i < n) {
        char32_t cp;
        const int len = validSequence(p + i, n - i, cp);
        if (len == 0) {
            out.append(QChar(char16_t(escapeBase + p[i])));
            ++i;
            continue;
        }
        if (cp > 0xFFFF) {
            out.append(QChar::highSurrogate(cp));
            out.append(QChar::lowSurrogate(cp));
        } else {
            out.append(QChar(char16_t(cp)));
        }
        i += len;
    }
    return out;
}

QByteArray encodeName(const QString &name)
{
    QByteArray out;
    out.reserve(name.size());
    const qsizetype n = name.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (isEscapeAt(name, i)) {
            out.append(QStringView(name).mid(start, i - start).toUtf8());
            // Subtracting the base gives back the original byte 0x80..0xFF.
            out.append(char(name.at(i).unicode() - escapeBase));
            start = i + 1;
        }
    }
    // No escape was found, so the whole name converts in one step.
    if (start == 0)
        return name.toUtf8();
    out.append(QStringView(name).mid(start).toUtf8());
    return out;
}

bool hasEscapedBytes(const QString &name)
{
    for (qsizetype i = 0; i < name.size(); ++i)
        if (isEscapeAt(name, i))
            return true;
    return false;
}

QString displayName(const QString &name)
{
    QString out = name;
    for (qsizetype i = 0; i < name.size(); ++i)
        if (isEscapeAt(name, i))
            out[i] = QChar::ReplacementCharacter;
    return out;
}

QString joinPath(const QString &folder, const QString &name)
{
    // An empty folder leaves the name as given, relative or not.
    if (name.startsWith(u'/') || folder.isEmpty())
        return name;
    if (folder.endsWith(u'/'))
        return folder + name;
    return folder + u'/' + name;
}

QString folderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return QString();
    // A path without '/' has no folder part and gives an empty string.
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

QString nameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

} // namespace sonavex::platform
