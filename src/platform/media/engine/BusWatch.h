#pragma once

#include "platform/media/engine/GstPtr.h"

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace sonavex::media {

// Hands the messages of a pipeline's bus to a handler on the thread that owns
// the watch, through the Qt event loop. It watches the bus's poll descriptor,
// so it works whatever event dispatcher runs the loop.
class BusWatch : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(GstMessage *)>;
    BusWatch(BusPtr bus, Handler handler, QObject *parent = nullptr);
    ~BusWatch() override;

    // Handles every message already queued. The handler must not destroy
    // the watch: anything that may lead to that is to be posted, not called.
    void drain();

private:
    BusPtr m_bus;
    Handler m_handler;
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace sonavex::media
