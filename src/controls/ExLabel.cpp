/*
 * Maps mouse input on the label to focus moves and signals: any press focuses the buddy, and
 * clicked fires only for a left press followed by a left release inside the label, with
 * m_clickPending linking the two.
 */
#include "controls/ExLabel.h"

#include <QMouseEvent>

namespace sonavex {

TExLabel::TExLabel(QWidget *parent) : QLabel(parent) {}

void TExLabel::focusFocusControl()
{
    if (QWidget *control = focusControl())
        control->setFocus(Qt::MouseFocusReason);
}

void TExLabel::mousePressEvent(QMouseEvent *event)
{
    focusFocusControl();
    m_clickPending = event->button() == Qt::LeftButton;
    event->accept();
}

void TExLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the label, or one after a double-click cleared the flag, gives no click.
    const bool click = m_clickPending && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_clickPending = false;
    event->accept();
    if (click)
        Q_EMIT clicked();
}

// The second press of a double-click is reported as the double-click alone.
void TExLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    focusFocusControl();
    m_clickPending = false;
    event->accept();
    if (event->button() == Qt::LeftButton)
        Q_EMIT doubleClicked();
}

} // namespace sonavex
