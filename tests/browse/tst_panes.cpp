/*
 * Tests the two browsing panes that PaneFixture builds: each pane's drive tabs, folder list and
 * file list, plus the filter box, favourites box, selected-file field and the BrowseController
 * that ties them together. Each test starts from a fresh fixture and acts through controller
 * slots, widget setters, emitted signals or key clicks. It then compares folders, drive letters,
 * listed items, masks and the stored settings. The tests rely on one chain: a drive change moves
 * the folder list, the folder list moves the file list, and the right pane's folder is copied into
 * settings.CopyPath.
 */
#include "PaneFixture.h"

#include "browse/MediaFilters.h"
#include "controls/CheckBox95.h"
#include "platform/fs/FileName.h"
#include "platform/fs/FileSystemError.h"
#include "platform/fs/FileUrl.h"
#include "platform/fs/FolderReader.h"

#include <QMimeData>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QUrl>
#include <sys/stat.h>
#include <QTimer>

using namespace sonavex;
using namespace sonavex::testing;

// QTEST_MAIN runs these slots in the order they are declared, and each slot ending in _data
// supplies the rows for the slot of the same name without that suffix.
class TestPanes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startShowsStoredFolders();
    void startReadsEachListOnce_data();
    void startReadsEachListOnce();
    void folderColumns();
    void leftListShowsFilterFiles_data();
    void leftListShowsFilterFiles();
    void filterKeys_data();
    void filterKeys();
    void outOfRangeFilterEndsOnAll();
    void modernFilters();
    void dragCarriesTheFileForOtherPrograms();
    void echoFollowsSelection();
    void enterPlays();
    void firstKeyOnEntrySelects_data();
    void firstKeyOnEntrySelects();
    void driveKeys();
    void drivesRefresh();
    void refreshRebuildsBothStripsThenReports();
    void tabFollowsThePanesDrive();
    void goThroughALinkLandsInThatFolder();
    void goTo();
    void getThisDirectory();
    void attributeFilterDialog();
    void reloadKeepsVanishedFolder();
    void longReadLetsEventsThrough();
    void badNamesListed();
};

// The fixture opens the left pane on C's music folder and the right pane on D's disc folder. The
// favourites box and the process's current folder follow the left pane, and CopyPath follows the
// right pane.
void TestPanes::startShowsStoredFolders()
{
    PaneFixture f;
    QCOMPARE(f.w.left.folders->directory(), f.c + "/music");
    QCOMPARE(f.w.left.files->directory(), f.c + "/music");
    QCOMPARE(f.w.right.folders->directory(), f.d + "/disc");
    QCOMPARE(f.w.left.drives->GetCurDisk(), QStringLiteral("C:"));
    QCOMPARE(f.w.right.drives->GetCurDisk(), QStringLiteral("D:"));
    QCOMPARE(f.w.favoritesBox->currentText(), f.c + "/music");
    QCOMPARE(platform::currentFolder(), f.c + "/music");
    QCOMPARE(f.settings.CopyPath, f.d + "/disc");
    // Path from the drive root, then the subfolders.
    const DirectoryListBox *folders = f.w.left.folders;
    // For C/music the folder list shows three lines: the drive root, the open folder as current
    // row 1, and its one subfolder. folderOfLine turns a line back into a full path.
    QCOMPARE(folders->count(), 3);
    QCOMPARE(folders->item(0)->text(), f.c);
    QCOMPARE(folders->item(1)->text(), QStringLiteral("music"));
    QCOMPARE(folders->currentRow(), 1);
    QCOMPARE(folders->item(2)->text(), QStringLiteral("sub"));
    QCOMPARE(folders->folderOfLine(2), f.c + "/music/sub");
}

void TestPanes::startReadsEachListOnce_data()
{
    QTest::addColumn<int>("filter");
    // Row 0 is the filter the box holds from the start, and row 7 is a stored filter that has to
    // be restored.
    QTest::newRow("first filter, as the list starts") << 0;
    QTest::newRow("another filter") << 7;
}

