#pragma once

#include <QLineEdit>

namespace sonavex {

// Placeholder until the control is built; the class name and constructor are final.
class TNumEdit : public QLineEdit {
public:
    explicit TNumEdit(QWidget *parent = nullptr) : QLineEdit(parent) {}
};

} // namespace sonavex
