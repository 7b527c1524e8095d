#include "platform/fs/NameOrder.h"

#include "platform/fs/FileName.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace sonavex::platform {

namespace {

constexpr std::array<unsigned char, 256> foldTable = [] {
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[c] = (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
    return table;
}();

bool isAscii(QByteArrayView bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

int compareFolded(const unsigned char *p, qsizetype pn, const unsigned char *q, qsizetype qn)
{
    const qsizetype n = qMin(pn, qn);
    for (qsizetype i = 0; i < n; ++i)
        if (foldTable[p[i]] != foldTable[q[i]])
            return foldTable[p[i]] < foldTable[q[i]] ? -1 : 1;
    return pn == qn ? 0 : (pn < qn ? -1 : 1);
}

// A name prepared for sorting: eight folded bytes taken after the prefix
// that all names share decide most comparisons without touching the name.
struct SortKey {
    quint64 window;
    const unsigned char *data;
    qsizetype size;
    qsizetype index;
};

} // namespace

QList<qsizetype> alphabeticalOrder(const QList<QByteArrayView> &names)
{
    // ASCII names fold on the fly; the rare others get a folded copy first.
    std::vector<QByteArray> folded(size_t(names.size()));
    std::vector<SortKey> keys(size_t(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        QByteArrayView text = names[i];
        if (!isAscii(text)) {
            folded[size_t(i)] = decodeName(text).toCaseFolded().toUtf8();
            text = folded[size_t(i)];
        }
        keys[size_t(i)] = {0, reinterpret_cast<const unsigned char *>(text.data()), text.size(), i};
    }

    qsizetype shared = keys.empty() ? 0 : keys.front().size;
    for (const SortKey &key : keys) {
        qsizetype same = 0;
        const SortKey &first = keys.front();
        while (same < shared && same < key.size && foldTable[key.data[same]] == foldTable[first.data[same]])
            ++same;
        shared = same;
    }
    for (SortKey &key : keys) {
        for (qsizetype k = shared; k < shared + 8; ++k)
            key.window = (key.window << 8) | (k < key.size ? foldTable[key.data[k]] : 0);
    }

    const qsizetype rest = shared + 8;
    std::sort(keys.begin(), keys.end(), [&](const SortKey &a, const SortKey &b) {
        if (a.window != b.window)
            return a.window < b.window;
        const qsizetype from = qMin(rest, qMin(a.size, b.size));
        const int byKey = compareFolded(a.data + from, a.size - from, b.data + from, b.size - from);
        return byKey != 0 ? byKey < 0 : names[a.index] < names[b.index];
    });

    QList<qsizetype> order;
    order.reserve(names.size());
    for (const SortKey &key : keys)
        order.append(key.index);
    return order;
}

void sortAlphabetically(QStringList &names)
{
    QList<QByteArray> bytes;
    QList<QByteArrayView> views;
    bytes.reserve(names.size());
    views.reserve(names.size());
    for (const QString &name : names)
        views.append(bytes.emplace_back(encodeName(name)));
    QStringList sorted;
    sorted.reserve(names.size());
    for (qsizetype i : alphabeticalOrder(views))
        sorted.append(names[i]);
    names = sorted;
}

} // namespace sonavex::platform