// Drive, folder and filter are restored one after another; each file list is
// read when all of its are in place, not at every step.
void TestPanes::startReadsEachListOnce()
{
    QFETCH(int, filter);
    PaneFixture f(filter);
    // readSerial must be 1 on both lists: the list is read once, whichever filter was restored.
    QCOMPARE(f.w.left.files->readSerial(), 1u);
    QCOMPARE(f.w.right.files->readSerial(), 1u);
    // The left list's mask is taken from the filter box's item data at the restored index.
    QCOMPARE(f.w.left.files->mask(), f.w.filterBox->itemData(filter).toString());
    QVERIFY(f.w.left.files->indexOf(QStringLiteral("a.wav")) >= 0);
}

void TestPanes::folderColumns()
{
    PaneFixture f;
    DirectoryListBox *folders = f.w.left.folders;
    folders->resize(200, 100);
    folders->setColumns(3);
    QVERIFY(folders->isWrapping());
    // With three columns, each grid cell takes a third of the viewport width, so a 198-pixel
    // viewport gives 66-pixel cells.
    QCOMPARE(folders->gridSize().width(), (folders->viewport()->width() + 3 - 3) / 3);
    // Zero columns turns wrapping off and resets the grid size to an invalid QSize.
    folders->setColumns(0);
    QVERIFY(!folders->isWrapping());
    QCOMPARE(folders->gridSize(), QSize());
}

void TestPanes::leftListShowsFilterFiles_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QStringList>("items");
    // The music folder holds a.wav, b.mid, c.mp3, d.rmi and pic.jpg. Filter 0 keeps the three
    // sound files, 9 keeps c.mp3, 10 keeps pic.jpg, and 8 (CD audio) keeps none of them.
    QTest::newRow("sound") << 0 << QStringList{"a.wav", "b.mid", "d.rmi"};
    QTest::newRow("mp?") << 9 << QStringList{"c.mp3"};
    QTest::newRow("graphics") << 10 << QStringList{"pic.jpg"};
    QTest::newRow("cd audio") << 8 << QStringList{};
}

void TestPanes::leftListShowsFilterFiles()
{
    QFETCH(int, filter);
    QFETCH(QStringList, items);
    PaneFixture f;
    f.w.filterBox->setCurrentIndex(filter);
    // QComboBox::setCurrentIndex does not emit activated, so the test emits it by hand to reach
    // the handler that re-reads the left list.
    Q_EMIT f.w.filterBox->activated(filter); // the user's choice
    QCOMPARE(f.items(f.w.left.files), items);
    QCOMPARE(f.w.left.files->mask(), mediaFilters()[filter].mask);
    // The right list shows every plain file.
    QCOMPARE(f.items(f.w.right.files), QStringList{"track01.cda"});
    // The same music folder shown on the right lists all five files whatever the left filter is.
    f.w.right.folders->setDirectory(f.c + "/music");
    QCOMPARE(f.items(f.w.right.files), (QStringList{"a.wav", "b.mid", "c.mp3", "d.rmi", "pic.jpg"}));
}

void TestPanes::filterKeys_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("next"); // F4, else F11
    QTest::addColumn<int>("selected");
    // F4 steps forward one entry, and it starts at 0 when nothing is selected. From 11 (All) it
    // goes to 0, and from 13, the last entry, it also goes back to 0.
    QTest::newRow("F4 steps") << 3 << true << 4;
    QTest::newRow("F4 on All wraps to Sound") << 11 << true << 0;
    QTest::newRow("F4 with none selected") << -1 << true << 0;
    // F11 toggles between All (11) and CD Audio (8), and from any other entry, including the
    // modern ones, it selects All.
    QTest::newRow("F11 selects All") << 2 << false << 11;
    QTest::newRow("F11 on All selects CD Audio") << 11 << false << 8;
    QTest::newRow("F11 on CD Audio selects All") << 8 << false << 11;
    QTest::newRow("F4 from modern audio to modern video") << 12 << true << 13;
    QTest::newRow("F4 on modern video wraps to Sound") << 13 << true << 0;
    QTest::newRow("F11 on modern audio selects All") << 12 << false << 11;
}

