#include "app/AboutWindow.h"

#include "BuildInfo.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace sonavex {

AboutWindow::AboutWindow(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About SX"));
    // Created with this dialog as its parent; each label and the button box become the dialog's
    // children once added to the layout.
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(QStringLiteral("<b>%1 %2</b>").arg(QLatin1String(buildinfo::ProductName),
                                                               QLatin1String(buildinfo::ProductVersion)));
    layout->addWidget(title);
    layout->addWidget(new QLabel(QLatin1String(buildinfo::FileDescription)));
    layout->addWidget(new QLabel(QStringLiteral("Version %1").arg(QLatin1String(buildinfo::FileVersion))));
    layout->addWidget(new QLabel(QLatin1String(buildinfo::LegalCopyright)));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

} // namespace sonavex
