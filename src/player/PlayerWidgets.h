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
// except Panel3 (none: the position bar counts as shown).
struct PlayerWidgets {
    QScrollBar *ScrollBar1 = nullptr;
    TFlashLabel *Label3 = nullptr;
    QWidget *Panel3 = nullptr;
    QComboBox *ComboBox1 = nullptr;

    QTimer *Timer1 = nullptr; // position display and end of item
    QTimer *Timer2 = nullptr; // delayed open
    QTimer *Timer3 = nullptr; // end of an introduction
    QTimer *Timer4 = nullptr; // skip-bad check
    QTimer *Timer5 = nullptr; // slide show advance
    QTimer *Timer6 = nullptr; // automatic start

    QAbstractButton *RxSpeedButton12 = nullptr; // continuous play
    QAbstractButton *RxSpeedButton13 = nullptr; // introduction play
    QAbstractButton *RxSpeedButton14 = nullptr; // shuffle
    QAbstractButton *RxSpeedButton15 = nullptr; // reverse order
    QAbstractButton *AutoRepeat = nullptr;      // repeat one item

    QAction *Continuous1 = nullptr;
    QAction *Repeatoneitem1 = nullptr;
    QAction *Introduction1 = nullptr;
    QAction *Shuffle1 = nullptr;
    QAction *Reverseorder1 = nullptr;
    QAction *Timeelapsed1 = nullptr;
    QAction *Timeestimated1 = nullptr;
};

// Check marks of the elapsed/remaining radio items.
void showTimeMode(const PlayerWidgets &w, bool estimated);

} // namespace sonavex
