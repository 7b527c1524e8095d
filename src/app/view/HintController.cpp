/*
 * Routes hints: status tips from the main form and its pop-up menus go to the status line, and
 * pop-up tool tips are shown only for the controls listed at install. installLook must run before
 * hints show so the style's wake-up delay and the tool tip colours take effect; install calls it
 * first. Hint text passes through adjustHintText with the shortcut setting.
 */
#include "app/view/HintController.h"

#include "app/view/AppStyle.h"
#include "app/view/HintText.h"
#include "app/window/MainWindowUi.h"
#include "app/window/StatusLine.h"
#include "browse/FilterComboBox.h"
#include "controls/ExLabel.h"
#include "core/settings/Settings.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMainWindow>
#include <QMenu>
#include <QStatusTipEvent>
#include <QStyleFactory>
#include <QToolTip>

namespace sonavex {

void HintController::installLook()
{
    // Wraps only once: the proxy keeps the current look by wrapping a fresh style of the same
    // name.
    if (!dynamic_cast<AppStyle *>(QApplication::style()))
        QApplication::setStyle(new AppStyle(QStyleFactory::create(QApplication::style()->name())));
    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::ToolTipBase, QColor(249, 254, 180));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(palette);
}

HintController::HintController(const Settings &settings, const QString &idleStatusText, MainWindowUi &ui,
                               QObject *parent)
    : QObject(parent), m_settings(settings), m_idleStatusText(idleStatusText), m_ui(ui)
{
}

void HintController::install(QMainWindow *form)
{
    installLook();
    // Status tips travel up to the window they arise in: the form, or a
    // pop-up menu (which is a window of its own).
    form->installEventFilter(this);
    for (QMenu *menu : m_ui.popupMenus())
        menu->installEventFilter(this);
    // Only these controls show pop-up hints.
    m_popupHintWidgets = {m_ui.goLabel, m_ui.filterBox};
    for (QWidget *widget : std::as_const(m_popupHintWidgets))
        widget->installEventFilter(this);
}

void HintController::ShowHintInStatusBar(const QString &hint)
{
    if (!m_settings.ShowHints)
        return;
    // An empty tip puts the idle text back.
    m_ui.statusLine->setSimpleText(hint.isEmpty() ? m_idleStatusText : hint);
}

QString HintController::AdjustHintText(const QString &hint, QPoint &position) const
{
    // The hint is placed 5 pixels above the pointer.
    position.ry() -= 5;
    return adjustHintText(hint, m_settings.ShowShortCut);
}

bool HintController::showPopupHint(QWidget *widget, const QPoint &globalPos)
{
    QPoint position = globalPos;
    const QString text = AdjustHintText(widget->toolTip(), position);
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(position, text, widget, QRect(), HintHidePause);
    // Returning true marks the event handled, so Qt shows no tool tip of its own as well.
    return true;
}

bool HintController::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::StatusTip:
        ShowHintInStatusBar(static_cast<QStatusTipEvent *>(event)->tip());
        // Consumed so the tip travels no further up.
        return true;
    case QEvent::ToolTip: {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && m_popupHintWidgets.contains(widget))
            return showPopupHint(widget, static_cast<QHelpEvent *>(event)->globalPos());
        // Other widgets' tool tip events go on to Qt unchanged.
        return false;
    }
    default:
        return false;
    }
}

} // namespace sonavex
