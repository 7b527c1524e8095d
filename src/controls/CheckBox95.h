#pragma once

#include <QCheckBox>

namespace sonavex {

// Placeholder until the control is built; the class name and constructor are final.
class TCheckBox95 : public QCheckBox {
public:
    explicit TCheckBox95(QWidget *parent = nullptr) : QCheckBox(parent) {}
};

} // namespace sonavex
