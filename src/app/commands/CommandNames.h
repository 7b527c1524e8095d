#pragma once

#include <QString>

class QObject;
class QMenu;
class QWidget;

namespace sonavex {

// The handler name a menu item, menu or button runs, kept on the object
// itself so the binder and the shortcut dispatch read the same source.
// For a QMenu it is the command of the item that opens it (run when it opens
// and before any of its items is chosen by a shortcut).
void setHandlerName(QObject *object, const QString &handler);
QString handlerName(const QObject *object);

// The command a pop-up menu runs each time it opens (not part of the
// shortcut dispatch).
void setPopupHandlerName(QMenu *menu, const QString &handler);
QString popupHandlerName(const QMenu *menu);

// The command a double click on a control runs.
void setDoubleClickHandlerName(QWidget *widget, const QString &handler);
QString doubleClickHandlerName(const QWidget *widget);

// The pop-up menu of a control: opened by a right click (or the context
// menu key) and first in line for the shortcut keys while the control or
// one of its children has the focus.
void attachPopupMenu(QWidget *owner, QMenu *menu);
QMenu *popupMenuOf(const QWidget *owner);

} // namespace sonavex
