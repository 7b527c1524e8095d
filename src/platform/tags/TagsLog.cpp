/*
 * Defines the tags logging category, with debug messages off by default.
 */
#include "platform/tags/TagsLog.h"

Q_LOGGING_CATEGORY(lcTags, "sonavex.tags", QtInfoMsg)
