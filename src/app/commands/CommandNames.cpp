/*
 * Keeps each handler name, and a control's pop-up menu, on the Qt object itself as a dynamic
 * property. Any code holding the object reads the same value back, and a property that was never
 * set reads as an empty QString.
 */
#include "app/commands/CommandNames.h"

#include <QAbstractScrollArea>
#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace sonavex {
namespace {
constexpr char kHandler[] = "sonavexHandler";
constexpr char kPopupHandler[] = "sonavexPopupHandler";
constexpr char kPopupMenu[] = "sonavexPopupMenu";
constexpr char kDoubleClick[] = "sonavexDoubleClickHandler";
} // namespace

void setHandlerName(QObject *object, const QString &handler)
{
    object->setProperty(kHandler, handler);
}

QString handlerName(const QObject *object)
{
    // Only this getter accepts null and returns an empty name for it; the other getters
    // dereference their argument.
    return object ? object->property(kHandler).toString() : QString();
}

void setPopupHandlerName(QMenu *menu, const QString &handler)
{
    menu->setProperty(kPopupHandler, handler);
}

QString popupHandlerName(const QMenu *menu)
{
    return menu->property(kPopupHandler).toString();
}

void setDoubleClickHandlerName(QWidget *widget, const QString &handler)
{
    widget->setProperty(kDoubleClick, handler);
}

QString doubleClickHandlerName(const QWidget *widget)
{
    return widget->property(kDoubleClick).toString();
}

void attachPopupMenu(QWidget *owner, QMenu *menu)
{
    // The menu is held through a QPointer, so popupMenuOf returns null once the menu has been
    // destroyed, and for a control that never had one.
    owner->setProperty(kPopupMenu, QVariant::fromValue(QPointer<QMenu>(menu)));
    owner->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is the connection's context, so the connection goes away together with the menu.
    QObject::connect(owner, &QWidget::customContextMenuRequested, menu,
                     [owner, menu](const QPoint &pos) {
                         // Scroll areas report the position in their viewport.
                         const auto *area = qobject_cast<QAbstractScrollArea *>(owner);
                         const QWidget *origin = area ? area->viewport() : owner;
                         menu->popup(origin->mapToGlobal(pos));
                     });
}

QMenu *popupMenuOf(const QWidget *owner)
{
    return owner->property(kPopupMenu).value<QPointer<QMenu>>();
}

} // namespace sonavex
