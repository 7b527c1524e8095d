#pragma once

#include <QDialog>

namespace sonavex {

// Asks for the new name of a file.
class TRenameDialog : public QDialog {
public:
    explicit TRenameDialog(QWidget *parent = nullptr) : QDialog(parent) { setWindowTitle(QStringLiteral("Rename file")); }
};

} // namespace sonavex
