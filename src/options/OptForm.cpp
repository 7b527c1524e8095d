/*
 * Builds the Options dialog's six tab pages. The helpers check, radioGroup and numberField each
 * create a widget and register it under its setting name in m_controls; button groups also go into
 * m_choices. The nested Controls class reads those two maps for loadOptions and storeOptions,
 * which copy values between Settings and the widgets. The settings are loaded into the widgets
 * each time the dialog is shown. OK stores them and accepts, Cancel rejects, and the Find button
 * fills the volume program path through a replaceable chooser.
 */
#include "options/OptForm.h"

#include "BuildInfo.h"
#include "controls/CheckBox95.h"
#include "controls/ExLabel.h"
#include "controls/FolderGlyph.h"
#include "controls/NumEdit.h"
#include "core/settings/Settings.h"
#include "options/AudioOutputBox.h"
#include "options/OptionFields.h"
#include "platform/Prompt.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaProperty>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace sonavex {

namespace {

// Gives a freshly created object its object name and hands it back, so that creation and naming
// fit in one expression.
template <typename T>
T *named(T *object, const char *name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}

// Close rows, as on the designed pages.
QLayout *tighten(QLayout *layout)
{
    layout->setSpacing(0);
    layout->setContentsMargins(6, 2, 6, 2);
    return layout;
}

// A captioned box with a tightened vertical layout. check() needs the parent to already have a
// layout, and this box provides one.
QGroupBox *group(QWidget *parent, const QString &caption)
{
    auto *box = new QGroupBox(caption, parent);
    tighten(new QVBoxLayout(box));
    return box;
}

QString defaultFileChoice(QWidget *parent, const QString &current)
{
    // With no current path the dialog starts in /usr/bin; otherwise it starts in the folder of the
    // current program. A cancelled dialog returns an empty string.
    const QString folder = current.isEmpty() ? QStringLiteral("/usr/bin") : QFileInfo(current).absolutePath();
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Volume control program"), folder);
}

} // namespace

// The dialog's controls as the storing and loading see them.
class TOptForm::Controls : public OptionControls {
public:
    explicit Controls(const TOptForm &form) : m_form(form) {}

    // Every setting stored as a bool must be registered by check(), because box() casts the
    // registered widget without checking.
    bool checked(const char *setting) const override { return box(setting)->isChecked(); }
    int choice(const char *setting) const override
    {
        // Loading always checks an item; -1 is never a value to store.
        const QButtonGroup *buttons = m_form.m_choices.value(QLatin1String(setting));
        // For example, with no button checked in the four-item "WinStartState" group, the value
        // stored is 3.
        const int checked = buttons->checkedId();
        return checked >= 0 ? checked : lastItem(buttons);
    }
    // Edits, number fields and the output box: each widget's own value.
    QString text(const char *setting) const override
    {
        const QWidget *widget = m_form.control(QLatin1String(setting));
        // This reads the property that the widget's class marks as its user property, which for a
        // QLineEdit is its text. Any widget registered under a text or number setting needs such a
        // property.
        return widget->metaObject()->userProperty().read(widget).toString();
    }
    void setChecked(const char *setting, bool checked) override { box(setting)->setChecked(checked); }
    void setChoice(const char *setting, int index) override
    {
        // A stored number that names no item (a damaged or hand-edited
        // store) reads as the group's last item.
        QButtonGroup *buttons = m_form.m_choices.value(QLatin1String(setting));
        // QButtonGroup::button returns null for an id it does not hold. So a stored ReplayGain of
        // 7 checks "album", which is id 2.
        QAbstractButton *button = buttons->button(index);
        (button ? button : buttons->button(lastItem(buttons)))->setChecked(true);
    }
    void setText(const char *setting, const QString &text) override
    {
        QWidget *widget = m_form.control(QLatin1String(setting));
        widget->metaObject()->userProperty().write(widget, text);
    }

private:
    // The ids run from 0 in the order the items were given, so the last item's id is the count
    // minus one.
    static int lastItem(const QButtonGroup *buttons) { return int(buttons->buttons().size()) - 1; }
    QAbstractButton *box(const char *setting) const
    {
        // A static_cast, so it is only right for settings that check() registered.
        return static_cast<QAbstractButton *>(m_form.control(QLatin1String(setting)));
    }
    const TOptForm &m_form;
};

