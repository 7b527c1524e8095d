#pragma once

#include <QLoggingCategory>

// File system, drives, settings store and program start: what is skipped
// without telling the user.
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
