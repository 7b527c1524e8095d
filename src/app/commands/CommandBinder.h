#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class QAbstractButton;
class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace sonavex {

class CommandTable;

// Connects menus, menu items and buttons to the commands their handler
// names (CommandNames.h) select.
//
// A menu item does not change its own check mark when chosen: the command
// that runs decides it (the view and mode commands set the marks
// themselves). Qt toggles a checkable action before it reports the trigger,
// so the marks are put back to what they were when the choosing key or
// click arrived.
class CommandBinder : public QObject {
    Q_OBJECT
public:
    CommandBinder(const CommandTable &commands, QObject *parent = nullptr);

    // Every menu and item below the menu bar.
    void bindMenuBar(QMenuBar *menuBar);
    // A pop-up menu and its items; its pop-up handler runs when it opens.
    void bindPopupMenu(QMenu *menu);
    // A button runs its handler when clicked.
    void bindButton(QAbstractButton *button);
    // A control runs its double-click handler when double-clicked.
    void bindDoubleClick(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void bindMenu(QMenu *menu);
    void bindItem(QAction *item);
    void rememberMarks(QMenu *menu);
    void restoreMarks();

    const CommandTable &m_commands;
    QHash<QAction *, bool> m_marks;
    QHash<QObject *, QWidget *> m_doubleClickTargets;
};

} // namespace sonavex
