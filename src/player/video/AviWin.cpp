/*
 * A top-level video window that tracks two states and reports each change by a signal. Whether it
 * is on screen is updated from show and hide events through setShown; whether it is full screen is
 * updated in changeEvent. The constructor gives the window and Panel1 the same black palette,
 * sizes and places the window, and keeps it from ending the program or taking focus when shown. A
 * double click, F and Esc act through toggleFullScreen or showNormal.
 */
#include "player/video/AviWin.h"

#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace sonavex {

TAviWin::TAviWin(int left, int top, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("AviWin"));
    // The main window alone decides when the program ends; showing the video
    // window must not take the focus from it either.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_ShowWithoutActivating);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setPalette(black);
    Panel1->setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Panel1);

    resize(DesignSize);
    move(left, top); // FormCreate
}

void TAviWin::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Q_EMIT resized();
}

void TAviWin::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    setShown(true);
}

void TAviWin::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    setShown(false);
}

void TAviWin::toggleFullScreen()
{
    if (isFullScreen())
        showNormal();
    else
        showFullScreen(); // on the screen the window is on
}

void TAviWin::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        toggleFullScreen();
}

void TAviWin::keyPressEvent(QKeyEvent *event)
{
    // Only a bare F toggles. F with a modifier, and any other key, goes to QWidget::keyPressEvent,
    // which lets it propagate to the parent.
    if (event->key() == Qt::Key_F && event->modifiers() == Qt::NoModifier)
        toggleFullScreen();
    else if (event->key() == Qt::Key_Escape && isFullScreen())
        showNormal();
    else
        QWidget::keyPressEvent(event);
}

// The window manager may grant or end full screen by itself.
void TAviWin::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Comparing with m_fullScreen makes fullScreenChanged fire once per real change, whether it
    // came from toggleFullScreen, from Esc or from the window manager.
    if (event->type() != QEvent::WindowStateChange || isFullScreen() == m_fullScreen)
        return;
    m_fullScreen = isFullScreen();
    Q_EMIT fullScreenChanged(m_fullScreen);
}

void TAviWin::setShown(bool shown)
{
    // Show and hide events can repeat, so shownChanged fires only when the state actually changes.
    if (shown == m_shown)
        return;
    m_shown = shown;
    Q_EMIT shownChanged(shown);
}

} // namespace sonavex
