/*
 * Handlers for the View menu, the bars pop-up menu, the pane-switch keys and help, bound by name
 * into a CommandTable. No flag records whether a bar is on: each toggle reads the bar's own hidden
 * state, flips it, and sets the check marks of both the View menu item and the bars menu item to
 * match. View1Click and PopupMenu4Popup only copy that state onto the check marks. The console
 * command line is not in a layout, so an event filter on its panel re-places it on every resize.
 */
#include "app/view/ViewController.h"

#include "app/view/HelpWindow.h"
#include "app/window/MainWindowUi.h"
#include "browse/FileListBox.h"
#include "controls/ComboBox98.h"
#include "controls/KeloBevel.h"
#include "core/CommandTable.h"

#include <QAction>
#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QSplitter>
#include <QTabWidget>

namespace sonavex {
namespace {

// isHidden reads the widget's own hidden flag and ignores its ancestors, so a bar counts as shown
// even before the window itself is visible.
bool shown(const QWidget *widget)
{
    return !widget->isHidden();
}

// The bars are stacked by a box layout: "placing" a bar is moving it to the
// slot right below another one.
void placeBelow(QWidget *bar, QWidget *above)
{
    // If the bar's parent has no box layout, nothing moves.
    auto *column = qobject_cast<QBoxLayout *>(bar->parentWidget()->layout());
    if (!column)
        return;
    // The bar is removed first, so the index of `above` is read with the bar already gone. If
    // `above` is not in the column, indexOf gives -1 and the bar goes to slot 0, the top.
    column->removeWidget(bar);
    column->insertWidget(column->indexOf(above) + 1, bar);
}

} // namespace

ViewController::ViewController(MainWindowUi &ui, QObject *parent) : QObject(parent), m_ui(ui)
{
    // Lets eventFilter see the console panel's resizes.
    m_ui.consolePanel->installEventFilter(this);
}

void ViewController::bind(CommandTable &commands)
{
    // Each name must match the handler name stored on a menu, item or button for the click to
    // reach these methods.
    commands.bind(QStringLiteral("View1Click"), [this] { View1Click(); });
    commands.bind(QStringLiteral("PopupMenu4Popup"), [this] { PopupMenu4Popup(); });
    commands.bind(QStringLiteral("Toolbar1Click"), [this] { Toolbar1Click(); });
    commands.bind(QStringLiteral("Favourites1Click"), [this] { Favourites1Click(); });
    commands.bind(QStringLiteral("Pagetwo1Click"), [this] { Pagetwo1Click(); });
    commands.bind(QStringLiteral("mScrollbar1Click"), [this] { mScrollbar1Click(); });
    commands.bind(QStringLiteral("Details1Click"), [this] { Details1Click(); });
    commands.bind(QStringLiteral("leftpanel1Click"), [this] { leftpanel1Click(); });
    commands.bind(QStringLiteral("rightpanel1Click"), [this] { rightpanel1Click(); });
    commands.bind(QStringLiteral("Context1Click"), [this] { Context1Click(); });
}

void ViewController::View1Click()
{
    // Runs as the View menu opens, so its check marks follow bars that were toggled from the bars
    // pop-up menu or by a key.
    m_ui.toolbarAction->setChecked(shown(m_ui.toolbar));
    m_ui.favoritesBarAction->setChecked(shown(m_ui.favoritesBar));
    m_ui.rightPaneAction->setChecked(shown(m_ui.rightPages));
    m_ui.positionBarAction->setChecked(shown(m_ui.positionPanel));
    m_ui.detailsAction->setChecked(m_ui.leftFiles->details());
}

void ViewController::PopupMenu4Popup()
{
    m_ui.barsToolbarAction->setChecked(shown(m_ui.toolbar));
    m_ui.barsFavoritesAction->setChecked(shown(m_ui.favoritesBar));
    m_ui.barsPositionBarAction->setChecked(shown(m_ui.positionPanel));
}

void ViewController::Toolbar1Click()
{
    // The new state is the opposite of the current visibility, and both menus' check marks are set
    // to it.
    const bool visible = !shown(m_ui.toolbar);
    m_ui.toolbarAction->setChecked(visible);
    m_ui.barsToolbarAction->setChecked(visible);
    // Always on top, above the favourites bar.
    placeBelow(m_ui.toolbar, m_ui.topBevel);
    m_ui.toolbar->setVisible(visible);
}

void ViewController::Favourites1Click()
{
    const bool visible = !shown(m_ui.favoritesBar);
    m_ui.favoritesBarAction->setChecked(visible);
    m_ui.barsFavoritesAction->setChecked(visible);
    // With the toolbar hidden, the favourites bar goes right below topBevel instead; the slot is
    // chosen before the bar is shown.
    placeBelow(m_ui.favoritesBar, shown(m_ui.toolbar) ? static_cast<QWidget *>(m_ui.toolbar)
                                               : static_cast<QWidget *>(m_ui.topBevel));
    m_ui.favoritesBar->setVisible(visible);
}

void ViewController::mScrollbar1Click()
{
    const bool visible = !shown(m_ui.positionPanel);
    m_ui.positionBarAction->setChecked(visible);
    m_ui.barsPositionBarAction->setChecked(visible);
    m_ui.positionPanel->setVisible(visible);
}

void ViewController::Details1Click()
{
    const bool on = !m_ui.leftFiles->details();
    m_ui.leftFiles->setDetails(on);
    m_ui.detailsAction->setChecked(on);
}

void ViewController::Pagetwo1Click()
{
    // The splitter and the page control are shown or hidden together.
    const bool visible = !shown(m_ui.rightPages);
    if (visible) {
        m_ui.rightSplitter->show();
        m_ui.rightPages->show();
    } else {
        m_ui.rightPages->hide();
        m_ui.rightSplitter->hide();
    }
    m_ui.rightPaneAction->setChecked(visible);
}

void ViewController::leftpanel1Click()
{
    // The left tab is brought forward first, so the file list is on a visible page when it takes
    // the focus.
    m_ui.leftPages->setCurrentWidget(m_ui.leftPage);
    m_ui.leftFiles->setFocus(Qt::ShortcutFocusReason);
}

void ViewController::rightpanel1Click()
{
    // A hidden pane cannot take the focus; the key then does nothing.
    if (!shown(m_ui.rightPages))
        return;
    m_ui.rightPages->setCurrentWidget(m_ui.rightPage);
    m_ui.rightFiles->setFocus(Qt::ShortcutFocusReason);
}

void ViewController::Panel10Resize()
{
    // Fills the sunken panel inside its 1-pixel border: a 300×22 panel gives the line a geometry
    // of (1, 1, 298, 20).
    m_ui.consoleCommandLine->setGeometry(1, 1, m_ui.consolePanel->width() - 2, m_ui.consolePanel->height() - 2);
}

void ViewController::Context1Click()
{
    // Made on first use as a child of the toolbar's window. The QPointer goes back to null if that
    // window is destroyed, and the next call then makes a new one.
    if (!m_help)
        m_help = new HelpWindow(m_ui.toolbar->window());
    m_help->showContents();
}

bool ViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui.consolePanel && event->type() == QEvent::Resize)
        Panel10Resize();
    // Returning false lets the resize still reach the panel itself.
    return false;
}

} // namespace sonavex
