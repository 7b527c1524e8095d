/*
 * A popup frame holding a vertical 0 to 100 slider linked both ways to a PlayerVolume. Moving the
 * slider calls setLevel. levelChanged from any source sets the slider with its signals blocked, so
 * the value does not loop back. popUpBeside loads the current level, places the frame under the
 * anchor while keeping it inside its screen's free area, and gives the slider focus.
 */
#include "player/volume/VolumePopup.h"

#include "player/volume/PlayerVolume.h"

#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace sonavex {

VolumePopup::VolumePopup(PlayerVolume &volume, QWidget *parent)
    : QFrame(parent, Qt::Popup), m_volume(volume), m_slider(new QSlider(Qt::Vertical, this))
{
    setObjectName(QStringLiteral("VolumePopup"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAccessibleName(QStringLiteral("Volume"));
    m_slider->setObjectName(QStringLiteral("VolumeSlider"));
    m_slider->setAccessibleName(QStringLiteral("Volume"));
    m_slider->setRange(0, PlayerVolume::Max);
    m_slider->setSingleStep(1);
    m_slider->setPageStep(10);
    m_slider->setFixedHeight(120);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 6, 4, 6);
    layout->addWidget(m_slider);

    connect(m_slider, &QSlider::valueChanged, &m_volume, &PlayerVolume::setLevel);
    // The desktop's media controls and the wheel over the time display move it too.
    connect(&m_volume, &PlayerVolume::levelChanged, this, [this](int percent) {
        const QSignalBlocker block(m_slider);
        m_slider->setValue(percent);
    });
}

void VolumePopup::popUpBeside(QWidget *anchor)
{
    {
        const QSignalBlocker block(m_slider);
        // Signals are blocked here too: loading the level is not a change, so it must not call
        // setLevel.
        m_slider->setValue(m_volume.level());
    }
    // adjustSize runs first so that width and height, used for the clamping below, are the popup's
    // real size.
    adjustSize();
    QPoint place = anchor ? anchor->mapToGlobal(QPoint(0, anchor->height())) : QPoint();
    if (const QScreen *screen = anchor ? anchor->screen() : nullptr) {
        const QRect room = screen->availableGeometry();
        // Clamping keeps the popup on screen; near the right edge it moves left by the amount it
        // would overflow. With no anchor it opens at 0,0 with no clamping.
        place.setX(qBound(room.left(), place.x(), room.right() - width()));
        place.setY(qBound(room.top(), place.y(), room.bottom() - height()));
    }
    move(place);
    show();
    m_slider->setFocus(Qt::PopupFocusReason);
}

} // namespace sonavex
