#include "app/view/StartupView.h"

#include "app/window/MainWindowUi.h"
#include "controls/FlashLabel.h"
#include "core/settings/Settings.h"

#include <QAction>
#include <QFrame>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>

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
    ui.Label3->setFixedWidth(141);
}

void applyPageTabs(MainWindowUi &ui, const Settings &settings)
{
    ui.Page1->setTabVisible(ui.Page1->indexOf(ui.TabSheet5), true);
    ui.Page1->setTabVisible(ui.Page1->indexOf(ui.TabSheet6), settings.ShowMMConsole);
}

void applyPanelVisibility(MainWindowUi &ui, const Settings &settings)
{
    ui.Panel1->setVisible(settings.Panel1);
    ui.Panel2->setVisible(settings.Panel2);
    ui.Panel3->setVisible(settings.Panel3);
    ui.Page2->setVisible(settings.SecondPanel);
}

void applyPaneWidths(MainWindowUi &ui, const Settings &settings)
{
    if (settings.Dir1Width != 0)
        setPaneWidth(ui.Splitter2, 0, settings.Dir1Width);
    if (settings.Dir2Width != 0)
        setPaneWidth(ui.Splitter1, 0, settings.Dir2Width);
    if (settings.Page2Width != 0 && settings.SecondPanel)
        setPaneWidth(ui.Splitter3, 1, settings.Page2Width);
}

} // namespace sonavex
