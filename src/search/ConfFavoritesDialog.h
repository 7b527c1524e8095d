#pragma once

#include <QDialog>

namespace sonavex {

// Edits the list of favourite folders.
class TConfFavorites : public QDialog {
public:
    explicit TConfFavorites(QWidget *parent = nullptr) : QDialog(parent) { setWindowTitle(QStringLiteral("Configure favorites")); }
};

} // namespace sonavex
