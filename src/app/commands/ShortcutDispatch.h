#pragma once

#include <QKeyCombination>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <optional>

class QAction;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QWidget;

namespace sonavex {

class CommandTable;

// The menu item a shortcut key selects, with the commands that choosing it
// runs: the commands of its enclosing menu items from the outermost down,
// then its own. A disabled item, or one inside a disabled menu, still takes
// the key but runs nothing (`handlers` is empty).
struct ShortcutMatch {
    QAction *item = nullptr;
    QStringList handlers;
};

// The key of a key event as menu shortcuts spell it (keypad Enter counts as
// Return); nullopt for a lone modifier or an unknown key.
std::optional<QKeyCombination> shortcutKey(const QKeyEvent &event);

// Looks for the first item (depth first, in menu order, hidden items
// included) whose shortcut is `key` in one menu.
std::optional<ShortcutMatch> findShortcut(const QMenu &menu, QKeyCombination key);
std::optional<ShortcutMatch> findShortcut(const QMenuBar &menuBar, QKeyCombination key);

// The dispatch order: the pop-up menu of `focus`, then those of its parents,
// then the main menu.
std::optional<ShortcutMatch> findShortcut(const QWidget *focus, const QMenuBar *mainMenu,
                                          QKeyCombination key);

// Takes every key pressed inside `form` (while one of its widgets has the
// focus) that selects a menu item and runs that item's commands, before the
// focused control or Qt's own shortcut handling sees it.
class ShortcutDispatcher : public QObject {
    Q_OBJECT
public:
    ShortcutDispatcher(QWidget *form, QMenuBar *mainMenu, const CommandTable &commands,
                       QObject *parent = nullptr);
    ~ShortcutDispatcher() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::optional<ShortcutMatch> matchFor(QObject *receiver, QEvent *event) const;

    QPointer<QWidget> m_form;
    QPointer<QMenuBar> m_mainMenu;
    const CommandTable &m_commands;
};

} // namespace sonavex
