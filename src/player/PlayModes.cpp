/*
 * Toggles the five play-mode settings and mirrors them onto the tool bar buttons and menu items.
 * Each click handler flips one setting and keeps continuous play and repeat one item apart. It
 * then redraws all five pairs with showModes, so the widgets follow the settings whatever Qt
 * toggled.
 */
#include "player/PlayModes.h"

#include "core/settings/Settings.h"

#include <QAbstractButton>
#include <QAction>

namespace sonavex {

namespace {

// Buttons and items are checkable, so Qt has already flipped the one clicked;
// the settings decide what both show.
void show(QAbstractButton *button, QAction *item, bool on)
{
    button->setChecked(on);
    item->setChecked(on);
}

} // namespace

// Holds references to the settings and the widget set; both must outlive the modes.
PlayModes::PlayModes(Settings &settings, const PlayerWidgets &widgets) : m_settings(settings), m_w(widgets) {}

void PlayModes::Continuous1Click()
{
    m_settings.AutoLoop = !m_settings.AutoLoop;
    // Switching continuous play on clears repeat; switching it off leaves repeat as it was.
    if (m_settings.AutoLoop)
        m_settings.AutoRepeat = false;
    showModes();
}

void PlayModes::Repeatoneitem1Click()
{
    m_settings.AutoRepeat = !m_settings.AutoRepeat;
    if (m_settings.AutoRepeat)
        m_settings.AutoLoop = false;
    showModes();
}

void PlayModes::Introduction1Click()
{
    m_settings.IntroPlay = !m_settings.IntroPlay;
    showModes();
}

void PlayModes::Shuffle1Click()
{
    m_settings.Shuffle = !m_settings.Shuffle;
    showModes();
}

void PlayModes::Reverseorder1Click()
{
    m_settings.ReverseOrder = !m_settings.ReverseOrder;
    showModes();
}

void PlayModes::Mode1Click()
{
    // Refreshes the check marks and the time mode as the menu opens, so the menu shows the current
    // settings.
    showModes();
    showTimeMode(m_w, m_settings.TimeEstimated);
}

void PlayModes::showModes()
{
    // setChecked raises no clicked or triggered signal, so redrawing never re-enters the click
    // handlers.
    show(m_w.continuousButton, m_w.continuousAction, m_settings.AutoLoop);
    show(m_w.repeatOneButton, m_w.repeatOneAction, m_settings.AutoRepeat);
    show(m_w.introButton, m_w.introAction, m_settings.IntroPlay);
    show(m_w.shuffleButton, m_w.shuffleAction, m_settings.Shuffle);
    show(m_w.reverseButton, m_w.reverseAction, m_settings.ReverseOrder);
}

} // namespace sonavex
