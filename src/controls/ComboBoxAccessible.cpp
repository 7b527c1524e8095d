/*
 * Supplies the accessibility interface for every QComboBox, subclasses included, once
 * installComboBoxAccessible has registered the factory. The interface reports the edit text or the
 * current text as its value. It marks itself expandable, and expanded while the popup list is
 * visible. It exposes the list view, and the line edit of an editable box, as children 0 and 1.
 * Its show-menu and press actions both toggle the popup.
 */
#include "controls/ComboBoxAccessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

namespace sonavex {

namespace {

QAccessibleInterface *comboBoxFactory(const QString &className, QObject *object)
{
    // Asked once per class from the most derived up, so subclasses get it too.
    if (className != QLatin1String("QComboBox"))
        return nullptr;
    auto *box = qobject_cast<QComboBox *>(object);
    return box ? new ComboBoxAccessible(box) : nullptr;
}

} // namespace

ComboBoxAccessible::ComboBoxAccessible(QComboBox *box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

QComboBox *ComboBoxAccessible::comboBox() const
{
    // The static_cast holds because the only constructor takes a QComboBox.
    return static_cast<QComboBox *>(widget());
}

QString ComboBoxAccessible::valueText() const
{
    const QComboBox *box = comboBox();
    // An editable box reports what is typed, which may match no item; otherwise the value is the
    // selected item's text.
    return box->isEditable() && box->lineEdit() ? box->lineEdit()->text() : box->currentText();
}

QString ComboBoxAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return valueText();
    return QAccessibleWidget::text(t);
}

QAccessible::State ComboBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    // expanded follows the popup view's visibility and is read anew on each query.
    state.expanded = comboBox()->view()->isVisible();
    state.editable = comboBox()->isEditable();
    return state;
}

void *ComboBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

int ComboBoxAccessible::childCount() const
{
    // Example: a read-only box has 1 child, the view; an editable box with a line edit has 2.
    return comboBox()->isEditable() && comboBox()->lineEdit() ? 2 : 1;
}

QAccessibleInterface *ComboBoxAccessible::child(int index) const
{
    if (index == 0)
        return QAccessible::queryAccessibleInterface(comboBox()->view());
    // Index 1 exists only when childCount() is 2; every other index gives null.
    if (index == 1 && childCount() == 2)
        return QAccessible::queryAccessibleInterface(comboBox()->lineEdit());
    return nullptr;
}

int ComboBoxAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // A null child, or one without an object, gives -1, as does any object that is neither the
    // view nor the line edit.
    const QObject *object = child ? child->object() : nullptr;
    if (!object)
        return -1;
    if (object == comboBox()->view())
        return 0;
    if (childCount() == 2 && object == comboBox()->lineEdit())
        return 1;
    return -1;
}

QStringList ComboBoxAccessible::actionNames() const
{
    return {showMenuAction(), pressAction()};
}

QString ComboBoxAccessible::localizedActionDescription(const QString &actionName) const
{
    if (actionName == showMenuAction() || actionName == pressAction())
        return QComboBox::tr("Open the combo box selection popup");
    return QAccessibleWidget::localizedActionDescription(actionName);
}

void ComboBoxAccessible::doAction(const QString &actionName)
{
    if (actionName != showMenuAction() && actionName != pressAction())
        return;
    // Either action toggles the popup: it hides an open popup and opens a closed one.
    if (comboBox()->view()->isVisible())
        comboBox()->hidePopup();
    else
        comboBox()->showPopup();
}

QStringList ComboBoxAccessible::keyBindingsForAction(const QString &) const
{
    // No key binding is reported for any action.
    return {};
}

void installComboBoxAccessible()
{
    // The static's initializer runs once per process, so repeated calls register the factory only
    // once.
    static const bool installed = [] {
        QAccessible::installFactory(comboBoxFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace sonavex
