#pragma once

#include <QLoggingCategory>

// Search, favourites and history: what they skip without telling the user.
Q_DECLARE_LOGGING_CATEGORY(lcSearch)
