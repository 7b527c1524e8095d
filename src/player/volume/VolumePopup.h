#pragma once

#include <QFrame>

class QSlider;

namespace sonavex {

class PlayerVolume;

// A small slider beside the tool button for the player's own level: the
// wheel and the arrow keys move it, Esc or a click elsewhere closes it.
class VolumePopup : public QFrame {
    Q_OBJECT
public:
    explicit VolumePopup(PlayerVolume &volume, QWidget *parent = nullptr);

    // Opens below `anchor` (at its left edge) with the level in force.
    void popUpBeside(QWidget *anchor);
    QSlider *slider() const { return m_slider; }

private:
    PlayerVolume &m_volume;
    QSlider *m_slider;
};

} // namespace sonavex
