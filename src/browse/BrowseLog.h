#pragma once

#include <QLoggingCategory>

// Folder panes, drive strips and filters: steps that fail without telling the user.
Q_DECLARE_LOGGING_CATEGORY(lcBrowse)
