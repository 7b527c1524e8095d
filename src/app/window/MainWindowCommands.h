#pragma once

class QMainWindow;

namespace sonavex {

class CommandTable;
struct MainWindowUi;

// Makes every menu item, menu, tool button and double-click of the window
// run its handler from `commands`, and routes the window's shortcut keys
// through the dispatch order of its pop-up and main menus. The helpers live
// as children of `form`; `commands` must outlive it.
void connectCommands(MainWindowUi &ui, QMainWindow *form, const CommandTable &commands);

} // namespace sonavex
