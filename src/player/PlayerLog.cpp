/*
 * Defines the player's logging category declared in the header.
 */
#include "player/PlayerLog.h"

// QtInfoMsg hides the qCDebug messages unless logging rules enable debug output.
Q_LOGGING_CATEGORY(lcPlayer, "sonavex.player", QtInfoMsg)
