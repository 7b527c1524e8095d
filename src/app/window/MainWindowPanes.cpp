// The client area of the main window: the two page controls with the
// folder panes, history, console, picture view and CD page.
#include "app/window/MainWindowUi.h"

#include "app/commands/CommandNames.h"
#include "app/window/Named.h"
#include "browse/DirectoryListBox.h"
#include "browse/DriveSet.h"
#include "browse/FileListBox.h"
#include "browse/TagCache.h"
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

// No margins and no spacing, so the widgets added fill the whole widget.
QVBoxLayout *fillLayout(QWidget *widget)
{
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

// A splitter whose first pane keeps its width when the window is resized.
QSplitter *paneSplitter(QWidget *parent, int handleWidth)
{
    // The stretch factors that keep the first pane's width are set later, in finishSplitter.
    auto *splitter = new QSplitter(Qt::Horizontal, parent);
    splitter->setHandleWidth(handleWidth);
    // Neither pane can be dragged down to zero width.
    splitter->setChildrenCollapsible(false);
    return splitter;
}

void finishSplitter(QSplitter *splitter, int firstWidth)
{
    // Stretch 0 on the first pane and 1 on the second sends all extra width to the second pane.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    // Qt shares any space beyond or short of the splitter's width out by the sizes' relative
    // weight, so the first pane starts near firstWidth only when the splitter is much wider than
    // it.
    splitter->setSizes({firstWidth, 1000});
    // Handle 1 is the one between the two panes; its tip shows in the status line while the mouse
    // is over it.
    splitter->handle(1)->setStatusTip(QStringLiteral("Drag to resize"));
}

QWidget *tab(QTabWidget *pages, const QString &caption)
{
    // The sheet is made as a child of the page control and then added as a new tab.
    auto *sheet = new QWidget(pages);
    pages->addTab(sheet, caption);
    return sheet;
}

// A folder pane filling its tab: folder list and file list side by side
// above the drive strip.
// `side` ("Left", "Right") starts the names screen readers give its parts.
QSplitter *buildPane(QWidget *sheet, const QString &side, int folderWidth, const QString &doubleClickHandler,
                     Pane &pane)
{
    auto *column = fillLayout(sheet);
    auto *splitter = paneSplitter(sheet, 3);
    // Both lists start as children of the splitter and then take its two slots in order: folders
    // first, then files.
    pane.folders = new DirectoryListBox(splitter);
    pane.files = new FileListBox(splitter);
    splitter->addWidget(pane.folders);
    splitter->addWidget(pane.files);
    // The double-click handler differs by side: PlayBtnClick for the left file list and Run1Click
    // for the right.
    setDoubleClickHandlerName(pane.files, doubleClickHandler);
    finishSplitter(splitter, folderWidth);
    pane.drives = new TDriveSet(sheet);
    // The drive strip keeps a fixed 18-pixel height.
    pane.drives->setFixedHeight(18);
    pane.folders->setAccessibleName(side + QStringLiteral(" folders"));
    pane.files->setAccessibleName(side + QStringLiteral(" files"));
    pane.drives->setAccessibleName(side + QStringLiteral(" drives"));
    // Stretch 1 gives all spare height to the splitter, while the drive strip stays at 18 pixels.
    column->addWidget(splitter, 1);
    column->addWidget(pane.drives);
    return splitter;
}

} // namespace

Pane MainWindowUi::leftPane() const
{
    // Returns the left pane's three widget pointers grouped in one Pane.
    return {.drives = leftDrives, .folders = leftFolders, .files = leftFiles};
}

Pane MainWindowUi::rightPane() const
{
    return {.drives = rightDrives, .folders = rightFolders, .files = rightFiles};
}

void MainWindowUi::setupClientArea(QWidget *parent)
{
    clientArea = new QFrame(parent);
    // A sunken panel frame; the 1-pixel layout margins below keep the children off its border.
    clientArea->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    clientArea->setLineWidth(1);
    auto *fill = fillLayout(clientArea);
    fill->setContentsMargins(1, 1, 1, 1);

    // A 5-pixel handle between the two page controls, wider than the 3 pixels inside each pane.
    pageSplitter = paneSplitter(clientArea, 5);
    leftPages = new QTabWidget(pageSplitter);
    rightPages = new QTabWidget(pageSplitter);
    // Neither page control can be made narrower than 50 pixels.
    leftPages->setMinimumWidth(50);
    rightPages->setMinimumWidth(50);
    leftPages->setAccessibleName(QStringLiteral("Left pages"));
    rightPages->setAccessibleName(QStringLiteral("Right pages"));
    pageSplitter->addWidget(leftPages);
    pageSplitter->addWidget(rightPages);
    // rightPages keeps its width; leftPages takes the rest.
    pageSplitter->setStretchFactor(0, 1);
    pageSplitter->setStretchFactor(1, 0);
    // The right page control starts near 287 pixels, and the left gets the weight of 1000.
    pageSplitter->setSizes({1000, 287});
    pageSplitter->handle(1)->setStatusTip(QStringLiteral("Drag to resize"));
    fill->addWidget(pageSplitter);

    // The pages can be filled only now, after both page controls exist.
    setupLeftPages();
    setupRightPages();
}

