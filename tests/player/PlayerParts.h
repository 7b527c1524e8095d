#pragma once

#include "controls/FlashLabel.h"
#include "player/PlayerWidgets.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

namespace sonavex::test {

// The main window's parts the player drives, made without a main window.
struct PlayerParts {
    QWidget window;
    QScrollBar scrollBar{Qt::Horizontal, &window};
    TFlashLabel label{&window};
    QWidget panel3{&window};
    QStatusBar statusBar{&window};
    QComboBox deviceTypes{&window};
    QListWidget history{&window};
    QTimer timers[6];
    QToolButton buttons[5];
    QAction actions[7]{QAction{nullptr}, QAction{nullptr}, QAction{nullptr}, QAction{nullptr},
                       QAction{nullptr}, QAction{nullptr}, QAction{nullptr}};
    PlayerWidgets w{&scrollBar,  &label,      &panel3,     &statusBar,  &deviceTypes, &history,
                    &timers[0],  &timers[1],  &timers[2],  &timers[3],  &timers[4],   &timers[5],
                    &buttons[0], &buttons[1], &buttons[2], &buttons[3], &buttons[4],  &actions[0],
                    &actions[1], &actions[2], &actions[3], &actions[4], &actions[5],  &actions[6]};

    PlayerParts()
    {
        for (QToolButton &button : buttons)
            button.setCheckable(true);
        for (QAction &action : actions)
            action.setCheckable(true);
    }

    QTimer &timer(int n) { return timers[n - 1]; }
};

} // namespace sonavex::test