// The dialog takes the Settings by reference and never owns them. The default chooser is the
// QFileDialog wrapper above.
TOptForm::TOptForm(Settings &settings, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_settings(settings), m_chooseFile(defaultFileChoice)
{
    setObjectName(QStringLiteral("OptForm"));
    setWindowTitle(QStringLiteral("Options"));
    // Colours every group box caption on all pages.
    setStyleSheet(QStringLiteral("QGroupBox::title { color: navy; }"));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    PageControl1 = named(new QTabWidget(this), "PageControl1");
    PageControl1->setStyleSheet(QStringLiteral("QTabBar::tab { height: 16px; }"));
    PageControl1->tabBar()->setMouseTracking(true);
    // Page order matters: the tab index 4 below is "Fonts".
    PageControl1->addTab(buildGeneral(), QStringLiteral("General"));
    PageControl1->addTab(buildAdvanced(), QStringLiteral("Advanced"));
    PageControl1->addTab(buildOthers(), QStringLiteral("Others"));
    PageControl1->addTab(buildDragDrop(), QStringLiteral("Drag'n'drop"));
    PageControl1->addTab(buildFonts(), QStringLiteral("Fonts"));
    PageControl1->addTab(buildGraphics(), QStringLiteral("Graphics"));
    // Its styling controls are tied to nothing; only the column counts are used.
    // A disabled tab is also skipped by Ctrl+Tab, Ctrl+PgDn and the arrows;
    // only the tab is disabled, so the page's controls keep working.
    PageControl1->setTabVisible(4, false);
    PageControl1->tabBar()->setTabEnabled(4, false);
    column->addWidget(PageControl1, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    OkBtn = named(new QPushButton(QStringLiteral("OK"), this), "OkBtn");
    OkBtn->setDefault(true);
    CancelBtn = named(new QPushButton(QStringLiteral("Cancel"), this), "CancelBtn");
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    column->addLayout(buttons);
    connect(OkBtn, &QPushButton::clicked, this, &TOptForm::OkBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TOptForm::CancelBtnClick);
    // FindBtn exists only because buildOthers ran in the addTab call above. Moving this connect
    // before the pages are built would connect a null pointer.
    connect(FindBtn, &QPushButton::clicked, this, &TOptForm::FindBtnClick);

    // The designed 341 x 335 holds the captions in an 8-point font; larger
    // desktop fonts get what they need, and the size stays fixed.
    setFixedSize(sizeHint().expandedTo(QSize(341, 335)));
    // Opens on the "General" page, which FormCreate selects.
    FormCreate();
}

TOptForm::~TOptForm() = default;

QCheckBox *TOptForm::check(QWidget *parent, const char *name, const QString &caption, const char *setting,
                           bool own)
{
    // When own is false the plain QCheckBox is used instead of TCheckBox95.
    QCheckBox *box = own ? new TCheckBox95(parent) : new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setText(caption);
    // The parent must already have a layout. On the font page that layout is the QHBoxLayout made
    // for the styles row.
    parent->layout()->addWidget(box);
    // A null setting registers nothing, so loading and storing never touch the box.
    if (setting)
        m_controls.insert(QLatin1String(setting), box);
    return box;
}

QGroupBox *TOptForm::radioGroup(QWidget *parent, const char *name, const QString &caption,
                                const QStringList &items, int columns, const char *setting)
{
    auto *box = named(new QGroupBox(caption, parent), name);
    auto *grid = new QGridLayout(box);
    tighten(grid);
    auto *buttons = new QButtonGroup(box);
    // Items fill columns top to bottom. Four items in two columns give rows = 2, so items 0 and 1
    // go in column 0 and items 2 and 3 in column 1. "ReplayGain" with three items in three columns
    // gets a single row.
    const int rows = int((items.size() + columns - 1) / columns);
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items.at(i), box);
        // The button's id is its item index, and that index is the number stored in Settings.
        buttons->addButton(button, i);
        grid->addWidget(button, i % rows, i / rows);
    }
    if (parent->layout())
        parent->layout()->addWidget(box);
    if (setting) {
        // The box goes into m_controls while the group goes into m_choices. Choice reads and
        // writes go through m_choices.
        m_controls.insert(QLatin1String(setting), box);
        m_choices.insert(QLatin1String(setting), buttons);
    }
    return box;
}

