#pragma once

#include <QLineEdit>

namespace sonavex {

// Whether a key press may reach a digits-only edit: the digits 0 to 9,
// Backspace, and keys that type no character (arrows, Delete, Home, ...).
// Every other character, the control characters of Ctrl+letter included,
// is dropped.
bool numEditAccepts(int key, Qt::KeyboardModifiers modifiers, const QString &text);

// A one-line edit into which only decimal digits can be typed. Text set by
// the program or pasted (context menu, Shift+Insert) is not filtered.
class TNumEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TNumEdit(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
};

} // namespace sonavex
