#pragma once

#include <QDialog>

namespace sonavex {

// Asks for the name of a new folder.
class TEnterString : public QDialog {
public:
    explicit TEnterString(QWidget *parent = nullptr) : QDialog(parent) { setWindowTitle(QStringLiteral("Make new folder")); }
};

} // namespace sonavex
