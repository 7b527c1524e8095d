#pragma once

#include <QLoggingCategory>

// File commands: failures kept from the user on purpose (cancels, re-reads,
// folders not made, openers that did not start).
Q_DECLARE_LOGGING_CATEGORY(lcFileOps)
