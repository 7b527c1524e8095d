#pragma once

#include <QDBusConnection>

#include <memory>

namespace sonavex {

class RemotePlayer;
namespace mpris {
class MprisService;
}

// Offers the player on `bus` to media keys and desktop player widgets; each
// change the remote player reports is announced. Null when there is no bus
// to offer it on: the program runs on without.
std::unique_ptr<mpris::MprisService> publishMediaKeys(RemotePlayer &remote, QDBusConnection bus);

} // namespace sonavex
