#pragma once

namespace sonavex {

struct MainWindowUi;
struct Settings;

// The steps of the main window's start-up that set its view from the
// settings. The hint handlers (another step) are HintController::install.

// Time display: a fixed width, 141 pixels or what its longest reading needs.
void applyTimeDisplaySize(MainWindowUi &ui);
// "History" tab shown; "MMConsole" tab only with ShowMMConsole.
void applyPageTabs(MainWindowUi &ui, const Settings &settings);
// Toolbar, favourites bar, position bar and right pane from toolbar, favoritesBar,
// positionPanel and SecondPanel.
void applyPanelVisibility(MainWindowUi &ui, const Settings &settings);
// Stored widths of the folder lists and the right pane; 0 keeps the design
// width, and Page2Width counts only with SecondPanel.
void applyPaneWidths(MainWindowUi &ui, const Settings &settings);

} // namespace sonavex
