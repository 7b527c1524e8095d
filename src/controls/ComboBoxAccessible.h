#pragma once

#include "controls/ValueTextInterface.h"

#include <QAccessibleWidget>

class QComboBox;

namespace sonavex {

// A combo box as a screen reader meets it: its name says what the box is
// (its accessible name or the label it is the buddy of), and the chosen or
// typed text is its value, also read through the text interface. Qt on
// Linux names a combo box by its current text instead. The list and, when
// editable, the edit are its children; "show menu" and "press" open or close
// the list.
class ComboBoxAccessible : public QAccessibleWidget, public ValueTextInterface {
public:
    explicit ComboBoxAccessible(QComboBox *box);

    QString text(QAccessible::Text t) const override;
    using ValueTextInterface::text;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    QStringList actionNames() const override;
    QString localizedActionDescription(const QString &actionName) const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

protected:
    QString valueText() const override;

private:
    QComboBox *comboBox() const;
};

// Makes every combo box of the program answer as ComboBoxAccessible; boxes
// whose accessible was asked for before keep the one they have.
void installComboBoxAccessible();

} // namespace sonavex
