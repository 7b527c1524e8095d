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

bool shown(const QWidget *widget)
{
    return !widget->isHidden();
}

// The bars are stacked by a box layout: "placing" a bar is moving it to the
// slot right below another one.
void placeBelow(QWidget *bar, QWidget *above)
{
    auto *column = qobject_cast<QBoxLayout *>(bar->parentWidget()->layout());
    if (!column)
        return;
    column->removeWidget(bar);
    column->insertWidget(column->indexOf(above) + 1, bar);
}

} // namespace

ViewController::ViewController(MainWindowUi &ui, QObject *parent) : QObject(parent), m_ui(ui)
{
    m_ui.Panel10->installEventFilter(this);
}

void ViewController::bind(CommandTable &commands)
{
    commands.bind(QStringLiteral("View1Click"), [this] { View1Click(); });
    commands.bind(QStringLiteral("PopupMenu4Popup"), [this] { PopupMenu4Popup(); });
    commands.bind(QStringLiteral("Toolbar1Click"), [this] { Toolbar1Click(); });
    commands.bind(QStringLiteral("Favourites1Click"), [this] { Favourites1Click(); });
    commands.bind(QStringLiteral("Pagetwo1Click"), [this] { Pagetwo1Click(); });
    commands.bind(QStringLiteral("mScrollbar1Click"), [this] { mScrollbar1Click(); });
    commands.bind(QStringLiteral("leftpanel1Click"), [this] { leftpanel1Click(); });
    commands.bind(QStringLiteral("rightpanel1Click"), [this] { rightpanel1Click(); });
    commands.bind(QStringLiteral("Context1Click"), [this] { Context1Click(); });
}

void ViewController::View1Click()
{
    m_ui.Toolbar1->setChecked(shown(m_ui.Panel1));
    m_ui.Favourites1->setChecked(shown(m_ui.Panel2));
    m_ui.PageTwo1->setChecked(shown(m_ui.Page2));
    m_ui.mScrollbar1->setChecked(shown(m_ui.Panel3));
}

void ViewController::PopupMenu4Popup()
{
    m_ui.Toolbar2->setChecked(shown(m_ui.Panel1));
    m_ui.Favourites2->setChecked(shown(m_ui.Panel2));
    m_ui.Scrollbar2->setChecked(shown(m_ui.Panel3));
}

void ViewController::Toolbar1Click()
{
    const bool visible = !shown(m_ui.Panel1);
    m_ui.Toolbar1->setChecked(visible);
    m_ui.Toolbar2->setChecked(visible);
    // Always on top, above the favourites bar.
    placeBelow(m_ui.Panel1, m_ui.KeloBevel3);
    m_ui.Panel1->setVisible(visible);
}

void ViewController::Favourites1Click()
{
    const bool visible = !shown(m_ui.Panel2);
    m_ui.Favourites1->setChecked(visible);
    m_ui.Favourites2->setChecked(visible);
    placeBelow(m_ui.Panel2, shown(m_ui.Panel1) ? static_cast<QWidget *>(m_ui.Panel1)
                                               : static_cast<QWidget *>(m_ui.KeloBevel3));
    m_ui.Panel2->setVisible(visible);
}

void ViewController::mScrollbar1Click()
{
    const bool visible = !shown(m_ui.Panel3);
    m_ui.mScrollbar1->setChecked(visible);
    m_ui.Scrollbar2->setChecked(visible);
    m_ui.Panel3->setVisible(visible);
}

void ViewController::Pagetwo1Click()
{
    const bool visible = !shown(m_ui.Page2);
    if (visible) {
        m_ui.Splitter1->show();
        m_ui.Page2->show();
    } else {
        m_ui.Page2->hide();
        m_ui.Splitter1->hide();
    }
    m_ui.PageTwo1->setChecked(visible);
}

void ViewController::leftpanel1Click()
{
    m_ui.Page1->setCurrentWidget(m_ui.TabSheet2);
    m_ui.FileListBox1->setFocus(Qt::ShortcutFocusReason);
}

void ViewController::rightpanel1Click()
{
    // A hidden pane cannot take the focus; the key then does nothing.
    if (!shown(m_ui.Page2))
        return;
    m_ui.Page2->setCurrentWidget(m_ui.TabSheet1);
    m_ui.FileListBox2->setFocus(Qt::ShortcutFocusReason);
}

void ViewController::Panel10Resize()
{
    m_ui.Edit2->setGeometry(1, 1, m_ui.Panel10->width() - 2, m_ui.Panel10->height() - 2);
}

void ViewController::Context1Click()
{
    if (!m_help)
        m_help = new HelpWindow(m_ui.Panel1->window());
    m_help->showContents();
}

bool ViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui.Panel10 && event->type() == QEvent::Resize)
        Panel10Resize();
    return false;
}

} // namespace sonavex
