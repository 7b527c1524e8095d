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

NextItem ShuffleRound::next(const QStringList &paths, quint64 readSerial, int selected, const PlayOrder &order)
{
    if (readSerial != m_readSerial) {
        m_played.clear();
        m_readSerial = readSerial;
    }
    if (selected < 0 || selected >= paths.size())
        return {};
    m_played.insert(paths.at(selected));

    QList<int> unplayed;
    for (int k = 0; k < paths.size(); ++k)
        if (!m_played.contains(paths.at(k)))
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
    for (int k = 0; k < paths.size(); ++k)
        if (k != selected)
            others.append(k);
    if (others.isEmpty())
        return {NextItem::Wrap, selected};
    return {NextItem::Wrap, others.at(m_draw(int(others.size())))};
}

} // namespace sonavex
