#pragma once

#include <QLoggingCategory>

// One logging category per subsystem above the platform. A failure that is
// deliberately kept from the user leaves a qCDebug line in its subsystem's
// category; QT_LOGGING_RULES="sonavex.*.debug=true" shows them.
// The platform and the media layer have their own (platform/PlatformLog.h,
// platform/media/MediaLog.h).

namespace sonavex {

Q_DECLARE_LOGGING_CATEGORY(lcApp)
Q_DECLARE_LOGGING_CATEGORY(lcBrowse)
Q_DECLARE_LOGGING_CATEGORY(lcPlayer)
Q_DECLARE_LOGGING_CATEGORY(lcFileOps)
Q_DECLARE_LOGGING_CATEGORY(lcSearch)
Q_DECLARE_LOGGING_CATEGORY(lcOptions)

} // namespace sonavex
