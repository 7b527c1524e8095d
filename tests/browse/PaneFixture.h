/*
 * Gives browse-pane tests both folder panes and their controller over a temporary folder tree and
 * a fixed drive table. The constructor builds the tree, swaps in the drive table and current
 * folder, and installs a prompt handler that records each prompt and answers true. It then creates
 * the widgets under one window, fills the settings, and runs the controller's startup steps. The
 * destructor puts back the prompt handler, drive table and current folder, so each test leaves the
 * process as it found it.
 */
#pragma once

// Both folder panes over a drive table of test folders:
// C (fixed) with music/ and pictures/, D (CD-ROM), H (network).

#include "browse/BrowseController.h"
#include "browse/DirectoryListBox.h"
#include "browse/DriveSet.h"
#include "browse/FileListBox.h"
#include "browse/FilterComboBox.h"
#include "browse/SetFilterDialog.h"
#include "core/settings/Settings.h"
#include "platform/Prompt.h"
#include "platform/fs/DriveTable.h"
#include "platform/fs/FileName.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

namespace sonavex::testing {

// Creates an empty file with POSIX open, after encoding the name with platform::encodeName. An
// existing file keeps its content because O_TRUNC is not given. A failed QVERIFY2 records the
// failure and returns only from this helper.
inline void touch(const QString &path)
{
    const int fd = ::open(platform::encodeName(path).constData(), O_CREAT | O_WRONLY, 0644);
    QVERIFY2(fd >= 0, qPrintable(path));
    ::close(fd);
}

struct PaneFixture {
    QTemporaryDir tmp;
    QString c, d, h;
    // Captured while the object's members are initialised, before the constructor body switches
    // the current folder to c.
    QString before = platform::currentFolder();
    // Holds the table that was active before, so the destructor can reinstall it.
    std::unique_ptr<platform::DriveTable> previousTable;
    Settings settings;
    QWidget window;
    BrowseWidgets w;
    // Declared after window and settings, so it is destroyed before the widgets it works on and
    // the settings it was given.
    std::unique_ptr<BrowseController> controller;
    QStringList prompts;

    // The filter index goes into settings.Filter before restoreFilter runs.
    explicit PaneFixture(int filter = 0)
    {
        c = tmp.path() + "/c";
        d = tmp.path() + "/d";
        h = tmp.path() + "/h";
        for (const QString &folder : {c + "/music/sub", c + "/pictures", d + "/disc", h})
            QDir().mkpath(folder);
        // Among the names are a dot-named file and a .jpg, next to the .wav, .mid, .mp3 and .rmi
        // names.
        for (const char *name : {"a.wav", "b.mid", "c.mp3", "d.rmi", "pic.jpg", ".hidden.wav"})
            touch(c + "/music/" + name);
        touch(d + "/disc/track01.cda");
        previousTable = platform::setDriveTable(std::make_unique<platform::FixedDriveTable>(
            QList<platform::Drive>{{'A', dtFloppy, tmp.path() + "/a", {}},
                                   {'C', dtFixed, c, {}},
                                   {'D', dtCDROM, d, {}},
                                   {'H', dtNetwork, h, {}}}));
        platform::setCurrentFolder(c);
        // Each prompt is stored as "caption: text" in prompts and answered with true.
        setPromptHandler([this](const QString &caption, const QString &text) {
            prompts << caption + ": " + text;
            return true;
        });

        // Every widget is parented to window and is deleted with it.
        w.left.drives = new TDriveSet(&window);
        w.right.drives = new TDriveSet(&window);
        w.left.folders = new DirectoryListBox(&window);
        w.right.folders = new DirectoryListBox(&window);
        w.left.files = new FileListBox(&window);
        w.right.files = new FileListBox(&window);
        w.filterBox = new FilterComboBox(&window);
        w.selectedFileField = new QLineEdit(&window);
        w.favoritesBox = new QComboBox(&window);
        w.favoritesBox->setEditable(true);
        w.SetFilter = new TSetFilter(&window);
        w.Window = &window;

        settings.LastDirectory = c + "/music";
        settings.CopyPath = d + "/disc";
        settings.Filter = filter;
        // The controller is built only after the widgets and settings are in place, and the
        // following startup calls run in this order.
        controller = std::make_unique<BrowseController>(settings, w);
        controller->rebuildDriveTabs();
        controller->selectStartDrives();
        controller->restoreFolders();
        controller->restoreFilter();
        controller->showLeftFolderInFavorites();
    }

    ~PaneFixture()
    {
        // An empty handler removes the recording lambda, which captures this.
        setPromptHandler({});
        platform::setDriveTable(std::move(previousTable));
        platform::setCurrentFolder(before);
    }

    // Returns the item texts of a file list in list order.
    static QStringList items(const FileListBox *list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    }

    static QStringList tabs(const QTabBar *bar)
    {
        QStringList texts;
        for (int i = 0; i < bar->count(); ++i)
            texts << bar->tabText(i);
        return texts;
    }
};

} // namespace sonavex::testing
