#include "player/ShuffleRound.h"

#include <QList>
#include <QRandomGenerator>

namespace sonavex {

ShuffleRound::ShuffleRound(Draw draw)
    : m_draw(draw ? std::move(draw) : [](int bound) { return int(QRandomGenerator::global()->bounded(bound)); })
{
}

void ShuffleRound::reset()
{
    m_played.clear();
}

NextItem ShuffleRound::next(const QStringList &items, int selected, const PlayOrder &order)
{
    if (selected < 0 || selected >= items.size())
        return {};
    m_played.insert(items.at(selected));

    QList<int> unplayed;
    for (int k = 0; k < items.size(); ++k)
        if (!m_played.contains(items.at(k)))
            unplayed.append(k);

    if (order.autoDown && !unplayed.isEmpty())
        return {NextItem::Advance, unplayed.at(m_draw(int(unplayed.size())))};
    // Without AutoDown only a finished round moves on, as only the last item
    // of the list does in list order.
    if (!order.autoLoop || !unplayed.isEmpty())
        return {};
    if (order.exitAfterLast)
        return {NextItem::Close};

    m_played.clear();
    QList<int> others;
    for (int k = 0; k < items.size(); ++k)
        if (k != selected)
            others.append(k);
    if (others.isEmpty())
        return {NextItem::Wrap, selected};
    return {NextItem::Wrap, others.at(m_draw(int(others.size())))};
}

} // namespace sonavex
