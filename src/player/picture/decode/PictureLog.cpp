/*
 * Defines the category that picture decoders log their failure reasons to.
 */
#include "player/picture/decode/PictureLog.h"

Q_LOGGING_CATEGORY(lcPicture, "sonavex.picture")
