#pragma once

#include <QIcon>

#include <functional>

class QPainter;

namespace sonavex {

// A 16x16 icon painted in code, with a double-size picture for high-density
// screens: `paint` draws in 16x16 units on a clear, antialiased picture.
QIcon drawnIcon(const std::function<void(QPainter &)> &paint);

} // namespace sonavex