void TestPanes::filterKeys()
{
    QFETCH(int, start);
    QFETCH(bool, next);
    QFETCH(int, selected);
    PaneFixture f;
    f.w.filterBox->setCurrentIndex(start);
    // Both slots must move three things together: the box's index, the left list's mask and the
    // controller's filterIndex.
    next ? f.controller->nextfilter1Click() : f.controller->allfilter1Click();
    QCOMPARE(f.w.filterBox->currentIndex(), selected);
    QCOMPARE(f.w.left.files->mask(), mediaFilters()[selected].mask);
    QCOMPARE(f.controller->filterIndex(), selected);
}

void TestPanes::outOfRangeFilterEndsOnAll()
{
    PaneFixture f;
    // 14 is one past the last entry (13), so restoring it falls back to All, and the list shows
    // all five files.
    f.settings.Filter = 14;
    f.controller->restoreFilter();
    QCOMPARE(f.w.filterBox->currentIndex(), AllFilter);
    QCOMPARE(f.items(f.w.left.files), (QStringList{"a.wav", "b.mid", "c.mp3", "d.rmi", "pic.jpg"}));
    // No entry selected: reading the mask also means "All", not the last entry.
    f.w.filterBox->setCurrentIndex(-1);
    // Reading mask() with no entry selected also puts the box back on AllFilter.
    QCOMPARE(f.w.filterBox->mask(), mediaFilters()[AllFilter].mask);
    QCOMPARE(f.w.filterBox->currentIndex(), AllFilter);
}

void TestPanes::modernFilters()
{
    PaneFixture f;
    // The mixed-case extensions check that matching ignores case. n.mp4v must match neither the
    // modern video filter nor the "*.mp?" filter.
    for (const char *name : {"x.flac", "y.OPUS", "z.oga", "t.m4a", "v.mp4", "w.webm", "m.MKV", "q.mov", "n.mp4v"})
        touch(f.c + "/music/" + name);
    f.settings.Filter = ModernAudioFilter; // a stored entry after "All" comes back
    f.controller->restoreFilter();
    QCOMPARE(f.w.filterBox->currentText(), "Modern audio (*.flac;*.ogg;*.oga;*.opus;*.m4a;*.aac)");
    // Items come back sorted by name, so t.m4a comes before x.flac.
    QCOMPARE(f.items(f.w.left.files), (QStringList{"t.m4a", "x.flac", "y.OPUS", "z.oga"}));
    f.controller->nextfilter1Click();
    QCOMPARE(f.w.filterBox->currentText(), "Modern video (*.mp4;*.mkv;*.webm;*.mov)");
    QCOMPARE(f.items(f.w.left.files), (QStringList{"m.MKV", "q.mov", "v.mp4", "w.webm"}));
    QCOMPARE(f.controller->filterIndex(), ModernVideoFilter);
    // "*.mp?" takes .mp4 too.
    f.w.filterBox->setCurrentIndex(9);
    Q_EMIT f.w.filterBox->activated(9);
    // The "?" matches exactly one character, so v.mp4 is listed and n.mp4v is not.
    QCOMPARE(f.items(f.w.left.files), (QStringList{"c.mp3", "v.mp4"}));
}

void TestPanes::echoFollowsSelection()
{
    PaneFixture f;
    FileListBox *list = f.w.left.files;
    // With nothing selected, the selected-file field shows the list's mask.
    QCOMPARE(f.w.selectedFileField->text(), list->mask());
    QSignalSpy echoes(f.w.selectedFileField, &QLineEdit::textChanged);
    list->setItemIndex(1);
    QCOMPARE(f.w.selectedFileField->text(), QStringLiteral("b.mid"));
    QCOMPARE(list->fileName(), f.c + "/music/b.mid");
    list->setItemIndex(1); // the same file again starts nothing
    // Only the first setItemIndex(1) changed the field's text, so the spy counts 1.
    QCOMPARE(echoes.count(), 1);
    f.controller->nextfilter1Click();
    QCOMPARE(list->itemIndex(), -1);
    // A filter change clears the selection, and the field then shows the new filter's mask (entry
    // 1) instead of a file name.
    QCOMPARE(f.w.selectedFileField->text(), mediaFilters()[1].mask);
    QCOMPARE(list->fileName(), QString());
}

