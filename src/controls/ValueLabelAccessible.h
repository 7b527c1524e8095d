#pragma once

#include <QAccessibleWidget>

class QLabel;

namespace sonavex {

// A label that shows a changing value (a time, a count): a screen reader
// hears its accessible name as what it is and its text as the value, also
// through the text interface, instead of being named by the value.
class ValueLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ValueLabelAccessible(QLabel *label);

    QString text(QAccessible::Text t) const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *startOffset, int *endOffset) const override;

private:
    QString value() const;
};

// Makes labels of class `className` answer as ValueLabelAccessible.
void installValueLabelAccessible(const char *className);

} // namespace sonavex
