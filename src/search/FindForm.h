#pragma once

#include <QDialog>

namespace sonavex {

// Searches folders for files by mask.
class TFindForm : public QDialog {
public:
    explicit TFindForm(QWidget *parent = nullptr) : QDialog(parent) { setWindowTitle(QStringLiteral("Find file")); }
};

} // namespace sonavex
