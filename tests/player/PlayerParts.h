#pragma once

#include "controls/FlashLabel.h"
#include "player/DeviceTypes.h"
#include "player/PlayerController.h"
#include "player/PlayerWidgets.h"
#include "search/RecentList.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

namespace sonavex::test {

// The main window's parts the player drives, made without a main window.
struct PlayerParts {
    QWidget window;
    QScrollBar scrollBar{Qt::Horizontal, &window};
    TFlashLabel label{&window};
    QWidget panel3{&window};
    QComboBox deviceTypes{&window};
    QListWidget history{&window};
    QTimer timers[6];
    QToolButton buttons[5];
    QAction actions[7]{QAction{nullptr}, QAction{nullptr}, QAction{nullptr}, QAction{nullptr},
                       QAction{nullptr}, QAction{nullptr}, QAction{nullptr}};
    PlayerWidgets w{.ScrollBar1 = &scrollBar,
                    .Label3 = &label,
                    .Panel3 = &panel3,
                    .ComboBox1 = &deviceTypes,
                    .Timer1 = &timers[0],
                    .Timer2 = &timers[1],
                    .Timer3 = &timers[2],
                    .Timer4 = &timers[3],
                    .Timer5 = &timers[4],
                    .Timer6 = &timers[5],
                    .RxSpeedButton12 = &buttons[0],
                    .RxSpeedButton13 = &buttons[1],
                    .RxSpeedButton14 = &buttons[2],
                    .RxSpeedButton15 = &buttons[3],
                    .AutoRepeat = &buttons[4],
                    .Continuous1 = &actions[0],
                    .Repeatoneitem1 = &actions[1],
                    .Introduction1 = &actions[2],
                    .Shuffle1 = &actions[3],
                    .Reverseorder1 = &actions[4],
                    .Timeelapsed1 = &actions[5],
                    .Timeestimated1 = &actions[6]};

    QActionGroup timeMode{nullptr};

    PlayerParts()
    {
        // As the main window builds them.
        deviceTypes.addItems(deviceTypeEntries());
        timers[5].setInterval(1000);
        timeMode.addAction(&actions[5]);
        timeMode.addAction(&actions[6]);
        for (QToolButton &button : buttons)
            button.setCheckable(true);
        for (QAction &action : actions)
            action.setCheckable(true);
    }

    QTimer &timer(int n) { return timers[n - 1]; }

    // The history records what the player opens, as in the main window.
    void recordHistory(const PlayerController &player)
    {
        QObject::connect(&player, &PlayerController::fileOpened, &history,
                         [this](const QString &path) { AddToRecentList(history, path); });
    }
};

} // namespace sonavex::test
