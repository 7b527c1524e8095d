/*
 * A modal Find file dialog, built in code around one TFindFile search. Find reads the limit, moves
 * both edit texts to the top of their histories, empties the found list, turns Find into Stop and
 * starts the walk. FindFile1Process then runs after each folder: it updates the count, updates the
 * list when Update in process is ticked, and sets Canceled on Stop or at the limit.
 * FindFile1AfterExecute refills the list and restores the buttons. Go to ends the dialog with
 * Accepted and Panel with FindPanelResult, each leaving the chosen entry in FoundFileName, and
 * done cancels any running search first.
 */
#include "search/FindForm.h"

#include "controls/CheckBox95.h"
#include "controls/ComboBox98.h"
#include "controls/ExLabel.h"
#include "controls/NumEdit.h"
#include "search/FoundListModel.h"
#include "search/Named.h"
#include "search/RecentList.h"
#include "search/SearchAnimation.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace sonavex {

using search::named;

namespace {

QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

// Moves the box's text to the top of its drop-down list; the text stays.
void addToHistory(QComboBox *box)
{
    const QString text = box->currentText();
    QStringList items = itemsOf(box);
    AddToRecentList(items, text);
    // Clearing the box also empties its edit text, which is why the text is read first and put
    // back afterwards.
    box->clear();
    box->addItems(items);
    box->setEditText(text);
}

} // namespace

TFindForm::TFindForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FindForm"));
    setWindowTitle(QStringLiteral("Find file"));
    setup();
}

void TFindForm::setup()
{
    Edit1 = named(new TComboBox98(this), "Edit1");
    Edit1->setEditable(true);
    // With NoInsert the box never adds typed text on its own; addToHistory does that when Find is
    // pressed.
    Edit1->setInsertPolicy(QComboBox::NoInsert);
    Edit2 = named(new TComboBox98(this), "Edit2");
    Edit2->setEditable(true);
    Edit2->setInsertPolicy(QComboBox::NoInsert);
    auto *maskLabel = new QLabel(QStringLiteral("A file &mask or a several file masks delimited with commas:"), this);
    maskLabel->setBuddy(Edit1);
    Edit1->setReaderName(QStringLiteral("File masks"));
    auto *pathLabel = new QLabel(QStringLiteral("&Start from:"), this);
    pathLabel->setBuddy(Edit2);
    Edit2->setReaderName(QStringLiteral("Start from"));

    // ListBox1 shows m_found. foundEntries and the Go to, Panel and Clear buttons read this model,
    // not FindFile1's Files.
    m_found = new FoundListModel(this);
    ListBox1 = named(new QListView(this), "ListBox1");
    ListBox1->setModel(m_found);
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Uniform item sizes let the view skip measuring each row of a possibly long result list.
    ListBox1->setUniformItemSizes(true);
    ListBox1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListBox1->setMinimumSize(420, 180);
    ListBox1->setAccessibleName(QStringLiteral("Found files"));
    ExLabel3 = named(new TExLabel(this), "ExLabel3");
    ExLabel3->setText(QStringLiteral("&Found:"));
    ExLabel3->setFocusControl(ListBox1);

    CheckBox1 = named(new TCheckBox95(this), "CheckBox1");
    CheckBox1->setText(QStringLiteral("&Recursive search"));
    CheckBox1->setChecked(true);
    UseLimit = named(new TCheckBox95(this), "UseLimit");
    UseLimit->setText(QStringLiteral("&Use limit"));
    NumEdit1 = named(new TNumEdit(this), "NumEdit1");
    // Six digits keep the limit below a million. The text is parsed only when Find is pressed.
    NumEdit1->setMaxLength(6);
    NumEdit1->setText(QStringLiteral("100"));
    NumEdit1->setFixedWidth(60);
    NumEdit1->setAccessibleName(QStringLiteral("Limit"));
    UpdateProcess = named(new TCheckBox95(this), "UpdateProcess");
    UpdateProcess->setText(QStringLiteral("Update &in process"));
    Animate1 = named(new SearchAnimation(this), "Animate1");
    // Its place is kept while it is hidden, so the fixed-size dialog does not
    // change size when a search shows it.
    QSizePolicy keepPlace = Animate1->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    Animate1->setSizePolicy(keepPlace);
    Animate1->hide();

    Button1 = named(new QPushButton(QStringLiteral("&Find"), this), "Button1");
    Button2 = named(new QPushButton(QStringLiteral("&Go to"), this), "Button2");
    Button4 = named(new QPushButton(QStringLiteral("&Panel"), this), "Button4");
    Button5 = named(new QPushButton(QStringLiteral("C&lear"), this), "Button5");
    Button3 = named(new QPushButton(QStringLiteral("Close"), this), "Button3");
    // No button becomes default on focus. Enter presses Find, or Go to while the list has focus,
    // as the focus handlers switch the default.
    for (QPushButton *button : {Button1, Button2, Button4, Button5, Button3})
        button->setAutoDefault(false);
    Button1->setDefault(true);

    FindFile1 = new TFindFile(this);
    FindFile1->setObjectName(QStringLiteral("FindFile1"));
    // The search calls back on this dialog's thread, once after each folder and once at its end.
    FindFile1->OnProcess = [this](const QStringList &found, bool &canceled) { FindFile1Process(found, canceled); };
    FindFile1->AfterExecute = [this] { FindFile1AfterExecute(); };

    auto *fields = new QVBoxLayout;
    fields->addWidget(maskLabel);
    fields->addWidget(Edit1);
    fields->addWidget(pathLabel);
    fields->addWidget(Edit2);
    fields->addWidget(ExLabel3);
    fields->addWidget(ListBox1, 1);
    auto *limitRow = new QHBoxLayout;
    limitRow->addWidget(UseLimit);
    limitRow->addWidget(NumEdit1);
    limitRow->addStretch();
    auto *options = new QHBoxLayout;
    options->addWidget(CheckBox1);
    options->addLayout(limitRow);
    options->addWidget(UpdateProcess);
    fields->addLayout(options);

    auto *buttons = new QVBoxLayout;
    for (QPushButton *button : {Button1, Button2, Button4, Button5, Button3})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(Animate1);

    auto *main = new QHBoxLayout(this);
    main->addLayout(fields, 1);
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);

    connect(Button1, &QPushButton::clicked, this, &TFindForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFindForm::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFindForm::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TFindForm::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TFindForm::Button5Click);
    // A double click on an entry acts as Go to.
    connect(ListBox1, &QListView::doubleClicked, this, &TFindForm::Button2Click);
    // Focus events of the list and of the mask box, including its line edit, switch the default
    // button and select the mask text.
    ListBox1->installEventFilter(this);
    Edit1->installEventFilter(this);
    if (Edit1->lineEdit())
        Edit1->lineEdit()->installEventFilter(this);
}

