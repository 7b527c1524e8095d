/*
 * Builds the "Set filter" dialog: seven labelled check boxes in a two-column grid inside a group
 * box, with OK and Cancel below. boxes() pairs each box with its FileAttribute flag. setAttributes
 * and attributes both walk that table, so the table alone decides which box stands for which flag.
 * EditAttributeFilter loads a set into the dialog, runs it modally and writes the ticked flags
 * back only on OK.
 */
#include "browse/SetFilterDialog.h"

#include "controls/CheckBox95.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace sonavex {

namespace {
TCheckBox95 *makeBox(QWidget *parent, const char *name, const QString &caption)
{
    auto *box = new TCheckBox95(parent);
    box->setObjectName(QLatin1String(name));
    box->setText(caption);
    return box;
}
} // namespace

TSetFilter::TSetFilter(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SetFilter"));
    setWindowTitle(QStringLiteral("Set filter"));
    auto *group = new QGroupBox(QStringLiteral("FileType:"), this);
    CheckBox951 = makeBox(group, "CheckBox951", QStringLiteral("ReadOnly"));
    CheckBox952 = makeBox(group, "CheckBox952", QStringLiteral("Hidden"));
    CheckBox953 = makeBox(group, "CheckBox953", QStringLiteral("System"));
    CheckBox954 = makeBox(group, "CheckBox954", QStringLiteral("Archive"));
    CheckBox955 = makeBox(group, "CheckBox955", QStringLiteral("VolumeID"));
    CheckBox956 = makeBox(group, "CheckBox956", QStringLiteral("Directory"));
    CheckBox957 = makeBox(group, "CheckBox957", QStringLiteral("Normal"));

    // The left column holds rows 0 to 3 (ReadOnly to Archive), and the right column holds rows 0
    // to 2 (VolumeID to Normal).
    auto *grid = new QGridLayout(group);
    const QList<TCheckBox95 *> left{CheckBox951, CheckBox952, CheckBox953, CheckBox954};
    const QList<TCheckBox95 *> right{CheckBox955, CheckBox956, CheckBox957};
    for (int row = 0; row < left.size(); ++row)
        grid->addWidget(left[row], row, 0);
    for (int row = 0; row < right.size(); ++row)
        grid->addWidget(right[row], row, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    // The default button is the one Enter presses, so Enter accepts the dialog.
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    // SetFixedSize pins the dialog to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QList<std::pair<TCheckBox95 *, FileAttribute>> TSetFilter::boxes() const
{
    // The pair order differs from the grid order; only the pairing matters, since both callers
    // visit every pair.
    return {{CheckBox951, FileAttribute::ReadOnly},  {CheckBox952, FileAttribute::Hidden},
            {CheckBox953, FileAttribute::System},    {CheckBox955, FileAttribute::VolumeID},
            {CheckBox956, FileAttribute::Directory}, {CheckBox954, FileAttribute::Archive},
            {CheckBox957, FileAttribute::Normal}};
}

void TSetFilter::setAttributes(FileAttributeSet set)
{
    // Every box is set, so a flag missing from `set` clears its box rather than leaving a tick
    // from an earlier showing.
    for (const auto &[box, flag] : boxes())
        box->setChecked(set.testFlag(flag));
}

FileAttributeSet TSetFilter::attributes() const
{
    // The set starts empty, so with every box unticked the result is an empty set.
    FileAttributeSet set;
    for (const auto &[box, flag] : boxes())
        if (box->isChecked())
            set |= flag;
    return set;
}

void TSetFilter::showEvent(QShowEvent *event)
{
    // Focus is set after the base handler runs, so the first box takes focus on every showing.
    QDialog::showEvent(event);
    CheckBox951->setFocus();
}

void EditAttributeFilter(TSetFilter &dialog, FileAttributeSet &set)
{
    dialog.setAttributes(set);
    // exec() blocks in a local event loop; on Cancel or when the window is closed, `set` keeps its
    // old value.
    if (dialog.exec() == QDialog::Accepted)
        set = dialog.attributes();
}

} // namespace sonavex
