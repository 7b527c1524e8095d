/*
 * Wakes on the bus's poll descriptor through a QSocketNotifier and passes each queued message to
 * the handler, releasing it afterwards.
 */
#include "platform/media/engine/BusWatch.h"

#include <QSocketNotifier>

namespace sonavex::media {

BusWatch::BusWatch(BusPtr bus, Handler handler, QObject *parent)
    : QObject(parent), m_bus(std::move(bus)), m_handler(std::move(handler))
{
    GPollFD pollFd{};
    gst_bus_get_pollfd(m_bus.get(), &pollFd);
    m_notifier = new QSocketNotifier(pollFd.fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &BusWatch::drain);
}

BusWatch::~BusWatch() = default;

void BusWatch::drain()
{
    // Pops until the bus is empty, since one activation may cover several messages.
    while (GstMessage *raw = gst_bus_pop(m_bus.get())) {
        MessagePtr message(raw);
        m_handler(message.get());
    }
}

} // namespace sonavex::media
