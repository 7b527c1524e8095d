#pragma once

#include <QProxyStyle>

namespace sonavex {

// Sonavex's touches on the desktop's style: the pop-up hint's delay, and the
// arrows of a menu or tool bar too narrow for its items drawn in code. The
// style's own arrows are pictures, and reading the first picture loads every
// image format plugin, which the window's first paint would wait for.
class AppStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override;
};

} // namespace sonavex