TNumEdit *TOptForm::numberField(QWidget *parent, QGridLayout *grid, int row, const char *name,
                                const QString &label, int maxDigits, bool ms, const char *setting)
{
    auto *edit = named(new TNumEdit(parent), name);
    if (maxDigits > 0)
        edit->setMaxLength(maxDigits);
    // For example, a limit of 5 digits sizes the field for "000000" plus 12 pixels. With no limit
    // (0) it is sized for eight digits and accepts any length.
    const int shown = maxDigits > 0 ? maxDigits + 1 : 8;
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(shown, u'0')) + 12);
    auto *caption = new TExLabel(parent);
    caption->setText(label);
    caption->setFocusControl(edit);
    grid->addWidget(caption, row, 0);
    grid->addWidget(edit, row, 1);
    // The "ms" label takes column 2. Without it, that column stays free for a caller's own unit
    // label, as with "min" on the Others page.
    if (ms)
        grid->addWidget(new QLabel(QStringLiteral("ms"), parent), row, 2);
    // Unlike check(), this always registers the field, so every caller passes a setting name.
    m_controls.insert(QLatin1String(setting), edit);
    return edit;
}

QWidget *TOptForm::buildGeneral()
{
    auto *page = named(new QWidget, "TabSheet1");
    auto *column = new QVBoxLayout(page);
    tighten(column);
    QGroupBox *autoBox = group(page, QStringLiteral("Auto:"));
    // The object name and setting name need not match. Lookups use the setting name only, as with
    // "RepeatNtimes", which is stored as "RepeatPlayNext".
    check(autoBox, "AutoPlay", QStringLiteral("Auto &Play"), "AutoPlay", false);
    check(autoBox, "AutoDown", QStringLiteral("Auto play &next"), "AutoDown", false);
    check(autoBox, "SkipBad", QStringLiteral("S&kip bad files"), "SkipBad");
    // AutoDetect is still loaded and stored; FormActivate disables it again after loading.
    check(autoBox, "AutoDetect", QStringLiteral("Auto detect &media type"), "AutoDetect", false)->setEnabled(false);
    check(autoBox, "AutoStart", QStringLiteral("Auto play after SX star&ts"), "AutoStart");
    column->addWidget(autoBox);
    // Stored values 0 to 3 follow this item order, laid out as a 2 x 2 grid.
    radioGroup(page, "WinStartState", QStringLiteral("Window state at start:"),
               {QStringLiteral("Ma&ximized"), QStringLiteral("Mi&nimized"), QStringLiteral("&Default"),
                QStringLiteral("&Last saved")},
               2, "WinStartState");
    QGroupBox *other = group(page, QStringLiteral("Other:"));
    check(other, "StartUpDir", QStringLiteral("&Startup in last directory"), "StartUpDir", false);
    check(other, "RestorePos", QStringLiteral("Restore &window position"), "RestorePos");
    check(other, "RestoreSize", QStringLiteral("Restore window &size"), "RestoreSize");
    check(other, "ShowShortCut", QStringLiteral("S&how shortcut in hints"), "ShowShortCut");
    check(other, "AutoResume", QStringLiteral("Auto r&esume playing"), "AutoResume");
    check(other, "ShowHints", QStringLiteral("Show hints in status &bar"), "ShowHints");
    check(other, "ExitAfterLast", QStringLiteral("Exit after last file is d&one"), "ExitAfterLast");
    check(other, "ShowMSec", QStringLiteral("Show m&illiseconds"), "ShowMSec");
    column->addWidget(other);
    column->addStretch(1);
    return page;
}

