#pragma once

#include <QTabBar>

namespace sonavex {

// Placeholder until the widget is built; the class name and constructor are final.
class TDriveSet : public QTabBar {
public:
    explicit TDriveSet(QWidget *parent = nullptr) : QTabBar(parent) {}
};

} // namespace sonavex
