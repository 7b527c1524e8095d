#pragma once

#include <QAccessibleInterface>

namespace sonavex {

// A read-only text interface over an element's value, so that a screen
// reader reading the element's text hears the value (a time, a chosen item)
// while the accessible name says what the element is.
class ValueTextInterface : public QAccessibleTextInterface {
public:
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

protected:
    virtual QString valueText() const = 0;
};

} // namespace sonavex
