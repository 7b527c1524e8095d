#include "app/view/StartupView.h"

#include "app/window/MainWindowUi.h"
#include "browse/FileListBox.h"
#include "controls/FlashLabel.h"
#include "controls/KeloBevel.h"
#include "core/settings/Settings.h"
#include "player/TimeText.h"

#include <QAction>
#include <QFrame>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

namespace sonavex {
namespace {

// Gives the pane at `index` of a two-pane splitter `width` pixels; the other
// pane takes the rest.
void setPaneWidth(QSplitter *splitter, int index, int width)
{
    QList<int> sizes = splitter->sizes();
    if (sizes.size() != 2)
        return;
    const int total = sizes[0] + sizes[1];
    sizes[index] = width;
    sizes[1 - index] = qMax(1, total - width);
    splitter->setSizes(sizes);
}

} // namespace

void applyTimeDisplaySize(MainWindowUi &ui)
{
    // 141 pixels as designed, wider where the font needs it for the longest
    // reading (milliseconds shown); the frame around it follows.
    const int longest = ui.timeDisplay->fontMetrics().horizontalAdvance(LongestTimeReading) + 4;
    const int width = std::max(141, longest);
    ui.timeDisplay->setFixedWidth(width);
    ui.timeBevel->setFixedWidth(width + 8);
}

void applyPageTabs(MainWindowUi &ui, const Settings &settings)
{
    ui.leftPages->setTabVisible(ui.leftPages->indexOf(ui.historyPage), true);
    ui.leftPages->setTabVisible(ui.leftPages->indexOf(ui.consolePage), settings.ShowMMConsole);
}

void applyPanelVisibility(MainWindowUi &ui, const Settings &settings)
{
    ui.toolbar->setVisible(settings.Panel1);
    ui.favoritesBar->setVisible(settings.Panel2);
    ui.positionPanel->setVisible(settings.Panel3);
    ui.rightPages->setVisible(settings.SecondPanel);
    ui.leftFiles->setDetails(settings.Details);
}

void applyPaneWidths(MainWindowUi &ui, const Settings &settings)
{
    if (settings.Dir1Width != 0)
        setPaneWidth(ui.leftSplitter, 0, settings.Dir1Width);
    if (settings.Dir2Width != 0)
        setPaneWidth(ui.rightSplitter, 0, settings.Dir2Width);
    if (settings.Page2Width != 0 && settings.SecondPanel)
        setPaneWidth(ui.pageSplitter, 1, settings.Page2Width);
}

} // namespace sonavex
