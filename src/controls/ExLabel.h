#pragma once

#include <QLabel>

namespace sonavex {

// A label that hands the focus to its focus control (the buddy) on a press
// of any mouse button, besides on its accelerator key. Clicks and
// double-clicks are reported as signals.
class TExLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QWidget *FocusControl READ focusControl WRITE setFocusControl)

public:
    explicit TExLabel(QWidget *parent = nullptr);

    QWidget *focusControl() const { return buddy(); }
    void setFocusControl(QWidget *control) { setBuddy(control); }

Q_SIGNALS:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void focusFocusControl();

    bool m_clickPending = false;
};

} // namespace sonavex