QWidget *TOptForm::buildAdvanced()
{
    auto *page = named(new QWidget, "TabSheet2");
    auto *grid = new QGridLayout(page);
    tighten(grid);

    QGroupBox *repeat = group(page, QStringLiteral("Repeat:"));
    check(repeat, "RepeatNtimes", QStringLiteral("Repeat N time&s and play next"), "RepeatPlayNext");
    auto *count = new QGridLayout;
    // The caption and edit go into the inner count grid, which is then appended below the check
    // box in the group's vertical layout. That layout comes from group(), which makes the cast
    // valid.
    numberField(repeat, count, 0, "RepeatN", QStringLiteral("N="), 3, false, "RepeatN");
    static_cast<QVBoxLayout *>(repeat->layout())->addLayout(count);
    grid->addWidget(repeat, 0, 0);

    auto *timers = new QGroupBox(QStringLiteral("Timers:"), page);
    auto *fields = new QGridLayout(timers);
    tighten(fields);
    numberField(timers, fields, 0, "SkipBadAfter", QStringLiteral("S&kip bad after:"), 5, true, "SkipBadAfter");
    numberField(timers, fields, 1, "IntroLength", QStringLiteral("Intro pl&ay length:"), 5, true, "IntroLength");
    numberField(timers, fields, 2, "PlayDelay", QStringLiteral("Play &next after:"), 5, true, "PlayDelay");
    numberField(timers, fields, 3, "TimeRefreshRate", QStringLiteral("&Timer refresh rate:"), 5, true,
                "TimeRefreshRate");
    numberField(timers, fields, 4, "CyclePause", QStringLiteral("&Cycle pause time:"), 5, true, "CyclePause");
    numberField(timers, fields, 5, "SlidePause", QStringLiteral("&Slide show pause:"), 5, true, "SlidePause");
    // Timers span rows 1 and 2 of column 0. Confirmation spans rows 0 and 1 of column 1, so More
    // fits under it in row 2.
    grid->addWidget(timers, 1, 0, 2, 1);

    QGroupBox *confirm = group(page, QStringLiteral("Confirmation:"));
    check(confirm, "ConfirmExit", QStringLiteral("on E&xit"), "ConfirmExit");
    check(confirm, "ConfirmOverwrite", QStringLiteral("on Over&write file(s)"), "ConfirmOverWrite");
    check(confirm, "ConfirmDelete", QStringLiteral("on &Delete file(s)"), "DeleteConfirm", false);
    check(confirm, "ConfirmExitStop", QStringLiteral("on Exit to stop &media"), "ConfirmStopPlaying", false);
    grid->addWidget(confirm, 0, 1, 2, 1);

    QGroupBox *more = group(page, QStringLiteral("More:"));
    check(more, "DelToBIN", QStringLiteral("delete to &Recycle Bin"), "DelToRecycle", false);
    check(more, "ShowFloppy", QStringLiteral("show &Floppy drives"), "ShowFloppy");
    check(more, "ShowMMConsole", QStringLiteral("show Console window"), "ShowMMConsole");
    check(more, "SaveHistory", QStringLiteral("save &history"), "SaveHistory", false);
    check(more, "Gapless", QStringLiteral("Play the next item without a &gap"), "Gapless");
    grid->addWidget(more, 2, 1);

    QGroupBox *replayGain = radioGroup(page, "ReplayGain", QStringLiteral("ReplayGain:"),
                                       {QStringLiteral("off"), QStringLiteral("track"), QStringLiteral("album")}, 3,
                                       "ReplayGain");
    grid->addWidget(replayGain, 3, 0, 1, 2);

    QGroupBox *output = group(page, QStringLiteral("Audio o&utput:"));
    AudioOutput = named(new AudioOutputBox(output), "AudioOutput");
    AudioOutput->setAccessibleName(QStringLiteral("Audio output"));
    output->layout()->addWidget(AudioOutput);
    // The audio output box is registered by hand because no helper builds it. Its value travels
    // through its user property like the edits.
    m_controls.insert(QStringLiteral("AudioOutput"), AudioOutput);
    grid->addWidget(output, 4, 0, 1, 2);
    return page;
}

