#include "platform/fs/NameOrder.h"

#include <algorithm>
#include <numeric>

namespace sonavex::platform {

QList<qsizetype> alphabeticalOrder(const QStringList &texts)
{
    // Folding once per name keeps the comparisons plain and fast.
    QStringList keys;
    keys.reserve(texts.size());
    for (const QString &text : texts)
        keys.append(text.toCaseFolded());
    QList<qsizetype> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const int byKey = QStringView(keys[a]).compare(QStringView(keys[b]));
        return byKey != 0 ? byKey < 0 : QStringView(texts[a]).compare(QStringView(texts[b])) < 0;
    });
    return order;
}

void sortAlphabetically(QStringList &texts)
{
    QStringList sorted;
    sorted.reserve(texts.size());
    for (qsizetype i : alphabeticalOrder(texts))
        sorted.append(texts[i]);
    texts = sorted;
}

} // namespace sonavex::platform
