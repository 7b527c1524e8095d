#include "controls/ComboBox98.h"

#include "controls/TextCompletion.h"

#include <QChildEvent>
#include <QKeyEvent>

#include <utility>

namespace sonavex {

TComboBox98::TComboBox98(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    // The owners manage the items.
    setInsertPolicy(QComboBox::NoInsert);
    adoptLineEdit();
    // An item chosen from the list or with the arrow keys completes too, once
    // the owner's handlers of the choice have run. Enter on a text equal to an
    // item also "activates" it in Qt, but changes nothing, so it is left out.
    connect(this, &QComboBox::activated, this, [this] {
        if (!m_inReturnKey)
            QMetaObject::invokeMethod(this, &TComboBox98::completeText, Qt::QueuedConnection);
    });
}

void TComboBox98::setReaderName(const QString &name)
{
    setAccessibleName(name);
    if (QLineEdit *edit = lineEdit())
        edit->setAccessibleName(name);
}

// Our own completion replaces Qt's in every line edit the box gets.
void TComboBox98::adoptLineEdit()
{
    QLineEdit *edit = lineEdit();
    if (!edit || edit == m_adoptedEdit)
        return;
    m_adoptedEdit = edit;
    edit->setAccessibleName(accessibleName());
    setCompleter(nullptr);
    // Only the user's edits complete; text set by the program does not. Qt
    // raises textEdited before textChanged, so completing at textEdited would
    // show the owner the completed text first and the typed text last. The
    // edit only marks the change; it completes once textChanged has carried
    // the typed text to the owner (the box's own connection comes first).
    connect(edit, &QLineEdit::textEdited, this, [this] { m_userEdit = true; });
    connect(edit, &QLineEdit::textChanged, this, [this] {
        if (!std::exchange(m_userEdit, false))
            return;
        completeText();
    });
}

// A line edit made later (setEditable, setLineEdit) is installed only after
// it has been added as a child, and is not yet a QLineEdit when it is added.
void TComboBox98::childEvent(QChildEvent *event)
{
    QComboBox::childEvent(event);
    if (event->added())
        QMetaObject::invokeMethod(this, &TComboBox98::adoptLineEdit, Qt::QueuedConnection);
}

void TComboBox98::keyPressEvent(QKeyEvent *event)
{
    // Qt edits the text while handling the press, so the key is recorded first;
    // the owner's event filters have already run and may have changed it.
    m_lastKey = event->key();
    m_inReturnKey = m_lastKey == Qt::Key_Return || m_lastKey == Qt::Key_Enter;
    QComboBox::keyPressEvent(event);
    m_inReturnKey = false;
}

void TComboBox98::completeText()
{
    QLineEdit *edit = lineEdit();
    if (!m_complete || !edit || m_lastKey == Qt::Key_Backspace || m_lastKey == Qt::Key_Delete)
        return;
    const QString typed = edit->text();
    if (typed.size() < m_minLengthComplete || count() == 0)
        return;
    QStringList items;
    items.reserve(count());
    for (int i = 0; i < count(); ++i)
        items.append(itemText(i));
    const std::optional<QString> tail = completionTail(typed, items);
    if (!tail)
        return;
    QString completeWith = *tail;
    bool doComplete = true;
    if (m_onComplete)
        m_onComplete(this, m_lastKey, completeWith, doComplete);
    if (!doComplete)
        return;
    // setText raises no textEdited, so this does not complete again; the owner
    // sees the completed text after the typed one.
    edit->setText(typed + completeWith);
    edit->setSelection(typed.size(), completeWith.size());
}

} // namespace sonavex
