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

private:
    Draw m_draw;
    QSet<QString> m_played;
    quint64 m_readSerial = 0;
};

} // namespace sonavex
