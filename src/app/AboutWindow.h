#pragma once

#include <QDialog>

namespace sonavex {

// "About SX": the program's version fields.
class AboutWindow : public QDialog {
public:
    explicit AboutWindow(QWidget *parent = nullptr);
};

} // namespace sonavex
