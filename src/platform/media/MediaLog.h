#pragma once

#include <QLoggingCategory>

namespace sonavex::media {

// The media layer and its devices: failures kept from the user (playback
// never shows media errors) leave a qCDebug line here.
Q_DECLARE_LOGGING_CATEGORY(lcMedia)

} // namespace sonavex::media
