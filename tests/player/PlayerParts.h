/*
 * Builds the widgets, timers, buttons and actions of the main window that a PlayerController
 * drives, with no main window around them. All of them are children of `window` or plain members,
 * and `w` hands the player a pointer to each. The constructor sets them up the way the player
 * expects: device type entries in the combo box, checkable mode buttons and actions, and the two
 * time-display actions in one group. recordHistory() has to be called once a player exists, so
 * that opened files reach the history list.
 */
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
    // Indexed from 0 here; timer(n) below counts from 1, so timer(1) is the position timer.
    QTimer timers[6];
    QToolButton buttons[5];
    // Indexes 0 to 4 are the mode actions and 5 and 6 the elapsed and remaining time actions, in
    // the order `w` gives them.
    QAction actions[7]{QAction{nullptr}, QAction{nullptr}, QAction{nullptr}, QAction{nullptr},
                       QAction{nullptr}, QAction{nullptr}, QAction{nullptr}};
    PlayerWidgets w{.positionBar = &scrollBar,
                    .timeDisplay = &label,
                    .positionPanel = &panel3,
                    .deviceTypeBox = &deviceTypes,
                    .positionTimer = &timers[0],
                    .openDelayTimer = &timers[1],
                    .introTimer = &timers[2],
                    .skipBadTimer = &timers[3],
                    .slideTimer = &timers[4],
                    .autoStartTimer = &timers[5],
                    .continuousButton = &buttons[0],
                    .introButton = &buttons[1],
                    .shuffleButton = &buttons[2],
                    .reverseButton = &buttons[3],
                    .repeatOneButton = &buttons[4],
                    .continuousAction = &actions[0],
                    .repeatOneAction = &actions[1],
                    .introAction = &actions[2],
                    .shuffleAction = &actions[3],
                    .reverseAction = &actions[4],
                    .timeElapsedAction = &actions[5],
                    .timeRemainingAction = &actions[6]};

    // A QActionGroup is exclusive by default, so checking the elapsed action unchecks the
    // remaining one and the other way round.
    QActionGroup timeMode{nullptr};

    PlayerParts()
    {
        // As the main window builds them.
        deviceTypes.addItems(deviceTypeEntries());
        // Only the auto-start timer gets an interval here; the rigs set the others through
        // applyTimerIntervals().
        timers[5].setInterval(1000);
        timeMode.addAction(&actions[5]);
        timeMode.addAction(&actions[6]);
        // Checkable, so a mode switched on stays visibly on and the player can read it back.
        for (QToolButton &button : buttons)
            button.setCheckable(true);
        for (QAction &action : actions)
            action.setCheckable(true);
    }

    QTimer &timer(int n) { return timers[n - 1]; }

    // The history records what the player opens, as in the main window.
    void recordHistory(const PlayerController &player)
    {
        // `history` is the context object, so the connection ends when the history list is
        // destroyed.
        QObject::connect(&player, &PlayerController::fileOpened, &history,
                         [this](const QString &path) { AddToRecentList(history, path); });
    }
};

} // namespace sonavex::test
