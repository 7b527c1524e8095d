#pragma once

#include "player/NextItemRule.h"

#include <QSet>
#include <QStringList>
#include <functional>

namespace sonavex {

// Shuffle play: the next item is drawn at random from the items not yet
// played in this round, so nothing repeats until every item has played.
// With continuous play a finished round starts a new one (as a wrap, so the
// cycle pause applies); its first item is never the one that just played.
// A round belongs to one reading of the list: items count by full path, and
// a list read anew (another folder, a reload) begins a new round.
class ShuffleRound {
public:
    // Returns a uniformly drawn number in [0, bound).
    using Draw = std::function<int(int bound)>;

    explicit ShuffleRound(Draw draw = {});

    void reset();
    // The item at `selected` of `paths` (full paths) has played; where play
    // goes next. `readSerial` tells one reading of the list from the next.
    NextItem next(const QStringList &paths, quint64 readSerial, int selected, const PlayOrder &order);
    // The item next() would move on to within the round after the one at
    // `selected` and then those `ahead` (paths drawn by earlier peeks, in
    // order), without playing any; next() then draws the same while they
    // stay unplayed. Answers Stay where next() would end or begin a round.
    NextItem peek(const QStringList &paths, quint64 readSerial, int selected, const PlayOrder &order,
                  const QStringList &ahead = {});

private:
    QList<int> unplayedAfter(const QStringList &paths, const QSet<QString> &played, int selected) const;
    int drawFrom(const QStringList &paths, const QList<int> &unplayed);

    Draw m_draw;
    QSet<QString> m_played;
    quint64 m_readSerial = 0;
    QStringList m_drawn; // drawn ahead by peek(), in order, not yet played
};

} // namespace sonavex
