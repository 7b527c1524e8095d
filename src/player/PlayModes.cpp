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

PlayModes::PlayModes(Settings &settings, const PlayerWidgets &widgets) : m_settings(settings), m_w(widgets) {}

void PlayModes::Continuous1Click()
{
    m_settings.AutoLoop = !m_settings.AutoLoop;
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
    showModes();
    showTimeMode(m_w, m_settings.TimeEstimated);
}

void PlayModes::showModes()
{
    show(m_w.RxSpeedButton12, m_w.Continuous1, m_settings.AutoLoop);
    show(m_w.AutoRepeat, m_w.Repeatoneitem1, m_settings.AutoRepeat);
    show(m_w.RxSpeedButton13, m_w.Introduction1, m_settings.IntroPlay);
    show(m_w.RxSpeedButton14, m_w.Shuffle1, m_settings.Shuffle);
    show(m_w.RxSpeedButton15, m_w.Reverseorder1, m_settings.ReverseOrder);
}

} // namespace sonavex