QWidget *TOptForm::buildOthers()
{
    auto *page = named(new QWidget, "TabSheet3");
    auto *column = new QVBoxLayout(page);
    tighten(column);

    auto *volume = new QGroupBox(QStringLiteral("Volume control:"), page);
    auto *volumeGrid = new QGridLayout(volume);
    tighten(volumeGrid);
    VolumeProgram = named(new QLineEdit(volume), "VolumeProgram");
    auto *pathLabel = new TExLabel(volume);
    pathLabel->setText(QStringLiteral("Full &path to program:"));
    pathLabel->setFocusControl(VolumeProgram);
    FindBtn = named(new QPushButton(folderIcon(true), QStringLiteral("&Find..."),
                                    volume),
                    "FindBtn");
    volumeGrid->addWidget(pathLabel, 0, 0, 1, 2);
    volumeGrid->addWidget(VolumeProgram, 1, 0);
    volumeGrid->addWidget(FindBtn, 1, 1);
    // The path edit is registered under the setting "Volumer", not under its object name.
    m_controls.insert(QStringLiteral("Volumer"), VolumeProgram);
    // Three digits cover the 0-100 the caption asks for. Nothing here rejects larger values such
    // as 999.
    numberField(volume, volumeGrid, 2, "VolumeLevel", QStringLiteral("Own &level (0-100):"), 3, false, "Volume");
    column->addWidget(volume);

    QGroupBox *video = group(page, QStringLiteral("VIDEO options:"));
    check(video, "AlwaysVideoPanel", QStringLiteral("&Always play VIDEO in panel"), "AlwaysVideoPanel");
    check(video, "AlwaysOnTop", QStringLiteral("&Video window \"always on top\""), "AlwaysOnTop");
    column->addWidget(video);

    QGroupBox *cd = group(page, QStringLiteral("CD Player:"));
    check(cd, "AutoEject", QStringLiteral("Auto E&JECT disk after stop playing"), "AutoEject");
    check(cd, "StopCDexit", QStringLiteral("Stop &CD player on exit"), "StopCDexit");
    // Display only: the CD names always come from "cdplayer.ini".
    CDPLAYINI = named(new QLineEdit(QStringLiteral("cdplayer.ini"), cd), "CDPLAYINI");
    auto *iniLabel = new TExLabel(cd);
    iniLabel->setText(QStringLiteral("CD Player decription file:"));
    iniLabel->setFocusControl(CDPLAYINI);
    cd->layout()->addWidget(iniLabel);
    cd->layout()->addWidget(CDPLAYINI);
    column->addWidget(cd);

    auto *resume = new QGroupBox(QStringLiteral("Resume:"), page);
    auto *resumeGrid = new QGridLayout(resume);
    tighten(resumeGrid);
    numberField(resume, resumeGrid, 0, "ResumeLonger", QStringLiteral("&Resume items longer than"), 4, false,
                "ResumeLonger");
    resumeGrid->addWidget(new QLabel(QStringLiteral("min"), resume), 0, 2);
    // The stretch in column 3 keeps the field and its "min" label to the left.
    resumeGrid->setColumnStretch(3, 1);
    column->addWidget(resume);

    QGroupBox *console = group(page, QStringLiteral("MM Console:"));
    check(console, "ClearConsole", QStringLiteral("Clear console &window before each command execution"),
          "ClearConsole")
        ->setProperty("WordWrap", true);
    column->addWidget(console);
    column->addStretch(1);
    return page;
}

