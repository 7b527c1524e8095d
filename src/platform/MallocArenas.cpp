#include "platform/MallocArenas.h"

#include "platform/PlatformLog.h"

#include <malloc.h>

namespace sonavex::platform {

void limitMallocArenas()
{
    constexpr int Arenas = 2;
    // The environment's MALLOC_ARENA_MAX, where set, is the user's choice.
    if (qEnvironmentVariableIsSet("MALLOC_ARENA_MAX"))
        return;
    if (mallopt(M_ARENA_MAX, Arenas) == 0)
        qCDebug(lcPlatform) << "malloc arenas not limited";
}

} // namespace sonavex::platform
