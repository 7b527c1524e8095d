#pragma once

#include <QLoggingCategory>

// Pictures that cannot be shown are not reported to the user; the reason goes here.
Q_DECLARE_LOGGING_CATEGORY(lcPicture)
