#pragma once

#include <QWidget>

namespace sonavex {

// The separate video window; it places itself at the saved position.
class TAviWin : public QWidget {
public:
    explicit TAviWin(int left, int top, QWidget *parent = nullptr) : QWidget(parent, Qt::Window)
    {
        setObjectName(QStringLiteral("AviWin"));
        move(left, top);
    }
};

} // namespace sonavex