void MainWindowUi::setupLeftPages()
{
    leftPage = tab(leftPages, QStringLiteral("Left"));
    Pane left;
    // The left folder list starts near 133 pixels wide.
    leftSplitter = buildPane(leftPage, QStringLiteral("Left"), 133, QStringLiteral("PlayBtnClick"), left);
    leftDrives = left.drives;
    leftFolders = left.folders;
    leftFiles = left.files;
    // The left list shows the tags of its files in hints and details.
    leftFiles->setTagCache(new TagCache(leftFiles));

    historyPage = tab(leftPages, QStringLiteral("History"));
    historyList = new QListWidget(historyPage);
    historyList->setAccessibleName(QStringLiteral("History"));
    fillLayout(historyPage)->addWidget(historyList);

    consolePage = tab(leftPages, QStringLiteral("MMConsole"));
    auto *console = fillLayout(consolePage);
    consoleOutput = new QPlainTextEdit(consolePage);
    consoleOutput->setReadOnly(true);
    consoleOutput->setAccessibleName(QStringLiteral("Console output"));
    consoleOutput->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The output takes focus only on a click, not by the Tab key.
    consoleOutput->setFocusPolicy(Qt::ClickFocus);
    QPalette grey = consoleOutput->palette();
    // The output area's base colour is a mid grey.
    grey.setColor(QPalette::Base, QColor(160, 160, 160));
    consoleOutput->setPalette(grey);
    consolePanel = new QFrame(consolePage);
    consolePanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    consolePanel->setFixedHeight(22);
    // Placed by Panel10Resize, not by a layout.
    consoleCommandLine = new TComboBox98(consolePanel);
    consoleCommandLine->setEditable(true);
    // NoInsert keeps typed commands out of the combo box's list.
    consoleCommandLine->setInsertPolicy(QComboBox::NoInsert);
    consoleCommandLine->setReaderName(QStringLiteral("Command"));
    console->addWidget(consoleOutput, 1);
    console->addWidget(consolePanel);
}

void MainWindowUi::setupRightPages()
{
    rightPage = tab(rightPages, QStringLiteral("Right"));
    Pane right;
    // The right folder list starts near 138 pixels wide.
    rightSplitter = buildPane(rightPage, QStringLiteral("Right"), 138, QStringLiteral("Run1Click"), right);
    rightDrives = right.drives;
    rightFolders = right.folders;
    rightFiles = right.files;

    fileListPage = tab(rightPages, QStringLiteral("File list"));
    fileList = new QListWidget(fileListPage);
    fileList->setAccessibleName(QStringLiteral("File list"));
    fillLayout(fileListPage)->addWidget(fileList);

    videoPage = tab(rightPages, QStringLiteral("Video frame"));
    viewPanel = new QLabel(QStringLiteral("- view -"), videoPage);
    viewPanel->setAlignment(Qt::AlignCenter);
    // Both fill the panel; at most one of them is shown.
    pictureImage = new TImage(viewPanel);
    gifAnimator = new TRxGIFAnimator(viewPanel);
    // The GIF animator starts hidden, which leaves the still image as the one shown.
    gifAnimator->hide();
    auto *view = fillLayout(viewPanel);
    view->addWidget(pictureImage);
    view->addWidget(gifAnimator);
    fillLayout(videoPage)->addWidget(viewPanel);

    cdPage = tab(rightPages, QStringLiteral("CD Audio"));
    discList = new QListWidget(cdPage);
    discList->setAccessibleName(QStringLiteral("CD tracks"));
    // The track list is fixed at build time.
    discList->addItems({QStringLiteral("Audio CD"), QStringLiteral("  1. Track 1  <03:12>"),
                        QStringLiteral("  2. Track 2  <04:05>"), QStringLiteral("  3. Track 3  <02:58>"),
                        QString(), QStringLiteral("Total play time: 10:15")});
    // The list is disabled, and its base takes the button colour so it looks like a panel face.
    discList->setEnabled(false);
    QPalette face = discList->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    discList->setPalette(face);
    fillLayout(cdPage)->addWidget(discList);
}

} // namespace sonavex
