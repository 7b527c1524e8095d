#pragma once

#include <QLabel>

namespace sonavex {

// Placeholder until the control is built; the class name and constructor are final.
class TExLabel : public QLabel {
public:
    explicit TExLabel(QWidget *parent = nullptr) : QLabel(parent) {}
};

} // namespace sonavex
