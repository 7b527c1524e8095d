/*
 * Messages below info level in this category are off by default.
 */
#include "browse/BrowseLog.h"

Q_LOGGING_CATEGORY(lcBrowse, "sonavex.browse", QtInfoMsg)
