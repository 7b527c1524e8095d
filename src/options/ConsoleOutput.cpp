/*
 * Turns one media-layer answer into the console's printed lines. consoleInteger decides whether an
 * answer is a 32-bit number, and consoleLines uses that to add a hex line after the result. On
 * failure it also appends the error code and the trimmed description.
 */
#include "options/ConsoleOutput.h"

#include <limits>

namespace sonavex {

namespace {
// The layer's descriptions start with "MediaLayer: " and end with a full stop.
constexpr int DescriptionPrefix = 12;
} // namespace

std::optional<qint32> consoleInteger(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
        negative = text.at(i++) == u'-';
    const bool hex = i < text.size() && text.at(i) == u'$';
    if (hex)
        ++i;
    const QStringView digits = QStringView(text).mid(i);
    if (digits.isEmpty())
        return std::nullopt;
    for (const QChar c : digits) {
        // Only ASCII digits count, because QChar::isDigit also accepts other scripts' digits.
        // Anything after the digits fails, so "12 " and "$-1" give nothing.
        if (!(c.isDigit() && c.unicode() < 128) && !(hex && QStringLiteral("abcdefABCDEF").contains(c)))
            return std::nullopt;
    }
    bool ok = false;
    if (hex) {
        // Eight hex digits are a 32-bit pattern: $FFFFFFFF is -1.
        const quint32 pattern = digits.toUInt(&ok, 16);
        if (!ok)
            return std::nullopt;
        const auto value = static_cast<qint32>(pattern);
        // The sign negates the bit pattern with wrap-around: "-$1" gives 0xFFFFFFFF, which is -1.
        return negative ? qint32(0u - quint32(value)) : value;
    }
    const qint64 magnitude = digits.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    const qint64 value = negative ? -magnitude : magnitude;
    // An overlong decimal already fails toLongLong. Here "-2147483648" passes, while "2147483648"
    // is out of range and gives nothing.
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(value);
}

QStringList consoleLines(const QString &answer, int errorCode, const QString &description)
{
    const QString result = answer.isEmpty() && errorCode == 0 ? QStringLiteral("OK") : answer;
    QStringList lines{QStringLiteral("Result: <%1>").arg(result)};
    if (const auto value = consoleInteger(result); value && *value != 0)
        lines << QStringLiteral("HEX: %1").arg(quint32(*value), 8, 16, QLatin1Char('0')).toUpper();
    if (errorCode != 0) {
        lines << QStringLiteral("Error code: %1").arg(errorCode);
        // "MediaLayer: Device busy." gives "Device busy". A description of 13 characters or fewer
        // gives an empty line.
        lines << (description.size() > DescriptionPrefix + 1
                      ? description.mid(DescriptionPrefix, description.size() - DescriptionPrefix - 1)
                      : QString());
    }
    return lines;
}

} // namespace sonavex
