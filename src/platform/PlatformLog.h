#pragma once

#include <QLoggingCategory>

namespace sonavex::platform {

// File system, drives, settings store and program start: failures kept
// from the user leave a qCDebug line here.
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)

} // namespace sonavex::platform
