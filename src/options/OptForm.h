#pragma once

#include <QDialog>

namespace sonavex {

// Edits every setting.
class TOptForm : public QDialog {
public:
    explicit TOptForm(QWidget *parent = nullptr) : QDialog(parent) { setWindowTitle(QStringLiteral("Options")); }
};

} // namespace sonavex
