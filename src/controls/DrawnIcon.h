#pragma once

#include <QIcon>

#include <functional>

class QPainter;

namespace sonavex {

// An icon painted in code at whatever size it is shown, the double size on
// high-density screens included: `paint` draws in 16x16 units on a clear,
// antialiased picture.
QIcon drawnIcon(const std::function<void(QPainter &)> &paint);

} // namespace sonavex
