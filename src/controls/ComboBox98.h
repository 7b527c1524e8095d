#pragma once

#include <QComboBox>

namespace sonavex {

// Placeholder until the control is built; the class name and constructor are final.
class TComboBox98 : public QComboBox {
public:
    explicit TComboBox98(QWidget *parent = nullptr) : QComboBox(parent) {}
};

} // namespace sonavex
