/*
 * Debug traces of this category stay hidden unless logging rules enable them.
 */
#include "fileops/FileOpsLog.h"

Q_LOGGING_CATEGORY(lcFileOps, "sonavex.fileops", QtInfoMsg)
