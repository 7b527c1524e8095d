/*
 * Tests the recent-file list and HistoryController. AddToRecentList puts an entry at the front,
 * moving it if already present. The controller shows the entries in a list on the history tab,
 * records opened files, and deletes the focused entry when Delete is released. Choosing an entry
 * switches back to the left page and points the left pane's drive, folder and file list at the
 * file. Setup builds these widgets around a PaneFixture, whose c and d folders serve as drives C
 * and D.
 */
#include "browse/PaneFixture.h"

#include "browse/MediaFilters.h"
#include "platform/fs/FileSystemError.h"
#include "platform/fs/FolderReader.h"
#include "search/History.h"
#include "search/RecentList.h"

#include <QListWidget>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <sys/stat.h>
#include <unistd.h>

using namespace sonavex;
using namespace sonavex::testing;

class TestHistory : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void recentOrder_data();
    void recentOrder();
    void deleteFocusedEntry_data();
    void deleteFocusedEntry();
    void showChosenFile();
    void showFilteredOutFile();
    void filteredOutFileCountsAsSelectionChange();
    void recordKeepsFocusSelectionAndScroll();
    void vanishedFileAndFolder();
    void nameThatIsNotUtf8();

private:
    // Members are built in declaration order, so the controller is made last from the finished
    // widgets and destroyed first, while page1, which owns left and list after addTab, is still
    // alive.
    struct Setup {
        PaneFixture panes;
        QTabWidget page1;
        QWidget *left = new QWidget;
        QListWidget *list = new QListWidget;
        std::unique_ptr<HistoryController> history;
        Setup()
        {
            page1.addTab(left, "Left");
            page1.addTab(list, "History");
            history = std::make_unique<HistoryController>(
                HistoryWidgets{.historyList = list,
                               .leftPages = &page1,
                               .leftPage = left,
                               .historyPage = list,
                               .left = panes.w.left},
                *panes.controller);
        }
    };
};

void TestHistory::recentOrder_data()
{
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("expected");
    // A repeated entry is moved, not duplicated, and the newest comes first.
    QTest::newRow("same file thrice") << QStringList{"/a", "/a", "/a"} << QStringList{"/a"};
    QTest::newRow("A, B, A") << QStringList{"/a", "/b", "/a"} << QStringList{"/a", "/b"};
    // Matching is case-sensitive: "/A" and "/a" are both kept, newest first.
    QTest::newRow("case counts") << QStringList{"/a", "/A"} << QStringList{"/A", "/a"};
    QTest::newRow("empty is an entry") << QStringList{"/a", ""} << QStringList{"", "/a"};
}

void TestHistory::recentOrder()
{
    QFETCH(QStringList, added);
    QFETCH(QStringList, expected);
    QStringList list;
    for (const QString &entry : added)
        AddToRecentList(list, entry);
    QCOMPARE(list, expected);
}

void TestHistory::deleteFocusedEntry_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("focused");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<int>("focusAfter");
    QTest::newRow("middle") << QStringList{"/a", "/b", "/c"} << 1 << QStringList{"/a", "/c"} << 1;
    // Deleting the last row focuses the new last row (1); deleting the only row leaves no current
    // row; with no focus nothing is removed.
    QTest::newRow("last") << QStringList{"/a", "/b", "/c"} << 2 << QStringList{"/a", "/b"} << 1;
    QTest::newRow("only") << QStringList{"/a"} << 0 << QStringList{} << -1;
    QTest::newRow("no focus") << QStringList{"/a"} << -1 << QStringList{"/a"} << -1;
}

void TestHistory::deleteFocusedEntry()
{
    QFETCH(QStringList, entries);
    QFETCH(int, focused);
    QFETCH(QStringList, left);
    QFETCH(int, focusAfter);
    Setup s;
    s.history->setEntries(entries);
    // Several entries selected; only the focused one goes.
    s.list->selectAll();
    s.list->setCurrentRow(focused, QItemSelectionModel::NoUpdate);
    // Only the release is sent; deletion follows it.
    QTest::keyRelease(s.list, Qt::Key_Delete);
    QCOMPARE(s.history->entries(), left);
    QCOMPARE(s.list->currentRow(), focusAfter);
    if (focusAfter >= 0)
        QCOMPARE(s.list->selectedItems(), QList<QListWidgetItem *>{s.list->item(focusAfter)});
}

