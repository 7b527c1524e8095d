/*
 * Gives chosen label classes an accessible object that reports the label as StaticText, with the
 * label's text as its Value and as a read-only text interface. installValueLabelAccessible records
 * a class name and installs the factory the first time. Qt then calls the factory for each widget,
 * and it answers only for QLabels whose class was recorded.
 */
#include "controls/ValueLabelAccessible.h"

#include <QLabel>
#include <QSet>

namespace sonavex {

namespace {

QSet<QString> &valueLabelClasses()
{
    // Function-local, so the set exists before the first install; the factory is installed only
    // while the set is still empty.
    static QSet<QString> classes;
    return classes;
}

QAccessibleInterface *valueLabelFactory(const QString &className, QObject *object)
{
    auto *label = qobject_cast<QLabel *>(object);
    // Returning null leaves the widget to Qt's other factories and its default handling.
    if (label && valueLabelClasses().contains(className))
        return new ValueLabelAccessible(label);
    return nullptr;
}

} // namespace

ValueLabelAccessible::ValueLabelAccessible(QLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

QString ValueLabelAccessible::valueText() const
{
    return static_cast<const QLabel *>(widget())->text();
}

QString ValueLabelAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return valueText();
    return QAccessibleWidget::text(t);
}

void *ValueLabelAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

void installValueLabelAccessible(const char *className)
{
    if (valueLabelClasses().isEmpty())
        QAccessible::installFactory(valueLabelFactory);
    valueLabelClasses().insert(QLatin1String(className));
}

} // namespace sonavex