QStringList TFindForm::maskHistory() const
{
    return itemsOf(Edit1);
}

QStringList TFindForm::pathHistory() const
{
    return itemsOf(Edit2);
}

void TFindForm::setHistories(const QStringList &masks, const QStringList &paths)
{
    // Clearing the boxes also empties their edit texts; FormActivate sets them again each time the
    // dialog shows.
    Edit1->clear();
    Edit1->addItems(masks);
    Edit2->clear();
    Edit2->addItems(paths);
}

void TFindForm::setStartValues(const QString &mask, const QString &folder)
{
    // The values are only stored here and are written into the edits when the dialog shows.
    m_startMask = mask;
    m_startFolder = folder;
}

const QStringList &TFindForm::foundEntries() const
{
    return m_found->entries();
}

void TFindForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TFindForm::FormActivate()
{
    // Each showing starts fresh: the start values replace the edit texts and the Find/Stop state
    // is reset. The found list from the last showing stays, and the result buttons follow it.
    Edit1->setFocus();
    Edit1->setEditText(m_startMask);
    Edit2->setEditText(m_startFolder);
    Button1->setText(QStringLiteral("&Find"));
    enableResultButtons();
    Animate1->hide();
    m_searching = false;
    m_stopRequested = false;
    Button1->setDefault(true);
    Button2->setDefault(false);
}

void TFindForm::enableResultButtons()
{
    // Go to, Panel and Clear are enabled only while the list holds entries.
    const bool any = !m_found->entries().isEmpty();
    Button2->setEnabled(any);
    Button4->setEnabled(any);
    Button5->setEnabled(any);
}

void TFindForm::Edit1Enter()
{
    if (QLineEdit *edit = Edit1->lineEdit())
        edit->selectAll();
}

void TFindForm::ListBox1Enter()
{
    Button1->setDefault(false);
    Button2->setDefault(true);
}

void TFindForm::ListBox1Exit()
{
    Button2->setDefault(false);
    Button1->setDefault(true);
}

