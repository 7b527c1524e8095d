#pragma once

#include <QLoggingCategory>

// Playback: media failures that are never shown (a failed open is skipped).
Q_DECLARE_LOGGING_CATEGORY(lcPlayer)
