#pragma once

#include "controls/ValueTextInterface.h"

#include <QAccessibleWidget>

class QLabel;

namespace sonavex {

// A label that shows a changing value (a time, a count): a screen reader
// hears its accessible name as what it is and its text as the value, also
// through the text interface, instead of being named by the value.
class ValueLabelAccessible : public QAccessibleWidget, public ValueTextInterface {
public:
    explicit ValueLabelAccessible(QLabel *label);

    QString text(QAccessible::Text t) const override;
    using ValueTextInterface::text;
    void *interface_cast(QAccessible::InterfaceType type) override;

protected:
    QString valueText() const override;
};

// Makes labels of class `className` answer as ValueLabelAccessible.
void installValueLabelAccessible(const char *className);

} // namespace sonavex