void TestHistory::showChosenFile()
{
    Setup s;
    s.panes.w.left.folders->setDirectory(s.panes.d);
    // Recorded b.mid then a.wav, so a.wav is row 0 and b.mid row 1, the row chosen below.
    s.history->recordOpened(s.panes.c + "/music/b.mid");
    s.history->recordOpened(s.panes.c + "/music/a.wav");
    // Switches the left pages to the history tab.
    s.history->History1Click();
    QCOMPARE(s.page1.currentWidget(), s.list);
    s.list->setCurrentRow(1);
    QTest::keyClick(s.list, Qt::Key_Return);
    QCOMPARE(s.page1.currentWidget(), s.left);
    // The pane started on D and moved to the entry's drive.
    QCOMPARE(s.panes.w.left.drives->GetCurDisk(), QStringLiteral("C:"));
    QCOMPARE(s.panes.w.left.folders->directory(), s.panes.c + "/music");
    QCOMPARE(s.panes.w.left.files->fileName(), s.panes.c + "/music/b.mid");
    QCOMPARE(s.panes.w.selectedFileField->text(), QStringLiteral("b.mid"));
    // The filter is untouched when it lists the file.
    QCOMPARE(s.panes.w.left.files->mask(), mediaFilters()[0].mask);
}

void TestHistory::showFilteredOutFile()
{
    Setup s;
    // pic.jpg is outside the media filter, so showing it sets the mask to the file's own name,
    // making it the only item, selected at index 0.
    s.history->setEntries({s.panes.c + "/music/pic.jpg"});
    s.list->setCurrentRow(0);
    s.history->HistoryListDblClick();
    QCOMPARE(s.panes.items(s.panes.w.left.files), QStringList{"pic.jpg"});
    QCOMPARE(s.panes.w.left.files->mask(), QStringLiteral("pic.jpg"));
    QCOMPARE(s.panes.w.left.files->itemIndex(), 0);
    QCOMPARE(s.panes.w.selectedFileField->text(), QStringLiteral("pic.jpg"));
}

void TestHistory::filteredOutFileCountsAsSelectionChange()
{
    Setup s;
    // What the player's selection auto-play sees: the echo changing while an item is selected.
    QStringList selectedEchoes;
    // Counts only changes of the echo made while an item of the file list is selected.
    connect(s.panes.w.selectedFileField, &QLineEdit::textChanged, [&](const QString &text) {
        if (s.panes.w.left.files->itemIndex() >= 0)
            selectedEchoes << text;
    });
    s.history->setEntries({s.panes.c + "/music/pic.jpg"});
    s.list->setCurrentRow(0);
    s.history->HistoryListDblClick();
    // Exactly one echo, so the file is selected before the echo field changes.
    QCOMPARE(selectedEchoes, QStringList{"pic.jpg"});
}

