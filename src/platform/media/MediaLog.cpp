/*
 * Defines the media logging category; debug messages are off unless logging rules enable them.
 */
#include "platform/media/MediaLog.h"

namespace sonavex::media {

Q_LOGGING_CATEGORY(lcMedia, "sonavex.media", QtInfoMsg)

} // namespace sonavex::media
