#include "app/commands/CommandBinder.h"

#include "app/commands/CommandNames.h"
#include "core/CommandTable.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QActionGroup>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>

namespace sonavex {

CommandBinder::CommandBinder(const CommandTable &commands, QObject *parent)
    : QObject(parent), m_commands(commands)
{
}

void CommandBinder::bindMenuBar(QMenuBar *menuBar)
{
    for (QAction *action : menuBar->actions()) {
        if (QMenu *menu = action->menu())
            bindMenu(menu);
    }
}

void CommandBinder::bindPopupMenu(QMenu *menu)
{
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { m_commands.run(popupHandlerName(menu)); });
    bindMenu(menu);
}

void CommandBinder::bindButton(QAbstractButton *button)
{
    connect(button, &QAbstractButton::clicked, this, [this, button] { m_commands.run(handlerName(button)); });
}

void CommandBinder::bindDoubleClick(QWidget *widget)
{
    // Scroll areas get their mouse events in the viewport.
    auto *area = qobject_cast<QAbstractScrollArea *>(widget);
    QWidget *target = area ? area->viewport() : widget;
    m_doubleClickTargets.insert(target, widget);
    target->installEventFilter(this);
}

void CommandBinder::bindMenu(QMenu *menu)
{
    // The item that opens a menu runs its command as the menu opens.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        m_marks.clear();
        m_commands.run(handlerName(menu));
    });
    // The chosen item reports after the menu has closed; forget the marks
    // once that has happened.
    connect(menu, &QMenu::aboutToHide, this, [this] {
        QMetaObject::invokeMethod(this, [this] { m_marks.clear(); }, Qt::QueuedConnection);
    });
    menu->installEventFilter(this);
    for (QAction *action : menu->actions()) {
        if (QMenu *sub = action->menu())
            bindMenu(sub);
        else if (!action->isSeparator())
            bindItem(action);
    }
}

void CommandBinder::bindItem(QAction *item)
{
    connect(item, &QAction::triggered, this, [this, item] {
        restoreMarks();
        m_commands.run(handlerName(item));
    });
}

bool CommandBinder::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (QWidget *owner = m_doubleClickTargets.value(watched))
            m_commands.run(doubleClickHandlerName(owner));
        return false;
    }
    if (!qobject_cast<QMenu *>(watched))
        return false;
    // The events by which an open menu chooses an item.
    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::KeyPress)
        rememberMarks(static_cast<QMenu *>(watched));
    return false;
}

void CommandBinder::rememberMarks(QMenu *menu)
{
    m_marks.clear();
    for (QAction *action : menu->actions()) {
        if (action->isCheckable())
            m_marks.insert(action, action->isChecked());
    }
}

void CommandBinder::restoreMarks()
{
    const auto marks = std::exchange(m_marks, {});
    // Unchecked first, so that an exclusive group never ends with two marks.
    for (auto it = marks.begin(); it != marks.end(); ++it) {
        if (!it.value())
            it.key()->setChecked(false);
    }
    for (auto it = marks.begin(); it != marks.end(); ++it) {
        if (it.value())
            it.key()->setChecked(true);
    }
}

} // namespace sonavex
