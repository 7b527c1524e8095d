#pragma once

class QAbstractButton;
class QAction;
class QComboBox;
class QScrollBar;
class QTimer;
class QWidget;

namespace sonavex {

class TFlashLabel;

// The main window's parts the player drives. Every pointer must be set,
// except positionPanel (none: the position bar counts as shown).
struct PlayerWidgets {
    QScrollBar *positionBar = nullptr;
    TFlashLabel *timeDisplay = nullptr;
    QWidget *positionPanel = nullptr;
    QComboBox *deviceTypeBox = nullptr;

    QTimer *positionTimer = nullptr; // position display and end of item
    QTimer *openDelayTimer = nullptr; // delayed open
    QTimer *introTimer = nullptr; // end of an introduction
    QTimer *skipBadTimer = nullptr; // skip-bad check
    QTimer *slideTimer = nullptr; // slide show advance
    QTimer *autoStartTimer = nullptr; // automatic start

    QAbstractButton *continuousButton = nullptr; // continuous play
    QAbstractButton *introButton = nullptr; // introduction play
    QAbstractButton *shuffleButton = nullptr; // shuffle
    QAbstractButton *reverseButton = nullptr; // reverse order
    QAbstractButton *repeatOneButton = nullptr;      // repeat one item

    QAction *continuousAction = nullptr;
    QAction *repeatOneAction = nullptr;
    QAction *introAction = nullptr;
    QAction *shuffleAction = nullptr;
    QAction *reverseAction = nullptr;
    QAction *timeElapsedAction = nullptr;
    QAction *timeRemainingAction = nullptr;
};

// Check marks of the elapsed/remaining radio items.
void showTimeMode(const PlayerWidgets &w, bool estimated);

} // namespace sonavex