QWidget *TOptForm::buildDragDrop()
{
    auto *page = named(new QWidget, "TabSheet4");
    auto *column = new QVBoxLayout(page);
    tighten(column);
    QGroupBox *main = group(page, QStringLiteral("Main:"));
    check(main, "EnableDrag", QStringLiteral("&Enable drag'n'drop files"), "EnableDrag");
    // Dragging to and dropping from other programs are offered on this desktop.
    check(main, "AcceptDropped", QStringLiteral("&Accept files dropped from Desktop/Explorer"), "AcceptDropped");
    check(main, "EnableDragTo", QStringLiteral("Enable to drag files to &Desktop/Explorer"), "EnableDrop");
    column->addWidget(main);
    // One column per group, so the items stack vertically and stored values 0 to 2 follow the item
    // order.
    radioGroup(page, "DragDropMode", QStringLiteral("Drop mode:"),
                                 {QStringLiteral("&COPY file"), QStringLiteral("&MOVE file"), QStringLiteral("A&sk")},
                                 1, "DragDropMode");
    radioGroup(page, "DragConfirm", QStringLiteral("Confirmation on:"),
               {QStringLiteral("MO&VE and COPY"), QStringLiteral("onl&y MOVE"), QStringLiteral("&none")}, 1,
               "ConfirmDrag");
    // Four items in two columns, placed as in WinStartState.
    radioGroup(page, "DropAction", QStringLiteral("Action for file(s) from Desktop/Explorer:"),
               {QStringLiteral("immediately &Play"), QStringLiteral("include to &file list"),
                QStringLiteral("C&opy/Move file"), QStringLiteral("go &to folder of this file")},
               2, "DropAction");
    column->addStretch(1);
    return page;
}

QWidget *TOptForm::buildFonts()
{
    auto *page = named(new QWidget, "TabSheet5");
    auto *grid = new QGridLayout(page);
    tighten(grid);
    auto *items = named(new QListWidget(page), "InterfaceItems");
    items->addItems({QStringLiteral("All files"), QStringLiteral("Console window"), QStringLiteral("File list"),
                     QStringLiteral("Panel1DirectoryListBox"), QStringLiteral("Panel1FileListBox"),
                     QStringLiteral("Panel2DirectoryListBox"), QStringLiteral("Panel2FileListBox"),
                     QStringLiteral("Timer")});
    // Turning sorting on after the items are added sorts them alphabetically, so the list order
    // differs from the order given.
    items->setSortingEnabled(true);
    auto *itemsLabel = new TExLabel(page);
    itemsLabel->setText(QStringLiteral("Ite&ms:"));
    itemsLabel->setFocusControl(items);
    auto *font = named(new QFontComboBox(page), "FontComboBox");
    auto *fontLabel = new TExLabel(page);
    fontLabel->setText(QStringLiteral("&Font:"));
    fontLabel->setFocusControl(font);
    grid->addWidget(itemsLabel, 0, 0);
    grid->addWidget(items, 1, 0, 4, 1);
    grid->addWidget(fontLabel, 0, 1);
    grid->addWidget(font, 1, 1);

    auto *styles = new QWidget(page);
    new QHBoxLayout(styles);
    // A null setting leaves these style boxes out of loading and storing.
    check(styles, "hasBold", QStringLiteral("&Bold"), nullptr);
    check(styles, "hasItalic", QStringLiteral("&Italic"), nullptr);
    check(styles, "hasUnderlined", QStringLiteral("&Underline"), nullptr);
    check(styles, "hasStrike", QStringLiteral("Strike&Out"), nullptr);
    grid->addWidget(styles, 2, 1);
    auto *colours = new QHBoxLayout;
    colours->addWidget(named(new QPushButton(QStringLiteral("&Text"), page), "TxtColorBtn"));
    colours->addWidget(named(new QPushButton(QStringLiteral("Bac&kground"), page), "BkgrBtn"));
    grid->addLayout(colours, 3, 1);
    auto *sample = named(new QLabel(QStringLiteral("321 Sample text 123"), page), "SampleView");
    sample->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    sample->setAlignment(Qt::AlignCenter);
    grid->addWidget(sample, 4, 1);

    auto *columns = new QGridLayout;
    // A maxDigits of 0 gives no length limit, and the edit is sized for eight digits.
    numberField(page, columns, 0, "ColumnsDir1", QStringLiteral("Columns in &Left DirectoryList:"), 0, false,
                "ColumnsDir1");
    numberField(page, columns, 1, "ColumnsDir2", QStringLiteral("Columns in &Rigth DirectoryList:"), 0, false,
                "ColumnsDir2");
    grid->addLayout(columns, 5, 0, 1, 2);
    return page;
}

