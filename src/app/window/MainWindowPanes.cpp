// The client area of the main window: the two page controls with the
// folder panes, history, console, picture view and CD page.
#include "app/window/MainWindowUi.h"

#include "app/commands/CommandNames.h"
#include "app/window/Named.h"
#include "browse/DirectoryListBox.h"
#include "browse/DriveSet.h"
#include "browse/FileListBox.h"
#include "controls/ComboBox98.h"
#include "player/picture/GifAnimator.h"
#include "player/picture/ImageView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QSplitterHandle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace sonavex {
namespace {

QVBoxLayout *fillLayout(QWidget *widget)
{
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

// A splitter whose first pane keeps its width when the window is resized.
QSplitter *paneSplitter(QWidget *parent, const char *name, int handleWidth)
{
    auto *splitter = named(new QSplitter(Qt::Horizontal, parent), name);
    splitter->setHandleWidth(handleWidth);
    splitter->setChildrenCollapsible(false);
    return splitter;
}

void finishSplitter(QSplitter *splitter, int firstWidth)
{
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({firstWidth, 1000});
    splitter->handle(1)->setStatusTip(QStringLiteral("Drag to resize"));
}

QWidget *tab(QTabWidget *pages, const char *name, const QString &caption)
{
    auto *sheet = named(new QWidget(pages), name);
    pages->addTab(sheet, caption);
    return sheet;
}

// A folder pane filling its tab: folder list and file list side by side
// above the drive strip. `number` ends the component names.
QSplitter *buildPane(QWidget *sheet, const char *splitterName, int number, int folderWidth,
                     const QString &doubleClickHandler, Pane &pane)
{
    auto *column = fillLayout(sheet);
    auto *splitter = paneSplitter(sheet, splitterName, 3);
    pane.folders = new DirectoryListBox(splitter);
    pane.folders->setObjectName(QStringLiteral("DirectoryListBox%1").arg(number));
    pane.files = new FileListBox(splitter);
    pane.files->setObjectName(QStringLiteral("FileListBox%1").arg(number));
    splitter->addWidget(pane.folders);
    splitter->addWidget(pane.files);
    setDoubleClickHandlerName(pane.files, doubleClickHandler);
    finishSplitter(splitter, folderWidth);
    pane.drives = new TDriveSet(sheet);
    pane.drives->setObjectName(QStringLiteral("Drives%1").arg(number));
    pane.drives->setFixedHeight(18);
    column->addWidget(splitter, 1);
    column->addWidget(pane.drives);
    return splitter;
}

} // namespace

Pane MainWindowUi::leftPane() const
{
    return {.drives = Drives1, .folders = DirectoryListBox1, .files = FileListBox1};
}

Pane MainWindowUi::rightPane() const
{
    return {.drives = Drives2, .folders = DirectoryListBox2, .files = FileListBox2};
}

void MainWindowUi::setupClientArea(QWidget *parent)
{
    Panel4 = named(new QFrame(parent), "Panel4");
    Panel4->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel4->setLineWidth(1);
    auto *fill = fillLayout(Panel4);
    fill->setContentsMargins(1, 1, 1, 1);

    Splitter3 = paneSplitter(Panel4, "Splitter3", 5);
    Page1 = named(new QTabWidget(Splitter3), "Page1");
    Page2 = named(new QTabWidget(Splitter3), "Page2");
    Page1->setMinimumWidth(50);
    Page2->setMinimumWidth(50);
    Splitter3->addWidget(Page1);
    Splitter3->addWidget(Page2);
    // Page2 keeps its width; Page1 takes the rest.
    Splitter3->setStretchFactor(0, 1);
    Splitter3->setStretchFactor(1, 0);
    Splitter3->setSizes({1000, 287});
    Splitter3->handle(1)->setStatusTip(QStringLiteral("Drag to resize"));
    fill->addWidget(Splitter3);

    setupLeftPages();
    setupRightPages();
}

void MainWindowUi::setupLeftPages()
{
    TabSheet2 = tab(Page1, "TabSheet2", QStringLiteral("Left"));
    Pane left;
    Splitter2 = buildPane(TabSheet2, "Splitter2", 1, 133, QStringLiteral("PlayBtnClick"), left);
    Drives1 = left.drives;
    DirectoryListBox1 = left.folders;
    FileListBox1 = left.files;

    TabSheet5 = tab(Page1, "TabSheet5", QStringLiteral("History"));
    HistoryList = named(new QListWidget(TabSheet5), "HistoryList");
    fillLayout(TabSheet5)->addWidget(HistoryList);

    TabSheet6 = tab(Page1, "TabSheet6", QStringLiteral("MMConsole"));
    auto *console = fillLayout(TabSheet6);
    Memo1 = named(new QPlainTextEdit(TabSheet6), "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setFocusPolicy(Qt::ClickFocus);
    QPalette grey = Memo1->palette();
    grey.setColor(QPalette::Base, QColor(160, 160, 160));
    Memo1->setPalette(grey);
    Panel10 = named(new QFrame(TabSheet6), "Panel10");
    Panel10->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel10->setFixedHeight(22);
    // Placed by Panel10Resize, not by a layout.
    Edit2 = named(new TComboBox98(Panel10), "Edit2");
    Edit2->setEditable(true);
    Edit2->setInsertPolicy(QComboBox::NoInsert);
    Edit2->setAccessibleName(QStringLiteral("Command"));
    console->addWidget(Memo1, 1);
    console->addWidget(Panel10);
}

void MainWindowUi::setupRightPages()
{
    TabSheet1 = tab(Page2, "TabSheet1", QStringLiteral("Right"));
    Pane right;
    Splitter1 = buildPane(TabSheet1, "Splitter1", 2, 138, QStringLiteral("Run1Click"), right);
    Drives2 = right.drives;
    DirectoryListBox2 = right.folders;
    FileListBox2 = right.files;

    TabSheet8 = tab(Page2, "TabSheet8", QStringLiteral("File list"));
    ListBox2 = named(new QListWidget(TabSheet8), "ListBox2");
    fillLayout(TabSheet8)->addWidget(ListBox2);

    TabSheet3 = tab(Page2, "TabSheet3", QStringLiteral("Video frame"));
    Panel7 = named(new QLabel(QStringLiteral("- view -"), TabSheet3), "Panel7");
    Panel7->setAlignment(Qt::AlignCenter);
    // Both fill the panel; at most one of them is shown.
    Image1 = new TImage(Panel7);
    RxGIFAnimator1 = new TRxGIFAnimator(Panel7);
    RxGIFAnimator1->hide();
    auto *view = fillLayout(Panel7);
    view->addWidget(Image1);
    view->addWidget(RxGIFAnimator1);
    fillLayout(TabSheet3)->addWidget(Panel7);

    TabSheet4 = tab(Page2, "TabSheet4", QStringLiteral("CD Audio"));
    ListBox3 = named(new QListWidget(TabSheet4), "ListBox3");
    ListBox3->addItems({QStringLiteral("Audio CD"), QStringLiteral("  1. Track 1  <03:12>"),
                        QStringLiteral("  2. Track 2  <04:05>"), QStringLiteral("  3. Track 3  <02:58>"),
                        QString(), QStringLiteral("Total play time: 10:15")});
    ListBox3->setEnabled(false);
    QPalette face = ListBox3->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    ListBox3->setPalette(face);
    fillLayout(TabSheet4)->addWidget(ListBox3);
}

} // namespace sonavex
