#pragma once

#include <QFrame>

namespace sonavex {

// Placeholder until the control is built; the class name and constructor are final.
class TKeloBevel : public QFrame {
public:
    explicit TKeloBevel(QWidget *parent = nullptr) : QFrame(parent) {}
};

} // namespace sonavex
