#pragma once

#include <QLoggingCategory>

// The media layer and its devices: failures kept from the user (playback
// never shows media errors).
Q_DECLARE_LOGGING_CATEGORY(lcMedia)
