#include "app/view/AppStyle.h"

#include "app/view/HintController.h"
#include "controls/DrawnIcon.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace sonavex {
namespace {

// Two chevrons pointing to the hidden items: right (left when mirrored) or down.
QIcon extensionArrows(Qt::Orientation orientation, bool mirrored)
{
    return drawnIcon([orientation, mirrored](QPainter &p) {
        p.translate(8, 8);
        if (orientation == Qt::Vertical)
            p.rotate(90);
        if (mirrored)
            p.scale(-1, 1);
        p.setPen(QPen(QApplication::palette().color(QPalette::ButtonText), 1.5, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        for (const qreal x : {-4.0, 0.0})
            p.drawPolyline(QPolygonF({{x, -4}, {x + 4, 0}, {x, 4}}));
    });
}

} // namespace

int AppStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                        QStyleHintReturn *returnData) const
{
    // Qt takes the first pop-up hint's delay from the style. Moving on to the
    // next control while a hint is up shows the next one after Qt's fixed 20 ms.
    if (hint == SH_ToolTip_WakeUpDelay)
        return HintController::HintPause;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QIcon AppStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    switch (icon) {
    case SP_ToolBarHorizontalExtensionButton:
        return extensionArrows(Qt::Horizontal, (widget ? widget->layoutDirection() : QGuiApplication::layoutDirection())
                                                   == Qt::RightToLeft);
    case SP_ToolBarVerticalExtensionButton:
        return extensionArrows(Qt::Vertical, false);
    default:
        return QProxyStyle::standardIcon(icon, option, widget);
    }
}

} // namespace sonavex