void TestPanes::enterPlays()
{
    PaneFixture f;
    QSignalSpy plays(f.controller.get(), &BrowseController::playRequested);
    f.w.left.files->setItemIndex(0);
    QTest::keyClick(f.w.left.files, Qt::Key_Return);
    // Only the left file list's Return emits playRequested.
    QCOMPARE(plays.count(), 1);
    QTest::keyClick(f.w.right.files, Qt::Key_Return); // the right list's Enter is not playing
    QCOMPARE(plays.count(), 1);
}

void TestPanes::firstKeyOnEntrySelects_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("selected");
    QTest::newRow("Home") << int(Qt::Key_Home) << 0;
    QTest::newRow("Down") << int(Qt::Key_Down) << 0;
    // End selects row 2, the last of the three sound files a.wav, b.mid and d.rmi.
    QTest::newRow("End") << int(Qt::Key_End) << 2;
}

void TestPanes::firstKeyOnEntrySelects()
{
    QFETCH(int, key);
    PaneFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    FileListBox *list = f.w.left.files;
    list->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(list->hasFocus());
    // The list starts with no selection, so the first key both selects a row and moves within the
    // list.
    QCOMPARE(list->itemIndex(), -1);
    QTest::keyClick(list, Qt::Key(key));
    QTEST(list->itemIndex(), "selected");
}

void TestPanes::driveKeys()
{
    PaneFixture f;
    // Before any list had the focus nothing happens.
    f.controller->chdrive2Click();
    QCOMPARE(f.w.left.drives->GetCurDisk(), QStringLiteral("C:"));
    QCOMPARE(f.w.right.drives->GetCurDisk(), QStringLiteral("D:"));

    f.controller->FileListBox1Enter();
    // The left strip holds only C and D, so stepping back from C wraps to D. D opens at its root,
    // and the process's current folder moves with it.
    f.controller->chdrive1Click(); // first tab: wraps to the last
    QCOMPARE(f.w.left.drives->GetCurDisk(), QStringLiteral("D:"));
    QCOMPARE(f.w.left.folders->directory(), f.d);
    QCOMPARE(platform::currentFolder(), f.d);
    f.controller->chdrive2Click(); // last tab: wraps to the first, back to C's current folder
    QCOMPARE(f.w.left.drives->GetCurDisk(), QStringLiteral("C:"));
    // Returning to C reopens the folder C was left in, not C's root.
    QCOMPARE(f.w.left.folders->directory(), f.c + "/music");

    f.controller->DirectoryListBox2Enter();
    // DirectoryListBox2Enter makes the right folder list the active pane, which ActivePane reports
    // as 4.
    QCOMPARE(int(f.controller->ActivePane()), 4);
    f.controller->chdrive2Click();
    // The right strip also has the network drive H, so stepping forward from D lands on H, and
    // CopyPath follows the right pane.
    QCOMPARE(f.w.right.drives->GetCurDisk(), QStringLiteral("H:"));
    QCOMPARE(f.w.right.folders->directory(), f.h);
    QCOMPARE(f.settings.CopyPath, f.h);
}

void TestPanes::drivesRefresh()
{
    PaneFixture f;
    f.w.left.drives->setCurrentIndex(1); // the user clicks <D:>
    QCOMPARE(f.w.left.folders->directory(), f.d);
    // After the refresh the left pane is back on C and C's music folder, not on D where the user
    // had moved it.
    f.controller->Refreshdrives1Click();
    QCOMPARE(f.w.left.drives->GetCurDisk(), QStringLiteral("C:"));
    QCOMPARE(f.w.left.folders->directory(), f.c + "/music");
}

