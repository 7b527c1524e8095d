/*
 * Splits a mask into byte patterns once and then matches raw name bytes against them. A literal
 * mask compares whole names, "*" and "*.*" match everything, and a star before a plain tail
 * compares the end of the name. Anything else goes through a backtracking glob matcher. Case
 * folding covers ASCII letters only, so other bytes must be equal.
 */
#include "platform/fs/FileMask.h"

#include "platform/fs/FileName.h"

namespace sonavex::platform {

namespace {

unsigned char fold(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
}

// Bytes of the character starting at p: a UTF-8 lead byte takes its
// continuation bytes with it; any other byte stands alone.
qsizetype charLength(const unsigned char *p, qsizetype left)
{
    // A lead byte of 0xC0 or above takes at most three continuation bytes; any other byte counts
    // as one character, so '?' always moves forward.
    qsizetype len = 1;
    if (p[0] >= 0xC0)
        while (len < left && len < 4 && (p[len] & 0xC0) == 0x80)
            ++len;
    return len;
}

bool globMatch(QByteArrayView pattern, QByteArrayView name)
{
    const auto *p = reinterpret_cast<const unsigned char *>(pattern.data());
    const auto *s = reinterpret_cast<const unsigned char *>(name.data());
    const qsizetype pn = pattern.size(), sn = name.size();
    qsizetype pi = 0, si = 0;
    // starP is the pattern position just after the last '*' seen, or -1 when there is none; starS
    // is where that star's run currently ends in the name.
    qsizetype starP = -1, starS = 0;
    while (si < sn) {
        if (pi < pn && p[pi] == '*') {
            starP = ++pi;
            starS = si;
        } else if (pi < pn && p[pi] == '?') {
            ++pi;
            si += charLength(s + si, sn - si);
        } else if (pi < pn && fold(p[pi]) == fold(s[si])) {
            ++pi;
            ++si;
        } else if (starP >= 0) {
            // Backtrack: the last star swallows one more whole character and matching starts again
            // after it. For "*b" on "ab", 'b' fails against 'a', so starS becomes 1 and 'b' then
            // matches.
            pi = starP;
            starS += charLength(s + starS, sn - starS);
            si = starS;
        } else {
            return false;
        }
    }
    // Trailing stars match the empty rest, so "a*" accepts "a".
    while (pi < pn && p[pi] == '*')
        ++pi;
    return pi == pn;
}

bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool equalFolded(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i]))
            return false;
    return true;
}

} // namespace

FileMask::FileMask(const QString &text) : m_text(text)
{
    for (const QString &pattern : text.split(u';', Qt::SkipEmptyParts)) {
        const QString trimmed = pattern.trimmed();
        if (trimmed.isEmpty())
            continue;
        if (trimmed == QLatin1String("*.*") || trimmed == QLatin1String("*"))
            m_matchesAll = true;
        addPattern(encodeName(trimmed));
    }
}

void FileMask::addPattern(QByteArray bytes)
{
    const QByteArrayView tail = QByteArrayView(bytes).sliced(qMin<qsizetype>(1, bytes.size()));
    // The tail must start a character of its own: the star only ends between
    // characters, never inside one.
    const bool tailOnly = bytes.startsWith('*') && !tail.isEmpty() && !tail.contains('*') && !tail.contains('?')
                          && !isContinuationByte(tail.front());
    m_patterns.append({std::move(bytes), tailOnly});
}

FileMask FileMask::literal(const QString &name)
{
    FileMask mask;
    mask.m_text = name;
    // The name is neither split at ';' nor trimmed, so those characters are part of the one name.
    mask.m_patterns.append({encodeName(name), false});
    mask.m_literal = true;
    return mask;
}

bool FileMask::matches(QByteArrayView name) const
{
    if (m_matchesAll)
        return true;
    for (const Pattern &pattern : m_patterns) {
        if (m_literal) {
            if (equalFolded(pattern.bytes, name))
                return true;
        } else if (pattern.tailOnly) {
            // Example: "*.wav" leaves the 4-byte tail ".wav", so "Take.WAV" matches once its last
            // four bytes are folded.
            const qsizetype tail = pattern.bytes.size() - 1;
            if (name.size() >= tail && equalFolded(name.last(tail), QByteArrayView(pattern.bytes).sliced(1)))
                return true;
        } else if (globMatch(pattern.bytes, name)) {
            return true;
        }
    }
    return false;
}

} // namespace sonavex::platform
