/*
 * Defines lcPlatform; its debug messages stay hidden unless logging rules enable them.
 */
#include "platform/PlatformLog.h"

namespace sonavex::platform {

Q_LOGGING_CATEGORY(lcPlatform, "sonavex.platform", QtInfoMsg)

} // namespace sonavex::platform
