/*
 * Routes key presses in one window to menu commands through an application-wide event filter. Each
 * key event becomes a QKeyCombination. The first menu item with that single-chord shortcut is then
 * looked up in the focused control's pop-up menu, next in its parents' pop-ups up to the window,
 * and last in the main menu bar. A matching ShortcutOverride is claimed so that Qt's own shortcuts
 * never fire. The KeyPress that follows then runs the handler names of the enclosing menus and of
 * the item.
 */
#include "app/commands/ShortcutDispatch.h"

#include "app/commands/CommandNames.h"
#include "core/CommandTable.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace sonavex {
namespace {

bool hasShortcut(const QAction &action, QKeyCombination key)
{
    for (const QKeySequence &sequence : action.shortcuts()) {
        // Only single-chord sequences match; a two-step sequence such as Ctrl+K, Ctrl+C never
        // does.
        if (sequence.count() == 1 && sequence[0] == key)
            return true;
    }
    return false;
}

// Walks `actions` depth first; `path` holds the menus entered so far.
std::optional<ShortcutMatch> findIn(const QList<QAction *> &actions, QKeyCombination key,
                                    QList<const QMenu *> &path)
{
    for (QAction *action : actions) {
        if (action->isSeparator())
            continue;
        if (hasShortcut(*action, key)) {
            ShortcutMatch match{action, {}};
            // Qt disables a hidden action along with hiding it; a hidden
            // item's key works as long as its menus are enabled.
            bool enabled = !action->isVisible() || action->isEnabled();
            for (const QMenu *menu : path)
                enabled = enabled && menu->menuAction()->isEnabled();
            if (enabled) {
                for (const QMenu *menu : path)
                    match.handlers << handlerName(menu);
                match.handlers << handlerName(action);
                // Menus and items without a handler name add nothing to the list.
                match.handlers.removeAll(QString());
            }
            // A disabled match is still returned, with empty handlers, so the search stops there
            // and the key is swallowed.
            return match;
        }
        if (QMenu *sub = action->menu()) {
            // The submenu is pushed before the search descends into it and popped afterwards, so
            // `path` holds exactly the menus enclosing the item being checked.
            path.append(sub);
            if (auto match = findIn(sub->actions(), key, path))
                return match;
            path.removeLast();
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<QKeyCombination> shortcutKey(const QKeyEvent &event)
{
    int key = event.key();
    switch (key) {
    // A lone modifier or an unknown key can never be a shortcut.
    case Qt::Key_unknown:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
        return std::nullopt;
    case Qt::Key_Enter:
        key = Qt::Key_Return;
        break;
    default:
        break;
    }
    // Other modifier bits, such as KeypadModifier, are dropped so that keypad keys compare equal
    // to the shortcuts as spelled.
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return QKeyCombination(modifiers, Qt::Key(key));
}

std::optional<ShortcutMatch> findShortcut(const QMenu &menu, QKeyCombination key)
{
    // The pop-up menu itself has no item that encloses its items.
    QList<const QMenu *> path;
    return findIn(menu.actions(), key, path);
}

std::optional<ShortcutMatch> findShortcut(const QMenuBar &menuBar, QKeyCombination key)
{
    QList<const QMenu *> path;
    return findIn(menuBar.actions(), key, path);
}

std::optional<ShortcutMatch> findShortcut(const QWidget *focus, const QMenuBar *mainMenu,
                                          QKeyCombination key)
{
    for (const QWidget *w = focus; w; w = w->parentWidget()) {
        if (const QMenu *popup = popupMenuOf(w)) {
            if (auto match = findShortcut(*popup, key))
                return match;
        }
        // The walk stops at the top-level window, so pop-up menus of enclosing windows are never
        // consulted.
        if (w->isWindow())
            break;
    }
    if (mainMenu)
        return findShortcut(*mainMenu, key);
    return std::nullopt;
}

ShortcutDispatcher::ShortcutDispatcher(QWidget *form, QMenuBar *mainMenu, const CommandTable &commands,
                                       QObject *parent)
    : QObject(parent), m_form(form), m_mainMenu(mainMenu), m_commands(commands)
{
    // An application filter sees each event before the receiving widget does, including the
    // focused control.
    qApp->installEventFilter(this);
}

ShortcutDispatcher::~ShortcutDispatcher()
{
    qApp->removeEventFilter(this);
}

std::optional<ShortcutMatch> ShortcutDispatcher::matchFor(QObject *receiver, QEvent *event) const
{
    if (!m_form || !receiver->isWidgetType())
        return std::nullopt;
    auto *widget = static_cast<QWidget *>(receiver);
    // Key events for any other window pass through untouched.
    if (widget->window() != m_form)
        return std::nullopt;
    // A key the focused control ignored travels on to its parents; it has
    // already been offered to the whole chain.
    QWidget *focus = QApplication::focusWidget();
    // Only the event delivered to the focus widget, or to the form itself when nothing has the
    // focus, is matched.
    if (focus ? widget != focus : widget != m_form)
        return std::nullopt;
    // Only ShortcutOverride and KeyPress events reach this point, and both arrive as QKeyEvent.
    const auto key = shortcutKey(*static_cast<QKeyEvent *>(event));
    if (!key)
        return std::nullopt;
    return findShortcut(widget, m_mainMenu.data(), *key);
}

bool ShortcutDispatcher::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return false;
    const auto match = matchFor(watched, event);
    if (!match)
        return false;
    if (type == QEvent::ShortcutOverride) {
        // Claim the key so that no Qt shortcut takes it; the key press that
        // follows runs the commands.
        event->accept();
        return true;
    }
    // Returning true consumes the key press, so the focused control never sees it, even when
    // `handlers` is empty.
    m_commands.run(match->handlers);
    return true;
}

} // namespace sonavex
