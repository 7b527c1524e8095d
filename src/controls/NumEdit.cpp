#include "controls/NumEdit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace sonavex {

namespace {
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
} // namespace

bool numEditAccepts(int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    const bool control = modifiers & Qt::ControlModifier;
    if (key == Qt::Key_Backspace)
        return !control; // Ctrl+Backspace types a character of its own
    if (control && key >= Qt::Key_A && key <= Qt::Key_Z)
        return false; // Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z, ... do nothing here
    if (key == Qt::Key_Delete || text.isEmpty())
        return true;
    return isDigit(text.front());
}

TNumEdit::TNumEdit(QWidget *parent) : QLineEdit(parent) {}

void TNumEdit::keyPressEvent(QKeyEvent *event)
{
    if (numEditAccepts(event->key(), event->modifiers(), event->text())) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Not ours: Enter and Escape still reach the dialog.
    event->ignore();
}

// Characters composed by an input method are typed characters too.
void TNumEdit::inputMethodEvent(QInputMethodEvent *event)
{
    QString digits = event->commitString();
    digits.removeIf([](QChar c) { return !isDigit(c); });
    if (digits == event->commitString()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(digits, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

} // namespace sonavex
