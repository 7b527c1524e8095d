#pragma once

#include "player/PlayerWidgets.h"

namespace sonavex {

struct Settings;

// The five play-mode toggles of the Options menu and the tool bar. Menu check
// marks and buttons always show the settings; continuous play and repeat one
// item exclude each other.
class PlayModes {
public:
    PlayModes(Settings &settings, const PlayerWidgets &widgets);

    void Continuous1Click();
    void Repeatoneitem1Click();
    void Introduction1Click();
    void Shuffle1Click();
    void Reverseorder1Click();
    // The Options menu is opening.
    void Mode1Click();

    // Buttons down and check marks from the settings (at start).
    void showModes();

private:
    Settings &m_settings;
    const PlayerWidgets &m_w;
};

} // namespace sonavex
