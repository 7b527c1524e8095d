/*
 * Tracks a shuffle round as a set of played full paths tied to a read serial, together with a
 * queue of paths that peek() has drawn ahead. next() marks the selected item as played and takes
 * the first queued path if it is still unplayed, or else draws anew. At the end of a round it
 * stays, closes or wraps with a fresh draw. peek() makes the same choice without marking anything,
 * and extends the queue so that later next() calls repeat it. The Draw function is the only source
 * of randomness, so a fixed Draw makes the order reproducible.
 */
#include "player/ShuffleRound.h"

#include <QList>
#include <QRandomGenerator>

namespace sonavex {

// An empty Draw falls back to the global QRandomGenerator. Every caller here draws only from a
// non-empty list, so bound is always at least 1.
ShuffleRound::ShuffleRound(Draw draw)
    : m_draw(draw ? std::move(draw) : [](int bound) { return int(QRandomGenerator::global()->bounded(bound)); })
{
}

void ShuffleRound::reset()
{
    m_played.clear();
    m_drawn.clear();
}

// The selected index is always left out, even if it is unplayed. Since played is keyed by path,
// duplicate paths count as played together.
QList<int> ShuffleRound::unplayedAfter(const QStringList &paths, const QSet<QString> &played, int selected) const
{
    QList<int> unplayed;
    for (int k = 0; k < paths.size(); ++k)
        if (k != selected && !played.contains(paths.at(k)))
            unplayed.append(k);
    return unplayed;
}

int ShuffleRound::drawFrom(const QStringList &paths, const QList<int> &unplayed)
{
    // The plan is used front first. If its head has played since, or has left the list (indexOf
    // gives -1), the whole plan is dropped and a fresh draw follows.
    if (!m_drawn.isEmpty()) {
        const int drawn = int(paths.indexOf(m_drawn.takeFirst()));
        if (unplayed.contains(drawn))
            return drawn;
        m_drawn.clear(); // the plan no longer holds
    }
    return unplayed.at(m_draw(int(unplayed.size())));
}

NextItem ShuffleRound::peek(const QStringList &paths, quint64 readSerial, int selected, const PlayOrder &order,
                            const QStringList &ahead)
{
    if (!order.autoDown || selected < 0 || selected >= paths.size())
        return {};
    // Played items from an older reading are ignored, because next() will clear them. Working on a
    // copy keeps m_played untouched.
    QSet<QString> played = readSerial == m_readSerial ? m_played : QSet<QString>();
    played.insert(paths.at(selected));
    // Items already peeked ahead count as played, so a further peek draws beyond them.
    for (const QString &path : ahead)
        played.insert(path);
    const QList<int> unplayed = unplayedAfter(paths, played, selected);
    if (unplayed.isEmpty())
        return {};
    const qsizetype k = ahead.size();
    // When the stored plan starts with exactly `ahead`, its next entry is reused, so repeated
    // peeks give the same answer. For example, plan [b, c] with ahead [b] returns c.
    if (m_drawn.size() > k && m_drawn.first(k) == ahead) {
        const int drawn = int(paths.indexOf(m_drawn.at(k)));
        if (unplayed.contains(drawn))
            return {NextItem::Advance, drawn};
    }
    // Otherwise the plan is rebuilt as `ahead` plus one fresh draw, and any later entries are
    // discarded.
    m_drawn = ahead;
    const int index = unplayed.at(m_draw(int(unplayed.size())));
    m_drawn.append(paths.at(index));
    return {NextItem::Advance, index};
}

NextItem ShuffleRound::next(const QStringList &paths, quint64 readSerial, int selected, const PlayOrder &order)
{
    // A different readSerial means the list was read anew, which starts a new round.
    if (readSerial != m_readSerial) {
        m_played.clear();
        m_readSerial = readSerial;
    }
    if (selected < 0 || selected >= paths.size())
        return {};
    // The selected item is marked played before the search, so it can never be drawn next.
    m_played.insert(paths.at(selected));
    const QList<int> unplayed = unplayedAfter(paths, m_played, selected);

    if (order.autoDown && !unplayed.isEmpty())
        return {NextItem::Advance, drawFrom(paths, unplayed)};
    // The plan is dropped here, since from this point play either stays, closes or starts a new
    // round.
    m_drawn.clear();
    // Without AutoDown only a finished round moves on, as only the last item
    // of the list does in list order.
    if (!order.autoLoop || !unplayed.isEmpty())
        return {};
    if (order.exitAfterLast)
        return {NextItem::Close};

    // The new round starts empty, and its first item is drawn from all the others. For paths [a,
    // b, c] with b selected, the draw is from indexes [0, 2]. A list of one item wraps to itself.
    m_played.clear();
    QList<int> others;
    for (int k = 0; k < paths.size(); ++k)
        if (k != selected)
            others.append(k);
    if (others.isEmpty())
        return {NextItem::Wrap, selected};
    return {NextItem::Wrap, others.at(m_draw(int(others.size())))};
}

} // namespace sonavex
