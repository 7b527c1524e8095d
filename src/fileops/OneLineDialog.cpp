/*
 * Builds a small dialog from a label, a one-line edit and OK and Cancel buttons, sized once to its
 * content and held there; each showing puts the cursor in the edit and centres the dialog on the
 * primary screen.
 */
#include "fileops/OneLineDialog.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace sonavex {

OneLineDialog::OneLineDialog(const QString &caption, const QString &label, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(caption);
    auto *layout = new QVBoxLayout(this);
    auto *text = new QLabel(label, this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Binding the label to the edit lets a mnemonic in the label text move focus to the edit.
    text->setBuddy(Edit1);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(text);
    layout->addWidget(Edit1);
    layout->addWidget(buttons);
    // The width is 360 and the height is what the layout needs; fixing the size then stops the
    // user from resizing it.
    resize(360, sizeHint().height());
    setFixedSize(size());
}

void OneLineDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Edit1->setFocus();
    // Centres on the primary screen's available area, not over the parent; with no screen the
    // position is left where the base class put it.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

} // namespace sonavex
