#include "platform/fs/NameOrder.h"

#include "platform/HugePageBlock.h"
#include "platform/fs/FileName.h"

#include <algorithm>
#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <utility>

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

// Compares folded bytes; ASCII letters fold here, other names were folded before.
int compareFolded(QByteArrayView a, QByteArrayView b)
{
    const auto *p = reinterpret_cast<const unsigned char *>(a.data());
    const auto *q = reinterpret_cast<const unsigned char *>(b.data());
    const qsizetype n = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i)
        if (foldTable[p[i]] != foldTable[q[i]])
            return foldTable[p[i]] < foldTable[q[i]] ? -1 : 1;
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// A name prepared for sorting: eight folded bytes taken after the prefix
// that all names share decide most comparisons without touching the name.
struct SortKey {
    quint64 window;
    qsizetype index;
};

// Stable radix sort by window, least significant byte first, skipping the
// bytes in which all keys agree: a million keys in a few passes over memory.
// The keys and the scratch space trade places on each pass; returns the one
// that holds the keys in order.
std::span<SortKey> sortByWindow(std::span<SortKey> keys, std::span<SortKey> scratch)
{
    std::array<std::array<qsizetype, 256>, 8> counts{};
    for (const SortKey &key : keys)
        for (int b = 0; b < 8; ++b)
            ++counts[b][(key.window >> (8 * b)) & 0xff];
    for (int b = 0; b < 8; ++b) {
        auto &starts = counts[b];
        if (std::find(starts.begin(), starts.end(), qsizetype(keys.size())) != starts.end())
            continue;
        qsizetype at = 0;
        for (qsizetype &start : starts)
            at += std::exchange(start, at);
        for (const SortKey &key : keys)
            scratch[size_t(starts[(key.window >> (8 * b)) & 0xff]++)] = key;
        std::swap(keys, scratch);
    }
    return keys;
}

// The sort keys with room for the radix sort's scratch space after them;
// a million keys fill 32 MB, which is worth huge pages.
class KeyBlock {
public:
    explicit KeyBlock(size_t count) : m_count(count)
    {
        const size_t bytes = 2 * count * sizeof(SortKey);
        if (HugePageBlock::worthMapping(bytes)) {
            m_mapped.emplace(bytes);
            m_keys = static_cast<SortKey *>(m_mapped->data());
        }
        if (!m_keys) {
            m_heap = std::make_unique_for_overwrite<SortKey[]>(2 * count);
            m_keys = m_heap.get();
        }
    }

    std::span<SortKey> keys() const { return {m_keys, m_count}; }
    std::span<SortKey> scratch() const { return {m_keys + m_count, m_count}; }

private:
    size_t m_count;
    std::optional<HugePageBlock> m_mapped;
    std::unique_ptr<SortKey[]> m_heap;
    SortKey *m_keys = nullptr;
};

} // namespace

QList<qsizetype> alphabeticalOrder(qsizetype count, const NameAt &nameAt)
{
    // ASCII names fold on the fly; the rare others are compared by a folded
    // copy, and only then are the names gathered into a list.
    std::deque<QByteArray> folded;
    QList<QByteArrayView> withFolded;
    for (qsizetype i = 0; i < count; ++i) {
        const QByteArrayView name = nameAt(i);
        if (isAscii(name))
            continue;
        if (folded.empty()) {
            withFolded.reserve(count);
            for (qsizetype k = 0; k < count; ++k)
                withFolded.append(nameAt(k));
        }
        withFolded[i] = folded.emplace_back(decodeName(name).toCaseFolded().toUtf8());
    }
    const NameAt foldedAt = [&withFolded](qsizetype i) { return withFolded.at(i); };
    const NameAt &textAt = folded.empty() ? nameAt : foldedAt;

    const QByteArrayView first = count > 0 ? textAt(0) : QByteArrayView();
    qsizetype shared = first.size();
    for (qsizetype i = 1; i < count && shared > 0; ++i) {
        const QByteArrayView text = textAt(i);
        const qsizetype same = qMin(shared, text.size());
        shared = 0;
        while (shared < same && foldTable[uchar(text[shared])] == foldTable[uchar(first[shared])])
            ++shared;
    }

    const KeyBlock block{size_t(count)};
    std::span<SortKey> keys = block.keys();
    for (qsizetype i = 0; i < count; ++i) {
        const QByteArrayView text = textAt(i);
        quint64 window = 0;
        for (qsizetype k = shared; k < shared + 8; ++k)
            window = (window << 8) | (k < text.size() ? foldTable[uchar(text[k])] : 0);
        keys[size_t(i)] = {window, i};
    }
    keys = sortByWindow(keys, block.scratch());

    // Names with the same window go in order by the rest of their folded
    // text, then by their bytes, so that names differing only in case keep
    // one order.
    const qsizetype rest = shared + 8;
    const auto byRest = [&](const SortKey &a, const SortKey &b) {
        const QByteArrayView p = textAt(a.index), q = textAt(b.index);
        const qsizetype from = qMin(rest, qMin(p.size(), q.size()));
        const int byText = compareFolded(p.sliced(from), q.sliced(from));
        return byText != 0 ? byText < 0 : nameAt(a.index) < nameAt(b.index);
    };
    for (auto run = keys.begin(); run != keys.end();) {
        const auto end = std::find_if(run + 1, keys.end(), [&](const SortKey &key) { return key.window != run->window; });
        if (end - run > 1)
            std::sort(run, end, byRest);
        run = end;
    }

    QList<qsizetype> order(count);
    qsizetype *out = order.data();
    for (const SortKey &key : keys)
        *out++ = key.index;
    return order;
}

QList<qsizetype> alphabeticalOrder(const QList<QByteArrayView> &names)
{
    return alphabeticalOrder(names.size(), [&names](qsizetype i) { return names.at(i); });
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
