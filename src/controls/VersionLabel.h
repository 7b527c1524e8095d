#pragma once

#include <QLabel>

namespace sonavex {

// Placeholder until the control is built; the class name and constructor are final.
class TVersionLabel : public QLabel {
public:
    explicit TVersionLabel(QWidget *parent = nullptr) : QLabel(parent) {}
};

} // namespace sonavex