bool TFindForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ListBox1 && event->type() == QEvent::FocusIn)
        ListBox1Enter();
    else if (watched == ListBox1 && event->type() == QEvent::FocusOut)
        ListBox1Exit();
    else if ((watched == Edit1 || watched == Edit1->lineEdit()) && event->type() == QEvent::FocusIn)
        // After the line edit's own focus handling, which may place the cursor.
        QTimer::singleShot(0, this, &TFindForm::Edit1Enter);
    return QDialog::eventFilter(watched, event);
}

void TFindForm::Button1Click()
{
    // While a search runs, Find acts as Stop. It only raises the flag, which FindFile1Process
    // turns into Canceled after the next folder.
    if (m_searching) {
        m_stopRequested = true;
        return;
    }
    bool isNumber = false;
    m_foundLimit = NumEdit1->text().toInt(&isNumber);
    // A limit that is not a number, such as empty text, becomes 0. With Use limit ticked, the
    // first folder then ends the search, since any count is at least 0.
    if (!isNumber)
        m_foundLimit = 0;
    addToHistory(Edit1);
    addToHistory(Edit2);

    m_stopRequested = false;
    Button1->setText(QStringLiteral("&Stop"));
    Button2->setEnabled(false);
    Button4->setEnabled(false);
    Button5->setEnabled(false);
    // The list is emptied before the walk, and Execute clears Files as well.
    m_found->setEntries({});
    m_searching = true;

    FindFile1->Filter = Edit1->currentText();
    FindFile1->Directory = Edit2->currentText();
    FindFile1->Recurse = CheckBox1->isChecked();
    Animate1->show();
    Animate1->start();
    // Execute returns at once; results arrive later through the callbacks, from the event loop.
    FindFile1->Execute();
}

void TFindForm::FindFile1Process(const QStringList &folderFound, bool &Canceled)
{
    const QStringList &files = FindFile1->Files();
    // The count comes from Files, which already holds this folder's entries.
    ExLabel3->setText(QStringLiteral("Found %1 files.").arg(files.size()));
    if (UpdateProcess->isChecked()) {
        // Appending this folder shows the same list as refilling it, unless
        // the box was ticked only now and earlier folders are missing.
        if (m_found->entries().size() + folderFound.size() == files.size())
            m_found->append(folderFound);
        else
            m_found->setEntries(files);
    }
    // Example: with Use limit ticked and a limit of 100, a folder that takes Files from 90 to 130
    // ends the search with all 130 kept, because the whole folder is added before this check.
    Canceled = m_stopRequested || (UseLimit->isChecked() && files.size() >= m_foundLimit);
}

void TFindForm::FindFile1AfterExecute()
{
    // The list is refilled from the full Files, also after Stop or the limit, so it is complete
    // even when Update in process was off.
    m_found->setEntries(FindFile1->Files());
    m_searching = false;
    Button1->setText(QStringLiteral("&Find"));
    enableResultButtons();
    Animate1->hide();
    Animate1->stop();
    m_stopRequested = false;
    // Moving focus to the list makes Go to the default button through the focus filter.
    ListBox1->setFocus();
}

void TFindForm::Button2Click()
{
    const QModelIndex focused = ListBox1->currentIndex();
    // Without a valid current row, Go to does nothing.
    if (!focused.isValid() || focused.row() >= m_found->entries().size())
        return;
    FoundFileName = m_found->entries().at(focused.row());
    done(Accepted);
}

void TFindForm::Button4Click()
{
    const QStringList &entries = m_found->entries();
    if (entries.isEmpty())
        return;
    const QModelIndex focused = ListBox1->currentIndex();
    // Panel takes the current row, or the first entry when there is none.
    FoundFileName = focused.isValid() && focused.row() < entries.size() ? entries.at(focused.row()) : entries.first();
    done(FindPanelResult);
}

void TFindForm::Button5Click()
{
    m_found->setEntries({});
    Edit1->setFocus();
}

void TFindForm::Button3Click()
{
    if (m_searching) {
        m_stopRequested = true;
        // Close during a search only asks it to stop and sets the result to 0, the value of
        // Rejected; the dialog stays open.
        setResult(0);
        return;
    }
    done(Rejected);
}

void TFindForm::reject()
{
    // Esc is the Close button.
    Button3Click();
}

void TFindForm::done(int result)
{
    // A walk left running would go on filling the found list of a closed
    // dialog, and its results would turn up in the next search.
    FindFile1->Cancel();
    // Cancel does nothing when no walk is running, so every way of ending the dialog can call it.
    QDialog::done(result);
}

void TFindForm::closeEvent(QCloseEvent *event)
{
    // The title bar's close stops the search, then closes as Close does.
    FindFile1->Cancel();
    QDialog::closeEvent(event);
}

} // namespace sonavex
