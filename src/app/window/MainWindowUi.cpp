/*
 * Builds the whole main window in code. setupUi stacks the top bevel, toolbar, favourites bar,
 * client area, position bar and status line in one column with no margins or spacing, on a central
 * widget. It then adds the timers, the menus and the keyboard order. As its last step it renames
 * every part through forEachPart. Local helpers make fixed-height panels, captioned tool buttons,
 * icon-only checkable mode buttons and timers. Each button gets a status tip, an accessible
 * description and a handler name instead of a connection to a command.
 */
#include "app/window/MainWindowUi.h"

#include "app/window/Named.h"

#include "BuildInfo.h"
#include "app/commands/CommandNames.h"
#include "app/window/StatusLine.h"
#include "app/window/ToolGlyphs.h"
#include "browse/DirectoryListBox.h"
#include "browse/DriveSet.h"
#include "browse/FileListBox.h"
#include "browse/FilterComboBox.h"
#include "controls/ComboBox98.h"
#include "controls/ComboBoxAccessible.h"
#include "controls/ExLabel.h"
#include "controls/FlashLabel.h"
#include "controls/FocusHighlight.h"
#include "controls/KeloBevel.h"
#include "controls/PositionBar.h"
#include "controls/ValueLabelAccessible.h"
#include "player/DeviceTypes.h"
#include "player/picture/GifAnimator.h"
#include "player/picture/ImageView.h"

#include <QActionGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace sonavex {
namespace {


// Only the height is fixed; the column layout sets the width, so a bar keeps its design height
// when the window is resized. For example, the toolbar gets 39 px: its 2 px top and bottom margins
// around the 34 px buttons leave 1 px spare.
QFrame *panel(QWidget *parent, int height)
{
    auto *frame = new QFrame(parent);
    frame->setFixedHeight(height);
    return frame;
}

// The status line reads the hint; the pop-up hint is not shown for buttons.
void setHint(QWidget *widget, const QString &hint)
{
    // No tool tip is set, so hovering adds nothing beyond the status line. Screen readers get the
    // same text as the description.
    widget->setStatusTip(hint);
    widget->setAccessibleDescription(hint);
}

QToolButton *toolButton(QWidget *parent, const QString &caption, const QString &hint, const char *handler,
                        ToolGlyph glyph)
{
    // Every captioned button is 37 by 34 px, with its caption in a 9 px condensed font under a 16
    // px icon. The handler name is stored with setHandlerName, and no signal is connected here.
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setFixedSize(37, 34);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIcon(toolGlyph(glyph));
    button->setIconSize(QSize(16, 16));
    button->setText(caption);
    QFont small = button->font();
    small.setPixelSize(9);
    small.setStretch(QFont::Condensed);
    button->setFont(small);
    // Clicked and reached by its key; a click leaves the focus in the list.
    button->setFocusPolicy(Qt::NoFocus);
    setHint(button, hint);
    setHandlerName(button, QLatin1String(handler));
    return button;
}

QToolButton *modeButton(QWidget *parent, const QString &hint, const char *handler, ToolGlyph glyph)
{
    // Icon-only, checkable and 25 by 20 px. The full hint, key included, still reaches the status
    // line and the accessible description through setHint.
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setCheckable(true);
    button->setFixedSize(25, 20);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIcon(toolGlyph(glyph));
    button->setIconSize(QSize(16, 16));
    // Not painted; it names the button for screen readers.
    button->setText(hint.left(hint.indexOf(QLatin1String(" ["))));
    button->setFocusPolicy(Qt::NoFocus);
    setHint(button, hint);
    setHandlerName(button, QLatin1String(handler));
    return button;
}

// Two buttons of which at most one is down.
void excludeEachOther(QToolButton *a, QToolButton *b)
{
    // Only a press acts. When a goes down, b is unchecked, and b's resulting toggled(false) is
    // ignored, so the pair cannot bounce back and forth. Both buttons may still be up at once.
    // Each lambda's context is the button it changes, so the connection ends when that button is
    // destroyed.
    QObject::connect(a, &QToolButton::toggled, b, [b](bool down) {
        if (down)
            b->setChecked(false);
    });
    QObject::connect(b, &QToolButton::toggled, a, [a](bool down) {
        if (down)
            a->setChecked(false);
    });
}

QTimer *timer(QObject *parent, bool singleShot)
{
    // Parented to the form, so each timer is deleted with the window. No interval is set here.
    auto *t = new QTimer(parent);
    t->setSingleShot(singleShot);
    return t;
}

} // namespace

