#pragma once

#include <QLabel>

namespace sonavex {

// Placeholder until the control is built; the class name and constructor are final.
class TFlashLabel : public QLabel {
public:
    explicit TFlashLabel(QWidget *parent = nullptr) : QLabel(parent) {}
};

} // namespace sonavex
