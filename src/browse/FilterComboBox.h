#pragma once

#include <QComboBox>

namespace sonavex {

// Placeholder until the widget is built; the class name and constructor are final.
class FilterComboBox : public QComboBox {
public:
    explicit FilterComboBox(QWidget *parent = nullptr) : QComboBox(parent) {}
};

} // namespace sonavex
