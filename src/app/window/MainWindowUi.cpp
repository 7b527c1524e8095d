#include "app/window/MainWindowUi.h"

#include "app/window/Named.h"

#include "BuildInfo.h"
#include "app/commands/CommandNames.h"
#include "app/window/StatusLine.h"
#include "app/window/ToolGlyphs.h"
#include "browse/FilterComboBox.h"
#include "controls/ComboBox98.h"
#include "controls/ExLabel.h"
#include "controls/FlashLabel.h"
#include "controls/KeloBevel.h"
#include "player/DeviceTypes.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace sonavex {
namespace {


QFrame *panel(QWidget *parent, const char *name, int height)
{
    auto *frame = named(new QFrame(parent), name);
    frame->setFixedHeight(height);
    return frame;
}

// The status line reads the hint; the pop-up hint is not shown for buttons.
void setHint(QWidget *widget, const QString &hint)
{
    widget->setStatusTip(hint);
    widget->setAccessibleDescription(hint);
}

QToolButton *toolButton(QWidget *parent, const char *name, const QString &caption, const QString &hint,
                        const char *handler, ToolGlyph glyph)
{
    auto *button = named(new QToolButton(parent), name);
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
    // Not in the way of the mouse, but reachable with Tab.
    button->setFocusPolicy(Qt::TabFocus);
    setHint(button, hint);
    setHandlerName(button, QLatin1String(handler));
    return button;
}

QToolButton *modeButton(QWidget *parent, const char *name, const QString &hint, const char *handler,
                        ToolGlyph glyph)
{
    auto *button = named(new QToolButton(parent), name);
    button->setAutoRaise(true);
    button->setCheckable(true);
    button->setFixedSize(25, 20);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIcon(toolGlyph(glyph));
    button->setIconSize(QSize(16, 16));
    // Not painted; it names the button for screen readers.
    button->setText(hint.left(hint.indexOf(QLatin1String(" ["))));
    button->setFocusPolicy(Qt::TabFocus);
    setHint(button, hint);
    setHandlerName(button, QLatin1String(handler));
    return button;
}

// Two buttons of which at most one is down.
void excludeEachOther(QToolButton *a, QToolButton *b)
{
    QObject::connect(a, &QToolButton::toggled, b, [b](bool down) {
        if (down)
            b->setChecked(false);
    });
    QObject::connect(b, &QToolButton::toggled, a, [a](bool down) {
        if (down)
            a->setChecked(false);
    });
}

QTimer *timer(QObject *parent, const char *name, bool singleShot)
{
    auto *t = named(new QTimer(parent), name);
    t->setSingleShot(singleShot);
    return t;
}

} // namespace

void MainWindowUi::setupUi(QMainWindow *form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("MusicForm"));
    form->setWindowTitle(QLatin1String(buildinfo::ApplicationTitle));
    form->resize(598, 450);

    auto *body = named(new QWidget(form), "Body");
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    KeloBevel3 = named(new TKeloBevel(body), "KeloBevel3");
    KeloBevel3->setFixedHeight(2);
    KeloBevel3->setShape(TKeloBevel::bsTopLine);
    KeloBevel3->setBevelStyle(TKeloBevel::bsRaised);
    column->addWidget(KeloBevel3);

    setupFavouritesBar(body);
    column->addWidget(Panel2);
    setupClientArea(body);
    column->addWidget(Panel4, 1);
    setupPositionBar(body);
    column->addWidget(Panel3);
    setupStatusLine(body);
    column->addWidget(Panel5);
    // Made last so that its buttons come last in the Tab order and the
    // window does not open with a button focused.
    setupToolbar(body);
    column->insertWidget(1, Panel1);
    form->setCentralWidget(body);

    setupTimers(form);
    setupMainMenu(form);
    setupPopupMenus(form);
}

