/*
 * Wires the main window's commands at start-up. A CommandBinder owned by the form links the menu
 * bar, each pop-up menu, each tool button and every child widget that carries a double-click
 * handler name to the command table. A ShortcutDispatcher, also owned by the form, takes the
 * window's keys.
 */
#include "app/window/MainWindowCommands.h"

#include "app/commands/CommandBinder.h"
#include "app/commands/CommandNames.h"
#include "app/commands/ShortcutDispatch.h"
#include "app/window/MainWindowUi.h"

#include <QMainWindow>
#include <QToolButton>

namespace sonavex {

void connectCommands(MainWindowUi &ui, QMainWindow *form, const CommandTable &commands)
{
    auto *binder = new CommandBinder(commands, form);
    binder->setObjectName(QStringLiteral("CommandBinder"));
    binder->bindMenuBar(ui.mainMenu);
    for (QMenu *popup : ui.popupMenus())
        binder->bindPopupMenu(popup);
    for (QToolButton *button : ui.toolButtons())
        binder->bindButton(button);
    // Only widgets given a double-click handler name get bound; every other widget is skipped.
    for (QWidget *widget : form->findChildren<QWidget *>()) {
        if (!doubleClickHandlerName(widget).isEmpty())
            binder->bindDoubleClick(widget);
    }

    auto *dispatcher = new ShortcutDispatcher(form, ui.mainMenu, commands, form);
    dispatcher->setObjectName(QStringLiteral("ShortcutDispatcher"));
}

} // namespace sonavex