void TestHistory::recordKeepsFocusSelectionAndScroll()
{
    Setup s;
    QStringList entries;
    for (int i = 0; i < 60; ++i)
        entries << QStringLiteral("/m/%1.wav").arg(i);
    s.history->setEntries(entries);
    s.history->History1Click();
    // A small visible window with 60 entries makes the list scroll, so the scroll check below is
    // meaningful.
    s.page1.resize(200, 120);
    s.page1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s.page1));
    s.list->setCurrentRow(40);
    s.list->scrollToBottom();
    QCoreApplication::processEvents();
    const int scrolled = s.list->verticalScrollBar()->value();
    QVERIFY(scrolled > 0);

    s.history->recordOpened("/m/new.wav");  // new: inserted at the top
    s.history->recordOpened("/m/10.wav");   // known: moved to the top
    s.history->recordOpened("/m/40.wav");   // the focused entry itself
    QCoreApplication::processEvents();
    // Each record goes to the front: 40, then 10, then new, above the old first entry; 61 is the
    // 60 plus new.
    QCOMPARE(s.history->entries().mid(0, 4), (QStringList{"/m/40.wav", "/m/10.wav", "/m/new.wav", "/m/0.wav"}));
    QCOMPARE(s.history->entries().size(), 61);
    QCOMPARE(s.list->currentItem()->text(), "/m/40.wav");
    QCOMPARE(s.list->selectedItems().size(), 1);
    QCOMPARE(s.list->selectedItems().first()->text(), "/m/40.wav");
    // The scroll position survives the inserts and moves.
    QCOMPARE(s.list->verticalScrollBar()->value(), scrolled);

    // Delete acts on the focused entry, as before the plays.
    s.list->setCurrentRow(2, QItemSelectionModel::ClearAndSelect);
    QTest::keyRelease(s.list, Qt::Key_Delete);
    QVERIFY(!s.history->entries().contains("/m/new.wav"));
}

void TestHistory::vanishedFileAndFolder()
{
    Setup s;
    const QString gone = s.panes.c + "/music/gone.wav";
    s.history->setEntries({gone, s.panes.c + "/nofolder/x.wav"});
    s.list->setCurrentRow(0);
    try {
        s.history->HistoryListDblClick();
        QFAIL("no error");
    } catch (const std::runtime_error &error) {
        // The message is the fixed prefix followed by the full path.
        QCOMPARE(QString::fromUtf8(error.what()), "Invalid file name - " + gone);
    }
    // The pane is put on D before choosing the entry whose folder does not exist.
    s.panes.w.left.folders->setDirectory(s.panes.d);
    s.list->setCurrentRow(1);
    QVERIFY_THROWS_EXCEPTION(platform::FileSystemError, s.history->HistoryListDblClick());
    // The strip followed the pane onto D, so choosing C's tab took the pane to
    // C's folder; the failing folder change leaves it there.
    QCOMPARE(s.panes.w.left.drives->GetCurDisk(), QStringLiteral("C:"));
    QCOMPARE(s.panes.w.left.folders->directory(), s.panes.c + "/music");
    // Failures leave both entries in the history.
    QCOMPARE(s.history->entries().size(), 2);
}

// A Latin-1 name: shown with U+FFFD, and the entry still leads to the file.
void TestHistory::nameThatIsNotUtf8()
{
    Setup s;
    // The folder name's bytes are not UTF-8; decodeName keeps them so mkdir gets the same bytes
    // back.
    const QString folder = s.panes.c + platform::decodeName("/M\xfcller");
    const QString path = folder + platform::decodeName("/caf\xe9.wav");
    QCOMPARE(::mkdir(platform::encodeName(folder).constData(), 0755), 0);
    touch(path);
    QVERIFY(platform::isFile(path));
    s.history->recordOpened(path);
    QCOMPARE(s.history->entries(), QStringList{path});

    auto *delegate = qobject_cast<QStyledItemDelegate *>(s.list->itemDelegate());
    QVERIFY(delegate);
    // Only the shown text uses U+FFFD; the stored entry still equals path.
    QCOMPARE(delegate->displayText(s.list->item(0)->text(), QLocale()),
             s.panes.c + QStringLiteral("/M\ufffdller/caf\ufffd.wav"));

    s.list->setCurrentRow(0);
    s.history->HistoryListDblClick();
    QCOMPARE(s.panes.w.left.folders->directory(), folder);
    QCOMPARE(platform::encodeName(s.panes.w.left.files->fileName()), platform::encodeName(path));
    // QTemporaryDir cannot reach these names to remove them.
    platform::setCurrentFolder(s.panes.c);
    QCOMPARE(::unlink(platform::encodeName(path).constData()), 0);
    QCOMPARE(::rmdir(platform::encodeName(folder).constData()), 0);
}

QTEST_MAIN(TestHistory)
#include "tst_history.moc"