// A drive gone from the left strip's remembered place: the right strip is
// rebuilt all the same, and the failure is reported after.
void TestPanes::refreshRebuildsBothStripsThenReports()
{
    PaneFixture f;
    f.w.left.drives->SelectDrive(u'D');
    // The new table has no D, the drive the left strip was on.
    auto fixtureTable = platform::setDriveTable(std::make_unique<platform::FixedDriveTable>(
        QList<platform::Drive>{{'C', dtFixed, f.c, {}}, {'H', dtNetwork, f.h, {}}}));
    try {
        f.controller->Refreshdrives1Click();
        QFAIL("no failure reported");
    } catch (const std::out_of_range &e) {
        // The failure comes as std::out_of_range, thrown only after both strips have been rebuilt.
        QCOMPARE(QString::fromLatin1(e.what()), QStringLiteral("Tab index out of bounds"));
    }
    // The left strip keeps C, since H is a network drive and has no left tab, and no tab is
    // selected. The right strip gets C and H, with H current.
    QCOMPARE(f.tabs(f.w.left.drives), QStringList{"<C:>"});
    QVERIFY(!f.w.left.drives->hasSelection());
    QCOMPARE(f.tabs(f.w.right.drives), (QStringList{"<C:>", "<H:>"}));
    QCOMPARE(f.w.right.drives->GetCurDisk(), QStringLiteral("H:"));
}

// Drives mounted inside another: E (fixed) in C's music folder, F (network,
// no tab on the left) in C's pictures folder.
static std::unique_ptr<platform::DriveTable> nestedDrives(const PaneFixture &f)
{
    // The mounts nest: E lies under C/music/sub and F under C/pictures. The deepest matching mount
    // decides a folder's drive, which tabFollowsThePanesDrive checks. Callers keep the result in a
    // local for as long as the test runs.
    return platform::setDriveTable(std::make_unique<platform::FixedDriveTable>(
        QList<platform::Drive>{{'C', dtFixed, f.c, {}},
                               {'D', dtCDROM, f.d, {}},
                               {'E', dtFixed, f.c + "/music/sub", {}},
                               {'F', dtNetwork, f.c + "/pictures", {}},
                               {'H', dtNetwork, f.h, {}}}));
}

void TestPanes::tabFollowsThePanesDrive()
{
    PaneFixture f;
    auto fixtureTable = nestedDrives(f);
    // The strips show the new table only after rebuildDriveTabs. The left strip then lists C, D
    // and E, since F and H are network drives.
    f.controller->rebuildDriveTabs();
    f.w.left.folders->setDirectory(f.c + "/music");
    QCOMPARE(f.tabs(f.w.left.drives), (QStringList{"<C:>", "<D:>", "<E:>"}));

    // Into another mount from the folder list: its tab, without a click.
    f.w.left.folders->setDirectory(f.c + "/music/sub");
    QCOMPARE(f.w.left.drives->GetCurDisk(), QStringLiteral("E:"));
    QCOMPARE(f.w.left.drives->rememberedPosition(), 0);
    // and the C tab leads back.
    f.w.left.drives->setCurrentIndex(0);
    // The C tab reopens C/music, the folder C was left in, not the E mount below it.
    QCOMPARE(f.w.left.folders->directory(), f.c + "/music");
    QCOMPARE(f.w.left.drives->GetCurDisk(), QStringLiteral("C:"));

    // A drive without a tab here: none is marked, and the C tab leads back.
    f.w.left.folders->setDirectory(f.c + "/pictures");
    QCOMPARE(f.w.left.drives->GetCurDisk(), QString());
    Q_EMIT f.w.left.drives->tabBarClicked(0);
    QCOMPARE(f.w.left.folders->directory(), f.c + "/music");
    QCOMPARE(f.w.left.drives->GetCurDisk(), QStringLiteral("C:"));

    // The right pane alike, where network drives have tabs.
    f.w.right.folders->setDirectory(f.c + "/music/sub");
    QCOMPARE(f.w.right.drives->GetCurDisk(), QStringLiteral("E:"));
    f.w.right.folders->setDirectory(f.c + "/pictures");
    // The right strip has network tabs, so F is marked there, and CopyPath takes the F folder.
    QCOMPARE(f.w.right.drives->GetCurDisk(), QStringLiteral("F:"));
    QCOMPARE(f.settings.CopyPath, f.c + "/pictures");
}