void MainWindowUi::setupToolbar(QWidget *parent)
{
    Panel1 = panel(parent, "Panel1", 39);
    auto *row = new QHBoxLayout(Panel1);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(0);

    RxSpeedButton1 = toolButton(Panel1, "RxSpeedButton1", "play", "Play [Enter]", "PlayBtnClick", ToolGlyph::Play);
    RxSpeedButton2 = toolButton(Panel1, "RxSpeedButton2", "pause", "Pause [Ctrl+P]", "PauseBtnClick", ToolGlyph::Pause);
    RxSpeedButton3 = toolButton(Panel1, "RxSpeedButton3", "stop", "Stop [Ctrl+S]", "StopBtnClick", ToolGlyph::Stop);
    RxSpeedButton4 = toolButton(Panel1, "RxSpeedButton4", "go to", "go to specified folder", "GoBtnClick",
                                ToolGlyph::GoTo);
    RxSpeedButton5 = toolButton(Panel1, "RxSpeedButton5", "add", "Add current directory to favorites",
                                "AddBtnClick", ToolGlyph::Add);
    RxSpeedButton8 = toolButton(Panel1, "RxSpeedButton8", "copy", "Copy file [F5]", "CopyBtnClick", ToolGlyph::Copy);
    RxSpeedButton9 = toolButton(Panel1, "RxSpeedButton9", "move", "Move file [F6]", "MoveBtnClick", ToolGlyph::Move);
    RxSpeedButton10 = toolButton(Panel1, "RxSpeedButton10", "mk dir", "Make new folder [F7]", "NewBtnClick",
                                 ToolGlyph::MakeDir);
    RxSpeedButton11 = toolButton(Panel1, "RxSpeedButton11", "delete", "Delete file [F8]", "DelBtnClick",
                                 ToolGlyph::Delete);
    RxSpeedButton6 = toolButton(Panel1, "RxSpeedButton6", "volume", "Volume control [Ctrl+V]", "VolumeBtnClick",
                                ToolGlyph::Volume);
    RxSpeedButton16 = toolButton(Panel1, "RxSpeedButton16", "find", "Find files [Alt+F7]", "Findfiles1Click",
                                 ToolGlyph::Find);
    RxSpeedButton7 = toolButton(Panel1, "RxSpeedButton7", "options", "Options [F9]", "Options1Click",
                                ToolGlyph::Options);
    for (QToolButton *button : {RxSpeedButton1, RxSpeedButton2, RxSpeedButton3, RxSpeedButton4, RxSpeedButton5,
                                RxSpeedButton8, RxSpeedButton9, RxSpeedButton10, RxSpeedButton11, RxSpeedButton6,
                                RxSpeedButton16, RxSpeedButton7})
        row->addWidget(button);

    KeloBevel1 = named(new TKeloBevel(Panel1), "KeloBevel1");
    KeloBevel1->setFixedSize(6, 33);
    KeloBevel1->setShape(TKeloBevel::bsLeftLine);
    KeloBevel1->setBevelStyle(TKeloBevel::bsRaised);
    row->addSpacing(3);
    row->addWidget(KeloBevel1);

    RxSpeedButton12 = modeButton(Panel1, "RxSpeedButton12", "Continuous play [Ctrl+C]", "Continuous1Click",
                                 ToolGlyph::Continuous);
    AutoRepeat = modeButton(Panel1, "AutoRepeat", "Repeat one item [Ctrl+L]", "Repeatoneitem1Click",
                            ToolGlyph::Repeat);
    RxSpeedButton13 = modeButton(Panel1, "RxSpeedButton13", "Introduction play [Ctrl+I]", "Introduction1Click",
                                 ToolGlyph::Intro);
    RxSpeedButton14 = modeButton(Panel1, "RxSpeedButton14", "Shuffle [Ctrl+F]", "Shuffle1Click", ToolGlyph::Shuffle);
    RxSpeedButton15 = modeButton(Panel1, "RxSpeedButton15", "Reverse order [Ctrl+E]", "Reverseorder1Click",
                                 ToolGlyph::Reverse);
    excludeEachOther(RxSpeedButton12, AutoRepeat);
    for (QToolButton *button : {RxSpeedButton12, AutoRepeat, RxSpeedButton13, RxSpeedButton14, RxSpeedButton15})
        row->addWidget(button);
    row->addStretch(1);
}

void MainWindowUi::setupFavouritesBar(QWidget *parent)
{
    Panel2 = panel(parent, "Panel2", 36);
    auto *row = new QHBoxLayout(Panel2);
    row->setContentsMargins(6, 0, 4, 0);
    row->setSpacing(6);

    ExLabel2 = named(new TExLabel(Panel2), "ExLabel2");
    ExLabel2->setText(QStringLiteral("&Go:"));
    ExLabel2->setStatusTip(QStringLiteral("your favorite folders with media files"));
    ExLabel2->setToolTip(ExLabel2->statusTip());
    setDoubleClickHandlerName(ExLabel2, QStringLiteral("Configurefavorites1Click"));

    FavoritesBox = named(new TComboBox98(Panel2), "FavoritesBox");
    FavoritesBox->setEditable(true);
    FavoritesBox->setFixedWidth(220);
    FavoritesBox->setMaxVisibleItems(10);
    FavoritesBox->setInsertPolicy(QComboBox::NoInsert);
    ExLabel2->setFocusControl(FavoritesBox);

    FilterComboBox1 = named(new FilterComboBox(Panel2), "FilterComboBox1");
    FilterComboBox1->setFixedWidth(173);
    FilterComboBox1->setStatusTip(QStringLiteral("filter for select files [F4]"));
    FilterComboBox1->setToolTip(FilterComboBox1->statusTip());
    FilterComboBox1->setAccessibleDescription(FilterComboBox1->statusTip());

    ComboBox1 = named(new QComboBox(Panel2), "ComboBox1");
    ComboBox1->addItems(deviceTypeEntries());
    ComboBox1->setMaxVisibleItems(int(deviceTypeEntries().size()));

    Edit1 = named(new QLineEdit(Panel2), "Edit1");
    Edit1->setReadOnly(true);
    Edit1->setStatusTip(QStringLiteral("selected file or filter"));
    Edit1->hide();

    row->addWidget(ExLabel2);
    row->addWidget(FavoritesBox);
    row->addWidget(FilterComboBox1);
    row->addWidget(ComboBox1);
    row->addWidget(Edit1);
    row->addStretch(1);
}