void MainWindowUi::setupUi(QMainWindow *form)
{
    // A name set before the call is kept; only an unnamed form becomes "MusicForm".
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("MusicForm"));
    form->setWindowTitle(QLatin1String(buildinfo::ApplicationTitle));
    form->resize(598, 450);
    // Combo boxes here and in the dialogs are heard by what they are, with
    // their text as the value.
    installComboBoxAccessible();

    auto *body = named(new QWidget(form), "Body");
    auto *column = new QVBoxLayout(body);
    // With zero margins and spacing, the bars touch each other and the window edges.
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    topBevel = new TKeloBevel(body);
    topBevel->setFixedHeight(2);
    topBevel->setShape(TKeloBevel::bsTopLine);
    topBevel->setBevelStyle(TKeloBevel::bsRaised);
    column->addWidget(topBevel);

    setupFavouritesBar(body);
    column->addWidget(favoritesBar);
    setupClientArea(body);
    // Stretch 1 gives the client area all the height that the fixed-height bars leave.
    column->addWidget(clientArea, 1);
    setupPositionBar(body);
    column->addWidget(positionPanel);
    setupStatusLine(body);
    column->addWidget(statusPanel);
    setupToolbar(body);
    // The toolbar is built after the lower bars but inserted at index 1. The column therefore
    // reads top bevel, toolbar, favourites bar, client area, position bar, status line.
    column->insertWidget(1, toolbar);
    form->setCentralWidget(body);

    setupTimers(form);
    setupMainMenu(form);
    setupPopupMenus(form);
    // Runs after setupClientArea, because it chains and dereferences the client area's lists and
    // page controls.
    setupKeyboardOrder(form);
    // Runs last, so every part exists before it is renamed. The component names replace any name
    // given during setup. body keeps "Body" because it is not among forEachPart's parts.
    forEachPart([](QObject *part, const char *name) { part->setObjectName(QLatin1String(name)); });
}

void MainWindowUi::setupToolbar(QWidget *parent)
{
    // Lays out twelve captioned buttons, 3 px of space, a 6 px separator and five mode toggles.
    // The final stretch keeps them all packed to the left.
    toolbar = panel(parent, 39);
    auto *row = new QHBoxLayout(toolbar);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(0);

    playButton = toolButton(toolbar, "play", "Play [Enter]", "PlayBtnClick", ToolGlyph::Play);
    pauseButton = toolButton(toolbar, "pause", "Pause [Ctrl+P]", "PauseBtnClick", ToolGlyph::Pause);
    stopButton = toolButton(toolbar, "stop", "Stop [Ctrl+S]", "StopBtnClick", ToolGlyph::Stop);
    goToButton = toolButton(toolbar, "go to", "go to specified folder", "GoBtnClick",
                                ToolGlyph::GoTo);
    addFavoriteButton = toolButton(toolbar, "add", "Add current directory to favorites",
                                "AddBtnClick", ToolGlyph::Add);
    copyButton = toolButton(toolbar, "copy", "Copy file [F5]", "CopyBtnClick", ToolGlyph::Copy);
    moveButton = toolButton(toolbar, "move", "Move file [F6]", "MoveBtnClick", ToolGlyph::Move);
    makeFolderButton = toolButton(toolbar, "mk dir", "Make new folder [F7]", "NewBtnClick",
                                 ToolGlyph::MakeDir);
    deleteButton = toolButton(toolbar, "delete", "Delete file [F8]", "DelBtnClick",
                                 ToolGlyph::Delete);
    volumeButton = toolButton(toolbar, "volume", "Volume control [Ctrl+V]", "VolumeBtnClick",
                                ToolGlyph::Volume);
    findButton = toolButton(toolbar, "find", "Find files [Alt+F7]", "Findfiles1Click",
                                 ToolGlyph::Find);
    optionsButton = toolButton(toolbar, "options", "Options [F9]", "Options1Click",
                                ToolGlyph::Options);
    // toolButtons() repeats this order followed by the mode buttons, so the two lists must change
    // together.
    for (QToolButton *button : {playButton, pauseButton, stopButton, goToButton, addFavoriteButton,
                                copyButton, moveButton, makeFolderButton, deleteButton, volumeButton,
                                findButton, optionsButton})
        row->addWidget(button);

    modeSeparator = new TKeloBevel(toolbar);
    modeSeparator->setFixedSize(6, 33);
    modeSeparator->setShape(TKeloBevel::bsLeftLine);
    modeSeparator->setBevelStyle(TKeloBevel::bsRaised);
    row->addSpacing(3);
    row->addWidget(modeSeparator);

    continuousButton = modeButton(toolbar, "Continuous play [Ctrl+C]", "Continuous1Click",
                                 ToolGlyph::Continuous);
    repeatOneButton = modeButton(toolbar, "Repeat one item [Ctrl+L]", "Repeatoneitem1Click",
                            ToolGlyph::Repeat);
    introButton = modeButton(toolbar, "Introduction play [Ctrl+I]", "Introduction1Click",
                                 ToolGlyph::Intro);
    shuffleButton = modeButton(toolbar, "Shuffle [Ctrl+F]", "Shuffle1Click", ToolGlyph::Shuffle);
    reverseButton = modeButton(toolbar, "Reverse order [Ctrl+E]", "Reverseorder1Click",
                                 ToolGlyph::Reverse);
    // Only continuous and repeat-one are linked; intro, shuffle and reverse toggle independently.
    excludeEachOther(continuousButton, repeatOneButton);
    for (QToolButton *button : {continuousButton, repeatOneButton, introButton, shuffleButton, reverseButton})
        row->addWidget(button);
    row->addStretch(1);
}

