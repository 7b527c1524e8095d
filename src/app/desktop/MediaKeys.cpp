/*
 * Builds the MPRIS service over the remote player, registers it on the bus, and wires the player's
 * changes to property announcements. A seek sends Seeked first and then refreshes the properties.
 */
#include "app/desktop/MediaKeys.h"

#include "BuildInfo.h"
#include "app/desktop/MprisService.h"
#include "app/desktop/RemotePlayer.h"

namespace sonavex {

std::unique_ptr<mpris::MprisService> publishMediaKeys(RemotePlayer &remote, QDBusConnection bus)
{
    auto service = std::make_unique<mpris::MprisService>(remote, QLatin1String(buildinfo::DesktopId));
    if (!service->registerOn(bus))
        return nullptr;
    mpris::MprisService *s = service.get();
    QObject::connect(&remote, &RemotePlayer::changed, s, &mpris::MprisService::refresh);
    QObject::connect(&remote, &RemotePlayer::seeked, s, [s](qint64 positionMs) {
        s->announceSeek(positionMs);
        s->refresh();
    });
    return service;
}

} // namespace sonavex
