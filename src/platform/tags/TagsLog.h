#pragma once

#include <QLoggingCategory>

// Tags of media files: files whose tags or covers are skipped.
Q_DECLARE_LOGGING_CATEGORY(lcTags)
