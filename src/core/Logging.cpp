#include "core/Logging.h"

namespace sonavex {

// Debug lines are off unless the logging rules turn them on.
Q_LOGGING_CATEGORY(lcApp, "sonavex.app", QtInfoMsg)
Q_LOGGING_CATEGORY(lcBrowse, "sonavex.browse", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPlayer, "sonavex.player", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFileOps, "sonavex.fileops", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSearch, "sonavex.search", QtInfoMsg)
Q_LOGGING_CATEGORY(lcOptions, "sonavex.options", QtInfoMsg)

} // namespace sonavex