// Go to a folder through a symbolic link into another drive: the pane stays
// in that folder, and the drive keeps it as the folder the user reached.
void TestPanes::goThroughALinkLandsInThatFolder()
{
    PaneFixture f;
    const QString link = f.c + "/link";
    // The link sits in C but points into D's disc folder.
    QVERIFY(QFile::link(f.d + "/disc", link));
    f.w.left.drives->setCurrentIndex(1); // the user clicks <D:>
    QCOMPARE(f.w.left.folders->directory(), f.d);

    f.w.favoritesBox->setEditText(link);
    f.controller->GoBtnClick();
    // The pane keeps the link path instead of resolving it, so the drive is C. The list is empty
    // because the disc folder holds only track01.cda.
    QCOMPARE(f.w.left.folders->directory(), link);
    QCOMPARE(f.w.left.drives->GetCurDisk(), QStringLiteral("C:"));
    QCOMPARE(f.items(f.w.left.files), QStringList{});

    f.w.left.drives->setCurrentIndex(1);
    QCOMPARE(f.w.left.folders->directory(), f.d);
    f.w.left.drives->setCurrentIndex(0);
    // C remembers the link path as its folder, so its tab returns there and not to C/music.
    QCOMPARE(f.w.left.folders->directory(), link);
}

void TestPanes::goTo()
{
    PaneFixture f;
    f.w.favoritesBox->setEditText(f.c + "/nowhere");
    f.controller->GoBtnClick();
    // A missing folder raises exactly one information prompt and leaves both panes where they
    // were.
    QCOMPARE(f.prompts, QStringList{"Information: Specified directory does not exists!"});
    QCOMPARE(f.w.left.folders->directory(), f.c + "/music");
    QCOMPARE(f.w.right.folders->directory(), f.d + "/disc");

    f.w.favoritesBox->setEditText(f.d + "/disc");
    f.controller->GoBtnClick();
    // A valid path raises no further prompt and moves the left pane and its drive tab to D.
    QCOMPARE(f.prompts.size(), 1);
    QCOMPARE(f.w.left.folders->directory(), f.d + "/disc");
    QCOMPARE(f.w.left.drives->GetCurDisk(), QStringLiteral("D:"));
    QCOMPARE(f.items(f.w.left.files), QStringList{});
}

void TestPanes::getThisDirectory()
{
    PaneFixture f;
    f.controller->Getthisdirectory1Click();
    // The right pane's folder is copied into the left pane, the favourites box and the process's
    // current folder.
    QCOMPARE(f.w.left.folders->directory(), f.d + "/disc");
    QCOMPARE(f.w.left.drives->GetCurDisk(), QStringLiteral("D:"));
    QCOMPARE(f.w.favoritesBox->currentText(), f.d + "/disc");
    QCOMPARE(platform::currentFolder(), f.d + "/disc");
}

void TestPanes::attributeFilterDialog()
{
    PaneFixture f;
    TSetFilter *dialog = f.w.SetFilter;
    // Each answer is queued on the dialog for the next event-loop pass, while the dialog is open.
    // It first checks that focus starts on CheckBox951, then applies any edits, then accepts or
    // rejects.
    auto answer = [dialog](bool ok, std::function<void()> edit = {}) {
        QTimer::singleShot(0, dialog, [=] {
            QCOMPARE(dialog->focusWidget(), static_cast<QWidget *>(dialog->CheckBox951));
            if (edit)
                edit();
            ok ? dialog->accept() : dialog->reject();
        });
    };

    // Confirmed without changes: no re-read (a new file stays unlisted).
    f.w.right.folders->setDirectory(f.c + "/music");
    // new.wav appears after the right list was read, so it shows up only if the dialog triggers a
    // re-read.
    touch(f.c + "/music/new.wav");
    answer(true);
    f.controller->Setfilter2Click();
    QVERIFY(!f.items(f.w.right.files).contains("new.wav"));

    // Cancel changes nothing.
    answer(false, [dialog] { dialog->CheckBox957->setChecked(false); });
    f.controller->Setfilter1Click();
    // Cancel discards the unchecked box, and the left list keeps only Normal.
    QCOMPARE(f.w.left.files->fileType(), FileAttributeSet(FileAttribute::Normal));

    // Hidden and Directory without Normal: hidden entries and folders in brackets.
    answer(true, [dialog] {
        // Unchecking 957 drops Normal, and checking 952 and 956 adds Hidden and Directory.
        dialog->CheckBox957->setChecked(false);
        dialog->CheckBox952->setChecked(true);
        dialog->CheckBox956->setChecked(true);
    });
    f.controller->Setfilter2Click();
    QCOMPARE(f.w.right.files->fileType(), FileAttribute::Hidden | FileAttribute::Directory);
    // Without Normal, the plain files drop out. What remains is the hidden file and the sub folder
    // in brackets.
    QCOMPARE(f.items(f.w.right.files), (QStringList{".hidden.wav", "[sub]"}));
    f.w.right.files->setItemIndex(1);
    QCOMPARE(f.w.right.files->fileName(), QString()); // a folder is no file
}

