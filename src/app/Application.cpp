#include "app/Application.h"

#include "app/AboutWindow.h"
#include "app/ErrorDisplay.h"
#include "app/MusicForm.h"
#include "core/settings/Settings.h"
#include "browse/BrowseController.h"
#include "browse/SetFilterDialog.h"
#include "fileops/EnterStringDialog.h"
#include "fileops/RenameDialog.h"
#include "options/OptForm.h"
#include "platform/SettingsStore.h"
#include "player/video/AviWin.h"
#include "search/ConfFavoritesDialog.h"
#include "search/FindForm.h"

#include "core/CommandTable.h"

#include <QDir>

namespace sonavex {

int runApplication(int argc, char *argv[])
{
    SonavexApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sonavex"));
    QApplication::setOrganizationName(QStringLiteral("Brenvik"));

    // Only the presence of a parameter counts.
    const bool noParams = argc <= 1;

    platform::IniSettingsStore store;
    Settings settings;
    PersistedLists lists;
    LoadSettings(store, noParams, QDir::currentPath(), settings, lists);

    // The windows, created in their fixed order; each lives until the end.
    TMusicForm form({settings, lists, store, noParams});
    TEnterString enterString(&form);
    TConfFavorites confFavorites(&form);
    TRenameDialog renameDialog(&form);
    AboutWindow about(&form);
    TOptForm options(&form);
    TFindForm find(&form);
    TSetFilter setFilter(&form);
    form.browse().setSetFilterDialog(&setFilter);
    form.setSearchDialogs(&find, &confFavorites);

    form.commands().bind(QStringLiteral("About1Click"), [&about] { about.exec(); });

    form.hide();
    TAviWin videoWindow(settings.AviLeft, settings.AviTop);
    form.setVideoWindow(&videoWindow);
    form.show();
    form.setAppReady();

    return app.exec();
}

} // namespace sonavex
