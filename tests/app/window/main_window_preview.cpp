// Shows the main window's body at its design size with a few sample
// entries, so that its look can be checked under X.
#include "app/view/HintController.h"
#include "app/view/StartupView.h"
#include "app/view/ViewController.h"
#include "app/window/MainWindowCommands.h"
#include "app/window/MainWindowUi.h"
#include "browse/DriveSet.h"
#include "browse/FilterComboBox.h"
#include "core/CommandTable.h"
#include "core/settings/Settings.h"

#include <QApplication>
#include <QMainWindow>

// Runs the start steps on a bare QMainWindow with hints on, every bar and both panes shown; no
// settings file is read and no stored values are applied.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow form;
    sonavex::MainWindowUi ui;
    ui.setupUi(&form);

    sonavex::Settings settings;
    settings.ShowHints = true;
    settings.Panel1 = settings.Panel2 = settings.Panel3 = settings.SecondPanel = true;
    const QString idle = QStringLiteral("Welcome to Sonavex! Press F9 to configure SX.");

    sonavex::CommandTable commands;
    sonavex::ViewController view(ui);
    view.bind(commands);
    sonavex::HintController hints(settings, idle, ui);
    sonavex::applyTimeDisplaySize(ui);
    hints.install(&form);
    sonavex::applyPageTabs(ui, settings);
    sonavex::applyPanelVisibility(ui, settings);
    sonavex::applyPaneWidths(ui, settings);
    sonavex::connectCommands(ui, &form, commands);

    // Sample entries are added only when the design left a box empty, so the filter box and both
    // drive strips show something to judge.
    if (ui.filterBox->count() == 0)
        ui.filterBox->addItem(QStringLiteral("Sound files (*.wav;*.mid;*.rmi)"));
    if (ui.leftDrives->count() == 0) {
        for (const char *drive : {"C:", "D:"}) {
            ui.leftDrives->addTab(QLatin1String(drive));
            ui.rightDrives->addTab(QLatin1String(drive));
        }
    }
    // Placed at the top-left of the screen so the whole window can be seen.
    form.move(0, 0);
    form.show();
    return app.exec();
}