QWidget *TOptForm::buildGraphics()
{
    auto *page = named(new QWidget, "TabSheet6");
    auto *column = new QVBoxLayout(page);
    tighten(column);
    // With no setting, neither disabled group is registered or loaded, so their buttons start with
    // none checked.
    radioGroup(page, "DisplayIn", QStringLiteral("Display in:"),
               {QStringLiteral("&Build-in panel"), QStringLiteral("&New window")}, 1, nullptr)
        ->setEnabled(false);
    radioGroup(page, "WinStyle", QStringLiteral("Window style:"),
               {QStringLiteral("&1. Always on top"), QStringLiteral("&2. Normal")}, 1, nullptr)
        ->setEnabled(false);
    QGroupBox *features = group(page, QStringLiteral("Features:"));
    // Stored as "Stretch", not under the object name "StretchView".
    check(features, "StretchView", QStringLiteral("&Stretch view"), "Stretch");
    check(features, "Centered", QStringLiteral("&Centered"), "Centered");
    check(features, "IncrementalDisplay", QStringLiteral("&Incremental display"), "IncrementalDisplay");
    column->addWidget(features);
    column->addStretch(1);
    return page;
}

void TOptForm::FormCreate()
{
    PageControl1->setCurrentIndex(0);
}

void TOptForm::showEvent(QShowEvent *event)
{
    FormActivate();
    QDialog::showEvent(event);
}

void TOptForm::FormActivate()
{
    setWindowTitle(QStringLiteral("Options"));
    // Controls only refers to this dialog, so it is built on the stack for each load and store.
    Controls controls(*this);
    // Runs on every show, so values left in the widgets by a cancelled visit are replaced with the
    // stored ones.
    loadOptions(m_settings, controls);
    // Loading can change the check box, so it is disabled again afterwards.
    control(QStringLiteral("AutoDetect"))->setEnabled(false);
}

void TOptForm::OkBtnClick()
{
    // The result is OK even when a number field stops the storing.
    const Controls controls(*this);
    // storeOptions writes fields in table order and stops at the first bad number. Fields before
    // it are already changed in m_settings; the rest keep their old values.
    if (const auto failure = storeOptions(controls, m_settings))
        prompt(this, QLatin1String(buildinfo::ApplicationTitle), *failure, PromptIcon::Error, PromptButtons::Ok);
    accept();
}

void TOptForm::CancelBtnClick()
{
    reject();
}

void TOptForm::FindBtnClick()
{
    const QString chosen = m_chooseFile(this, VolumeProgram->text());
    // An empty result means the chooser was cancelled, and the current path is kept.
    if (!chosen.isEmpty())
        VolumeProgram->setText(chosen);
}

} // namespace sonavex
