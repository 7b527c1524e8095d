/*
 * Completes typed text from the first item it starts, ignoring case for ASCII letters only; other
 * characters must match exactly.
 */
#include "controls/TextCompletion.h"

namespace sonavex {

QString asciiUpper(QStringView text)
{
    QString result = text.toString();
    for (QChar &c : result) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    }
    return result;
}

std::optional<QString> completionTail(const QString &typed, const QStringList &items)
{
    const QString key = asciiUpper(typed);
    for (const QString &item : items) {
        // Example: "ab" against the item "ABout" gives "out".
        if (item.size() >= typed.size() && asciiUpper(QStringView(item).left(typed.size())) == key)
            return item.mid(typed.size());
    }
    return std::nullopt;
}

} // namespace sonavex