void MainWindowUi::setupPositionBar(QWidget *parent)
{
    Panel3 = panel(parent, "Panel3", 26);
    auto *row = new QHBoxLayout(Panel3);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(8);

    ScrollBar1 = named(new QScrollBar(Qt::Horizontal, Panel3), "ScrollBar1");
    ScrollBar1->setFixedWidth(285);
    ScrollBar1->setFocusPolicy(Qt::NoFocus);
    ScrollBar1->setAccessibleName(QStringLiteral("Position"));

    KeloBevel2 = named(new TKeloBevel(Panel3), "KeloBevel2");
    KeloBevel2->setFixedSize(149, 18);
    KeloBevel2->setShape(TKeloBevel::bsFrame);
    KeloBevel2->setBevelStyle(TKeloBevel::bsRaised);
    KeloBevel2->setColor1(QColor(192, 192, 192));
    KeloBevel2->setColor2(QColor(64, 64, 64));
    Label3 = named(new TFlashLabel(KeloBevel2), "Label3");
    Label3->setGeometry(4, 1, 141, 16);
    Label3->setTextFormat(Qt::PlainText);
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont bold = Label3->font();
    bold.setBold(true);
    bold.setPixelSize(13);
    Label3->setFont(bold);
    Label3->setText(QStringLiteral("00:00"));
    // Shown 2 s and hidden 0.5 s while blinking (paused play).
    Label3->setCanBlink(false);
    Label3->setStyle3D(TFlashLabel::fsNone);
    Label3->setHideColor(Label3->palette().color(QPalette::Button));
    Label3->setShowColor(Qt::black);
    Label3->setStyleColor(Qt::white);
    Label3->setStyle2Color(QColor(128, 128, 128));
    Label3->setShowTime(2000);
    Label3->setHideTime(500);
    Label3->setShowAccelChar(false);
    Label3->setTransparent(true);
    setDoubleClickHandlerName(Label3, QStringLiteral("Label3DblClick"));

    row->addWidget(ScrollBar1);
    row->addWidget(KeloBevel2);
    row->addStretch(1);
}

void MainWindowUi::setupStatusLine(QWidget *parent)
{
    Panel5 = panel(parent, "Panel5", 18);
    auto *fill = new QHBoxLayout(Panel5);
    fill->setContentsMargins(0, 0, 0, 0);
    StatusBar3 = named(new StatusLine(Panel5), "StatusBar3");
    StatusBar3->setSimpleText(WelcomeStatusText);
    fill->addWidget(StatusBar3);
}

// All but Timer1 are one-shot. The player sets the intervals that come
// from the settings; the automatic start always waits one second.
void MainWindowUi::setupTimers(QMainWindow *form)
{
    Timer1 = timer(form, "Timer1", false);
    Timer2 = timer(form, "Timer2", true);
    Timer3 = timer(form, "Timer3", true);
    Timer4 = timer(form, "Timer4", true);
    Timer5 = timer(form, "Timer5", true);
    Timer6 = timer(form, "Timer6", true);
    Timer6->setInterval(1000);
}

QList<QToolButton *> MainWindowUi::toolButtons() const
{
    return {RxSpeedButton1, RxSpeedButton2, RxSpeedButton3, RxSpeedButton4, RxSpeedButton5, RxSpeedButton8,
            RxSpeedButton9, RxSpeedButton10, RxSpeedButton11, RxSpeedButton6, RxSpeedButton16, RxSpeedButton7,
            RxSpeedButton12, AutoRepeat, RxSpeedButton13, RxSpeedButton14, RxSpeedButton15};
}

QList<QMenu *> MainWindowUi::popupMenus() const
{
    return {PopupMenu1, PopupMenu2, PopupMenu4, PopupMenu5, PopupMenu6};
}

} // namespace sonavex