void MainWindowUi::setupFavouritesBar(QWidget *parent)
{
    favoritesBar = panel(parent, 36);
    auto *row = new QHBoxLayout(favoritesBar);
    row->setContentsMargins(6, 0, 4, 0);
    row->setSpacing(6);

    goLabel = new TExLabel(favoritesBar);
    goLabel->setText(QStringLiteral("&Go:"));
    goLabel->setStatusTip(QStringLiteral("your favorite folders with media files"));
    // The tool tip copies the status tip, so hovering and the status line show the same text.
    goLabel->setToolTip(goLabel->statusTip());
    setDoubleClickHandlerName(goLabel, QStringLiteral("Configurefavorites1Click"));

    favoritesBox = new TComboBox98(favoritesBar);
    favoritesBox->setEditable(true);
    favoritesBox->setFixedWidth(220);
    favoritesBox->setMaxVisibleItems(10);
    // With NoInsert, pressing Enter in the editable box does not append the typed path as a new
    // item.
    favoritesBox->setInsertPolicy(QComboBox::NoInsert);
    favoritesBox->setReaderName(QStringLiteral("Favorite folders"));
    // The label's status tip doubles as the box's description, so a screen reader hears what the
    // label explains.
    favoritesBox->setAccessibleDescription(goLabel->statusTip());
    goLabel->setFocusControl(favoritesBox);

    filterBox = new FilterComboBox(favoritesBar);
    filterBox->setFixedWidth(173);
    filterBox->setStatusTip(QStringLiteral("filter for select files [F4]"));
    filterBox->setToolTip(filterBox->statusTip());
    filterBox->setAccessibleName(QStringLiteral("Filter"));
    filterBox->setAccessibleDescription(filterBox->statusTip());

    deviceTypeBox = new QComboBox(favoritesBar);
    deviceTypeBox->addItems(deviceTypeEntries());
    deviceTypeBox->setAccessibleName(QStringLiteral("Device type"));
    // The visible row count equals the entry count, so the drop-down lists every device type
    // without scrolling. deviceTypeEntries() is called a second time to get that count.
    deviceTypeBox->setMaxVisibleItems(int(deviceTypeEntries().size()));

    selectedFileField = new QLineEdit(favoritesBar);
    selectedFileField->setReadOnly(true);
    selectedFileField->setStatusTip(QStringLiteral("selected file or filter"));
    selectedFileField->setAccessibleName(QStringLiteral("Selected file"));
    // A hidden widget takes no room in the row until it is shown.
    selectedFileField->hide();

    row->addWidget(goLabel);
    row->addWidget(favoritesBox);
    row->addWidget(filterBox);
    row->addWidget(deviceTypeBox);
    row->addWidget(selectedFileField);
    row->addStretch(1);
}