void TestPanes::reloadKeepsVanishedFolder()
{
    PaneFixture f;
    const QStringList shown = f.items(f.w.left.files);
    // The folder vanishes after it was listed.
    QVERIFY(QDir(f.c + "/music").removeRecursively());
    QTest::keyClick(f.w.left.files, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(f.w.left.folders->directory(), f.c + "/music");
    // A Ctrl+R on the file list that cannot read the folder keeps the folder and the items already
    // shown.
    QCOMPARE(f.items(f.w.left.files), shown);
    // Reloading the folder list empties the file list, which cannot be read again.
    QTest::keyClick(f.w.left.folders, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(f.w.left.folders->directory(), f.c + "/music");
    // The folder list keeps its three lines for the missing folder.
    QCOMPARE(f.w.left.folders->count(), 3);
    QCOMPARE(f.items(f.w.left.files), QStringList{});
    // A new mask on a vanished folder is reported; the pane can still leave.
    QVERIFY_THROWS_EXCEPTION(platform::FileSystemError, f.controller->nextfilter1Click());
    // Changing drive still works after the failed read.
    f.w.left.folders->setDrive('D');
    QCOMPARE(f.w.left.folders->directory(), f.d);
}

// While a large folder's read lets events through, a change asked of the
// list is read once it ends; the caller gets the list filled on return.
void TestPanes::longReadLetsEventsThrough()
{
    PaneFixture f;
    FileListBox *files = f.w.left.files;
    files->setMask("*.*");
    files->setDirectory(f.c + "/pictures");
    // Both listings are first taken with plain reads, to compare with the worker reads below.
    const QStringList pictures = f.items(files);
    files->setDirectory(f.c + "/music");
    const QStringList music = f.items(files);
    files->setDirectory(f.d + "/disc");

    FileListBox::setEveryReadOnWorker(true);
    // The switch is shared by every FileListBox, so the guard turns it off again even when a
    // QCOMPARE returns early.
    const auto restore = qScopeGuard([] { FileListBox::setEveryReadOnWorker(false); });
    files->setDirectory(f.c + "/music");
    QCOMPARE(f.items(files), music);

    bool ran = false;
    // The queued call runs during reread's event processing and changes the directory in the
    // middle of the read.
    QMetaObject::invokeMethod(files, [&] {
        ran = true;
        files->setDirectory(f.c + "/pictures");
    }, Qt::QueuedConnection);
    files->reread();
    QVERIFY(ran);
    QCOMPARE(files->directory(), f.c + "/pictures");
    QCOMPARE(f.items(files), pictures);
}

// A file manager takes the dragged file from text/uri-list; the bytes of a
// name that is not UTF-8 travel percent-encoded and come back unchanged.
void TestPanes::dragCarriesTheFileForOtherPrograms()
{
    PaneFixture f;
    const QString folder = f.c + "/drag me";
    QDir().mkpath(folder);
    // The name's bytes are not UTF-8, and decodeName keeps them so that encodeName can give the
    // same bytes back.
    const QString invalid = platform::decodeName("caf\xe9 #1.wav");
    touch(platform::joinPath(folder, invalid));
    f.w.left.folders->setDirectory(folder);
    f.w.left.files->setItemIndex(0);
    // Only while dragging out to other programs is on.
    f.w.left.files->setDragAutomatic(true);
    // Automatic dragging alone puts no URLs in the drag data.
    std::unique_ptr<QMimeData> data(f.w.left.files->dragData());
    QVERIFY(!data->hasUrls());
    f.w.left.files->setDragOut(true);
    f.w.left.files->setDragAutomatic(false);
    // Dragging stays enabled after automatic is turned off, because drag-out is on.
    QVERIFY(f.w.left.files->dragEnabled());
    data.reset(f.w.left.files->dragData());
    QVERIFY(data->hasUrls());
    QCOMPARE(data->urls().size(), 1);
    const QUrl url = data->urls().first();
    // The space and '#' are percent-encoded, and the byte that is not UTF-8 is kept as its own
    // percent escape rather than replaced.
    QCOMPARE(url.toEncoded(), "file://" + QFile::encodeName(f.c) + "/drag%20me/caf%E9%20%231.wav");
    QCOMPARE(platform::pathOfUrl(url), platform::joinPath(folder, invalid));
    // The list's own format stays for drops inside the window.
    QVERIFY(data->formats().contains("application/x-qabstractitemmodeldatalist"));
    // A URL that is not a file URL gives an empty path.
    QVERIFY(platform::pathOfUrl(QUrl("https://example.org/a.wav")).isEmpty());

    // A folder entry carries no file.
    f.w.left.files->setFileType(FileAttributeSet(FileAttribute::Directory) | FileAttribute::Normal);
    QDir().mkpath(folder + "/sub.wav"); // a folder the mask lets through
    f.w.left.files->reread();
    const int sub = int(f.items(f.w.left.files).indexOf("[sub.wav]"));
    QVERIFY(sub >= 0);
    f.w.left.files->setItemIndex(sub);
    data.reset(f.w.left.files->dragData());
    // The folder's drag data carries no URL, just as fileName is empty for a folder.
    QVERIFY(!data->hasUrls());
}

void TestPanes::badNamesListed()
{
    PaneFixture f;
    const QString folder = f.c + "/bad";
    QDir().mkpath(folder);
    const QString invalid = platform::decodeName("caf\xe9.wav");
    for (const QString &name : {QStringLiteral("my song.wav"), QStringLiteral("new\nline.wav"), QStringLiteral("-rf.wav"), invalid})
        touch(platform::joinPath(folder, name));
    f.w.left.folders->setDirectory(folder);
    // Spaces, a newline, a leading dash and non-UTF-8 bytes are all listed, in sorted order.
    QCOMPARE(f.items(f.w.left.files), (QStringList{"-rf.wav", invalid, "my song.wav", "new\nline.wav"}));
    f.w.left.files->setItemIndex(1);
    // The field holds the decoded name, which maps back to the real bytes, so fileName names an
    // existing file.
    QCOMPARE(f.w.selectedFileField->text(), invalid);
    QVERIFY(platform::isFile(f.w.left.files->fileName()));
    // For display only, the model shows the bad byte as U+FFFD.
    QCOMPARE(f.w.left.files->model()->index(1, 0).data().toString(), QStringLiteral("caf\uFFFD.wav"));
    ::unlink(platform::encodeName(platform::joinPath(folder, invalid)).constData());

    // A folder whose name is not UTF-8 can be entered and listed.
    const QString odd = platform::joinPath(folder, platform::decodeName("d\xfc\xfc"));
    // The folder is created from raw bytes, bypassing the list.
    QVERIFY(::mkdir(platform::encodeName(odd).constData(), 0755) == 0);
    touch(odd + "/in.wav");
    f.w.left.folders->reread();
    QCOMPARE(f.w.left.folders->item(f.w.left.folders->count() - 1)->text(), QStringLiteral("d\uFFFD\uFFFD"));
    // folderOfLine gives the real byte path, not the displayed U+FFFD text, so the folder can be
    // entered.
    f.w.left.folders->setDirectory(f.w.left.folders->folderOfLine(f.w.left.folders->count() - 1));
    QCOMPARE(platform::currentFolder(), odd);
    QCOMPARE(f.items(f.w.left.files), QStringList{"in.wav"});
    f.w.left.files->setItemIndex(0);
    QVERIFY(platform::isFile(f.w.left.files->fileName()));
    // The current folder is moved out of the odd folder before that folder is removed.
    platform::setCurrentFolder(f.c);
    ::unlink(platform::encodeName(odd + "/in.wav").constData());
    ::rmdir(platform::encodeName(odd).constData());
}

QTEST_MAIN(TestPanes)
#include "tst_panes.moc"
