/*
 * A dialog for editing a list of favorite folders. setEntries fills the list, the user edits it,
 * and entries reads it back after accept. The line edit mirrors the selected entry. Update writes
 * the edit's text over that entry and Delete removes it, and both act only when an entry is
 * selected. An event filter on the edit makes Update the default button while the edit has focus,
 * and lets Up and Down in the edit move the list's selection.
 */
#include "search/ConfFavoritesDialog.h"

#include "controls/KeloBevel.h"
#include "search/Named.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace sonavex {

using search::named;

TConfFavorites::TConfFavorites(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ConfFavorites"));
    setWindowTitle(QStringLiteral("Configure favorites"));

    Edit1 = named(new QLineEdit(this), "Edit1");
    KeloBevel1 = named(new TKeloBevel(this), "KeloBevel1");
    ListBox1 = named(new QListWidget(KeloBevel1), "ListBox1");
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Its label stands outside the bevel, where screen readers do not look.
    ListBox1->setAccessibleName(QStringLiteral("Your favorites"));
    Edit1->setAccessibleName(QStringLiteral("Favorite folder"));
    auto *listLabel = new QLabel(QStringLiteral("Your favorites:"), this);
    listLabel->setBuddy(ListBox1);
    UpdateBtn = named(new QPushButton(QStringLiteral("Update"), this), "UpdateBtn");
    DelBtn = named(new QPushButton(QStringLiteral("Delete"), this), "DelBtn");
    OkBtn = named(new QPushButton(QStringLiteral("OK"), this), "OkBtn");
    CancelBtn = named(new QPushButton(QStringLiteral("Cancel"), this), "CancelBtn");
    // Auto-default is off for every button, so only the explicit setDefault calls decide which
    // button Enter presses.
    for (QPushButton *button : {UpdateBtn, DelBtn, OkBtn, CancelBtn})
        button->setAutoDefault(false);
    OkBtn->setDefault(true);

    auto *bevel = new QVBoxLayout(KeloBevel1);
    bevel->setContentsMargins(4, 4, 4, 4);
    bevel->addWidget(ListBox1);
    auto *left = new QVBoxLayout;
    left->addWidget(Edit1);
    left->addWidget(listLabel);
    left->addWidget(KeloBevel1, 1);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *button : {UpdateBtn, DelBtn, OkBtn, CancelBtn})
        buttons->addWidget(button);
    buttons->addStretch();
    auto *main = new QHBoxLayout(this);
    main->addLayout(left, 1);
    main->addLayout(buttons);
    setFixedSize(420, 280);

    connect(UpdateBtn, &QPushButton::clicked, this, &TConfFavorites::UpdateBtnClick);
    connect(DelBtn, &QPushButton::clicked, this, &TConfFavorites::DelBtnClick);
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListBox1, &QListWidget::itemClicked, this, &TConfFavorites::ListBox1Click);
    // Whatever moves the selection (mouse, keys in the list or in the edit,
    // code), the edit shows the entry that Update will replace.
    connect(ListBox1, &QListWidget::currentItemChanged, this, [this](const QListWidgetItem *current) {
        // current is null when the list is cleared or becomes empty; in that case the edit keeps
        // its text.
        if (current) {
            Edit1->setText(current->text());
            Edit1->selectAll();
        }
    });
    // The filter sends the edit's focus and key events to Edit1Enter, Edit1Exit, Edit1KeyDown and
    // Edit1KeyUp.
    Edit1->installEventFilter(this);
}

void TConfFavorites::setEntries(const QStringList &entries)
{
    ListBox1->clear();
    ListBox1->addItems(entries);
}

QStringList TConfFavorites::entries() const
{
    QStringList entries;
    for (int i = 0; i < ListBox1->count(); ++i)
        entries.append(ListBox1->item(i)->text());
    return entries;
}

void TConfFavorites::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TConfFavorites::FormActivate()
{
    // Each showing selects the first entry. On an empty list no item becomes current, so
    // showSelected leaves the edit as it is.
    ListBox1->setCurrentRow(0);
    showSelected();
    Edit1->setFocus();
}

void TConfFavorites::showSelected()
{
    // With nothing selected (right after Delete) the edit keeps its text.
    if (const QListWidgetItem *item = ListBox1->currentItem(); item && item->isSelected()) {
        Edit1->setText(item->text());
        Edit1->selectAll();
    }
}

void TConfFavorites::ListBox1Click()
{
    // This sets the text without selecting it. A click on the entry that is already current still
    // refills the edit after the user has typed in it.
    if (const QListWidgetItem *item = ListBox1->currentItem())
        Edit1->setText(item->text());
}

void TConfFavorites::Edit1Enter()
{
    OkBtn->setDefault(false);
    UpdateBtn->setDefault(true);
}

void TConfFavorites::Edit1Exit()
{
    UpdateBtn->setDefault(false);
    OkBtn->setDefault(true);
}

bool TConfFavorites::Edit1KeyDown(int key)
{
    const QListWidgetItem *current = ListBox1->currentItem();
    // row is -1 when nothing is selected. Down then selects the first entry, and Up does nothing.
    // With an empty list, -1 < -1 fails, so Down does nothing either.
    const int row = current && current->isSelected() ? ListBox1->row(current) : -1;
    if (key == Qt::Key_Up) {
        if (row > 0)
            ListBox1->setCurrentRow(row - 1);
        // Up and Down are consumed even at the ends of the list, so they never move the cursor
        // inside the edit.
        return true;
    }
    if (key == Qt::Key_Down) {
        if (row < ListBox1->count() - 1)
            ListBox1->setCurrentRow(row + 1);
        return true;
    }
    return false;
}

void TConfFavorites::Edit1KeyUp(int key)
{
    // On release, showSelected selects the whole text of the edit, so the next keystroke replaces
    // it.
    if (key == Qt::Key_Up || key == Qt::Key_Down)
        showSelected();
}

void TConfFavorites::UpdateBtnClick()
{
    QListWidgetItem *item = ListBox1->currentItem();
    if (!item || !item->isSelected())
        return;
    item->setText(Edit1->text());
}

void TConfFavorites::DelBtnClick()
{
    QListWidgetItem *item = ListBox1->currentItem();
    if (!item || !item->isSelected())
        return;
    delete ListBox1->takeItem(ListBox1->row(item));
    // After a delete there is no current row and no selection. Update and Delete then do nothing
    // until an entry is chosen again, and the edit keeps the deleted entry's text.
    ListBox1->setCurrentRow(-1);
    ListBox1->clearSelection();
}

bool TConfFavorites::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit1) {
        switch (event->type()) {
        case QEvent::FocusIn:
            Edit1Enter();
            break;
        case QEvent::FocusOut:
            Edit1Exit();
            break;
        case QEvent::KeyPress:
            if (Edit1KeyDown(static_cast<QKeyEvent *>(event)->key()))
                return true;
            break;
        case QEvent::KeyRelease:
            Edit1KeyUp(static_cast<QKeyEvent *>(event)->key());
            break;
        default:
            break;
        }
    }
    // Events not consumed above go on to the base filter and then to the edit, including focus
    // changes and keys other than Up and Down.
    return QDialog::eventFilter(watched, event);
}

} // namespace sonavex