void MainWindowUi::setupPositionBar(QWidget *parent)
{
    positionPanel = panel(parent, 26);
    auto *row = new QHBoxLayout(positionPanel);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(8);

    positionBar = new PositionBar(positionPanel);
    // Stored in a QScrollBar field. The bar is kept out of keyboard focus and fixed at 285 px
    // wide.
    positionBar->setFixedWidth(285);
    positionBar->setFocusPolicy(Qt::NoFocus);
    positionBar->setAccessibleName(QStringLiteral("Position"));

    timeBevel = new TKeloBevel(positionPanel);
    timeBevel->setFixedSize(149, 18);
    timeBevel->setShape(TKeloBevel::bsFrame);
    timeBevel->setBevelStyle(TKeloBevel::bsRaised);
    timeBevel->setColor1(QColor(192, 192, 192));
    timeBevel->setColor2(QColor(64, 64, 64));
    // Heard as "Time" with the time as its value.
    installValueLabelAccessible(TFlashLabel::staticMetaObject.className());
    // Placed by geometry inside timeBevel rather than by a layout: 4 + 141 + 4 = 149 and 1 + 16 +
    // 1 = 18, which fill the bevel's fixed 149 by 18 frame.
    timeDisplay = new TFlashLabel(timeBevel);
    timeDisplay->setAccessibleName(QStringLiteral("Time"));
    timeDisplay->setGeometry(4, 1, 141, 16);
    timeDisplay->setTextFormat(Qt::PlainText);
    timeDisplay->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont bold = timeDisplay->font();
    bold.setBold(true);
    bold.setPixelSize(13);
    timeDisplay->setFont(bold);
    timeDisplay->setText(QStringLiteral("00:00"));
    // Shown 2 s and hidden 0.5 s while blinking (paused play).
    timeDisplay->setCanBlink(false);
    timeDisplay->setStyle3D(TFlashLabel::fsNone);
    timeDisplay->setHideColor(timeDisplay->palette().color(QPalette::Button));
    timeDisplay->setShowColor(Qt::black);
    timeDisplay->setStyleColor(Qt::white);
    timeDisplay->setStyle2Color(QColor(128, 128, 128));
    timeDisplay->setShowTime(2000);
    timeDisplay->setHideTime(500);
    timeDisplay->setShowAccelChar(false);
    timeDisplay->setTransparent(true);
    setDoubleClickHandlerName(timeDisplay, QStringLiteral("Label3DblClick"));

    row->addWidget(positionBar);
    row->addWidget(timeBevel);
    row->addStretch(1);
}

void MainWindowUi::setupStatusLine(QWidget *parent)
{
    // An 18 px strip that the status bar fills edge to edge.
    statusPanel = panel(parent, 18);
    auto *fill = new QHBoxLayout(statusPanel);
    fill->setContentsMargins(0, 0, 0, 0);
    statusLine = new StatusLine(statusPanel);
    statusLine->setSimpleText(WelcomeStatusText);
    fill->addWidget(statusLine);
}

// All but positionTimer are one-shot. The player sets the intervals that come
// from the settings; the automatic start always waits one second.
void MainWindowUi::setupTimers(QMainWindow *form)
{
    positionTimer = timer(form, false);
    openDelayTimer = timer(form, true);
    introTimer = timer(form, true);
    skipBadTimer = timer(form, true);
    slideTimer = timer(form, true);
    autoStartTimer = timer(form, true);
    autoStartTimer->setInterval(1000);
}

// Tab walks the panes as they read, left to right, then the favourites bar;
// what a hidden page or bar holds is passed over. Tool buttons and tab
// strips are left to the mouse and their keys, as in other file managers.
void MainWindowUi::setupKeyboardOrder(QMainWindow *form)
{
    // Each setTabOrder call links one neighbouring pair, so ten widgets take nine calls,
    // order[0]→order[1] through order[8]→order[9].
    const QList<QWidget *> order{leftFolders, leftFiles, historyList, consoleCommandLine, rightFolders,
                                 rightFiles,  fileList,  favoritesBox, filterBox,      deviceTypeBox};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
    for (QWidget *strip : {static_cast<QWidget *>(leftDrives), static_cast<QWidget *>(rightDrives),
                           static_cast<QWidget *>(leftPages->tabBar()), static_cast<QWidget *>(rightPages->tabBar())}) {
        // ClickFocus keeps drive sets and tab bars out of the Tab chain but still lets a click
        // focus them.
        strip->setFocusPolicy(Qt::ClickFocus);
        // Its scroll arrows too.
        for (QToolButton *arrow : strip->findChildren<QToolButton *>())
            arrow->setFocusPolicy(Qt::NoFocus);
    }

    // Parented to the form. It watches six lists, which are the Tab chain's lists without the
    // console line and the favourites-bar boxes.
    auto *highlight = new FocusHighlight(form);
    for (QWidget *list : {static_cast<QWidget *>(leftFolders), static_cast<QWidget *>(leftFiles),
                          static_cast<QWidget *>(rightFolders), static_cast<QWidget *>(rightFiles),
                          static_cast<QWidget *>(historyList), static_cast<QWidget *>(fileList)})
        highlight->watch(list);
}

QList<QToolButton *> MainWindowUi::toolButtons() const
{
    // Matches setupToolbar's layout order: the 12 captioned buttons, then the 5 mode buttons.
    return {playButton, pauseButton, stopButton, goToButton, addFavoriteButton, copyButton,
            moveButton, makeFolderButton, deleteButton, volumeButton, findButton, optionsButton,
            continuousButton, repeatOneButton, introButton, shuffleButton, reverseButton};
}

QList<QMenu *> MainWindowUi::popupMenus() const
{
    return {leftFilesMenu, leftFoldersMenu, barsMenu, rightFilesMenu, rightFoldersMenu};
}

} // namespace sonavex
