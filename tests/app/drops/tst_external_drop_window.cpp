/*
 * Drives a whole TMusicForm through drops from other programs, desktop OpenUri calls and
 * parameters of later starts, then checks the panes, the player, the file list tab and the files
 * on disk. DropRig writes sample files into a temporary tree and loads settings from a read-only
 * store, so each test chooses DropAction, DragDropMode, AcceptDropped and AutoPlay. It builds the
 * form with a DirectRunner for file operations and records each prompt caption, answering yes. A
 * drop is a drag-enter on a chosen widget followed by a drop on the window, then pending events
 * are processed. Tests read copied files right after that.
 */
#include "app/ReadOnlySettings.h"
#include "app/MusicForm.h"
#include "app/StartParameter.h"
#include "app/desktop/RemotePlayer.h"
#include "app/drops/LaunchController.h"
#include "app/window/MainWindowUi.h"
#include "browse/BrowseController.h"
#include "browse/DirectoryListBox.h"
#include "browse/FileListBox.h"
#include "browse/MediaFilters.h"
#include "fileops/FileFixture.h"
#include "fileops/FileOpsController.h"
#include "fileops/TransferRunner.h"
#include "platform/Prompt.h"
#include "platform/SettingsStore.h"
#include "platform/fs/FileUrl.h"
#include "player/PlayerController.h"

#include <QDropEvent>
#include <QListWidget>
#include <QTabWidget>
#include <QMap>
#include <QMimeData>
#include <QTest>
#include <QTimer>

using namespace sonavex;
using namespace sonavex::testing;

namespace {

// Files dropped from "other programs" lie in `from`; the left pane starts
// in `left`, the right pane in `right`.
struct DropRig {
    QTemporaryDir root;
    QString from = root.path() + QStringLiteral("/from");
    QString left = root.path() + QStringLiteral("/left");
    QString right = root.path() + QStringLiteral("/right");
    QString solo = root.path() + QStringLiteral("/solo"); // one media file: nothing follows it
    // Filled in the constructor; LoadSettings reads it into settings and lists before the form
    // exists.
    ReadOnlySettings store;
    Settings settings;
    PersistedLists lists;
    std::unique_ptr<TMusicForm> form;
    // Caption of every prompt shown, in order, as captured by the handler set in the constructor.
    QStringList prompts;

    DropRig(int dropAction, int dragDropMode, bool accept = true, bool autoPlay = false)
    {
        for (const QString &folder : {from, left, right, solo})
            QDir().mkpath(folder);
        writeFile(solo + QStringLiteral("/only.wav"), "RIFF-only");
        writeFile(from + QStringLiteral("/a.wav"), "RIFF-a");
        writeFile(from + u'/' + LatinName, "RIFF-latin");
        writeFile(from + QStringLiteral("/notes.txt"), "text");
        // CopyPath puts the right pane in `right`, which is where copy and move drops must land.
        // LastDirectory starts the left pane in `left`.
        store.values = {{"Options/IsFirst", "0"},
                        {"Options/Filter", "0"}, // sound files: an .mp3 is hidden
                        {"Options/LastDirectory", left},
                        {"Options/CopyPath", right},
                        {"Options/AutoPlay", autoPlay ? "1" : "0"},
                        {"Options/AcceptDropped", accept ? "1" : "0"},
                        {"Options/DropAction", QString::number(dropAction)},
                        {"Options/DragDropMode", QString::number(dragDropMode)}};
        LoadSettings(store, true, QStringLiteral("/"), settings, lists);
        form = std::make_unique<TMusicForm>(StartContext{settings, lists, store, true});
        // The default runner is replaced so transfers run through DirectRunner.
        form->fileOps().setRunner(std::make_unique<DirectRunner>());
        // Every prompt is answered yes, so copies and moves go ahead, and its caption is kept for
        // the test to check.
        setPromptHandler([this](const QString &caption, const QString &) {
            prompts.append(caption);
            return true;
        });
    }
    ~DropRig()
    {
        // The handler captures this, so it is cleared before the rig and its folder go away.
        setPromptHandler({});
        form.reset();
        removeTree(root.path()); // QTemporaryDir cannot reach names that are not UTF-8
    }

    QString dropped(const QString &name) const { return from + u'/' + name; }

    // Drags `names` of `from` over `target` (the window unless given) and
    // drops them when the drag is taken; true when it was taken.
    bool drop(const QStringList &names, QWidget *target = nullptr)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &name : names)
            urls.append(name.contains(u':') ? QUrl(name)
                                            : platform::fileUrl(name.startsWith(u'/') ? name : dropped(name)));
        data.setUrls(urls);
        target = target ? target : form.get();
        // Both events aim at the centre of the target.
        const QPoint at(target->width() / 2, target->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropEvent(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        // The drop always goes to the window whatever the target, so only the enter event decides
        // whether a pane lets the drag through.
        QCoreApplication::sendEvent(form.get(), &dropEvent);
        // Lets work queued by the drop run before the caller checks the panes and files.
        QCoreApplication::processEvents();
        return dropEvent.isAccepted();
    }

    QStringList leftItems() const
    {
        QStringList items;
        const FileListBox *files = form->ui().leftFiles;
        // Returns the text shown, which is a bare name for a folder listing but a full path for
        // dropped items, as includeInLeftList expects.
        for (int i = 0; i < files->count(); ++i)
            items.append(files->itemText(i));
        return items;
    }
};

} // namespace

class TestExternalDropWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void refusedWithoutAcceptDropped()
    {
        // List action with AcceptDropped off.
        DropRig rig(1, 0, false);
        QVERIFY(!rig.drop({"a.wav"}));
        // Also refused over the right pane, which otherwise passes such drags on to the window.
        QVERIFY(!rig.drop({"a.wav"}, rig.form->ui().rightFiles->viewport()));
        QCOMPARE(rig.leftItems(), QStringList());
    }

    void takenOverThePanes()
    {
        // The right pane takes only the left list's drags itself; other
        // programs' drags reach the window through it.
        DropRig rig(1, 0);
        QVERIFY(rig.drop({"a.wav"}, rig.form->ui().rightFiles->viewport()));
        QVERIFY(rig.drop({"a.wav"}, rig.form->ui().leftFolders->viewport()));
        // A web address is refused at the enter stage even with the list action.
        QVERIFY(!rig.drop({"https://example.org/a.wav"}));
    }

    void includeInLeftList()
    {
        DropRig rig(1, 0);
        // notes.txt is skipped; the media files are listed in dropped order and the first is
        // selected. The left pane's folder stays `left`.
        QVERIFY(rig.drop({"notes.txt", LatinName, "a.wav"}));
        const QStringList expected{rig.dropped(LatinName), rig.dropped("a.wav")};
        QCOMPARE(rig.leftItems(), expected);
        QCOMPARE(rig.form->ui().leftFiles->fileName(), rig.dropped(LatinName));
        QCOMPARE(rig.form->ui().leftFolders->directory(), rig.left);
    }

    void copyOrMoveIntoRightFolder_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("sourcesKept");
        QTest::newRow("copy") << 0 << true;
        QTest::newRow("move") << 1 << false;
    }

    void copyOrMoveIntoRightFolder()
    {
        QFETCH(int, mode);
        QFETCH(bool, sourcesKept);
        // Action 2 with DragDropMode 0 copies and with 1 moves.
        DropRig rig(2, mode);
        // The left list's selection plays no part.
        writeFile(rig.left + QStringLiteral("/selected.wav"), "RIFF-s");
        rig.form->ui().leftFiles->reread();
        // Selects selected.wav in the left list; it must not be transferred along with the drop.
        rig.form->ui().leftFiles->setItemIndex(0);

        QVERIFY(rig.drop({LatinName, "notes.txt"}));
        // One confirmation per dropped file, so two files give two prompts.
        QCOMPARE(rig.prompts, (QStringList{"Confirm", "Confirm"}));
        QCOMPARE(readFile(rig.right + u'/' + LatinName), QByteArray("RIFF-latin"));
        QCOMPARE(readFile(rig.right + QStringLiteral("/notes.txt")), QByteArray("text"));
        // readFile yields "<missing>" for an absent file, so this shows the selected file was not
        // copied.
        QCOMPARE(readFile(rig.right + QStringLiteral("/selected.wav")), QByteArray("<missing>"));
        QCOMPARE(readFile(rig.dropped(LatinName)) != "<missing>", sourcesKept);
        QCOMPARE(readFile(rig.dropped("notes.txt")) != "<missing>", sourcesKept);
        // The right pane is reread, so it lists the new file.
        QVERIFY(rig.form->ui().rightFiles->indexOf(QStringLiteral("notes.txt")) >= 0);
    }

    void askModeChangesNothing()
    {
        // With action 2 and mode 2, the only thing that happens is one prompt with this caption;
        // the file is neither copied nor moved.
        DropRig rig(2, 2);
        QVERIFY(rig.drop({"a.wav"}));
        QCOMPARE(rig.prompts, QStringList{"Dear user,"});
        QCOMPARE(readFile(rig.right + QStringLiteral("/a.wav")), QByteArray("<missing>"));
        QCOMPARE(readFile(rig.dropped("a.wav")), QByteArray("RIFF-a"));
    }

    // A drop and a desktop player's OpenUri play the file at once: the
    // selection it makes starts no delayed open, which would open it again.
    void playAtOnce_data()
    {
        QTest::addColumn<bool>("byOpenUri");
        QTest::newRow("drop") << false;
        QTest::newRow("OpenUri") << true;
    }

    void playAtOnce()
    {
        QFETCH(bool, byOpenUri);
        // AcceptDropped is off for the OpenUri row, showing openUrl does not depend on it.
        // AutoPlay is on in both rows.
        DropRig rig(0, 2, !byOpenUri, true);
        rig.form->setAppReady();
        const QString file = rig.solo + QStringLiteral("/only.wav");
        if (byOpenUri) {
            // openUrl refuses a web address and a file that is not media, returning false for
            // each.
            QVERIFY(!rig.form->remotePlayer().openUrl(QUrl(QStringLiteral("https://example.org/only.wav"))));
            QVERIFY(!rig.form->remotePlayer().openUrl(platform::fileUrl(rig.dropped("notes.txt"))));
            QVERIFY(rig.form->remotePlayer().openUrl(platform::fileUrl(file)));
        } else {
            QVERIFY(rig.drop({"notes.txt", file}));
        }
        // The left pane moves to the played file's folder and selects it. The inactive
        // openDelayTimer shows no second, delayed open is pending.
        QCOMPARE(rig.form->ui().leftFolders->directory(), rig.solo);
        QCOMPARE(rig.form->ui().leftFiles->fileName(), file);
        QCOMPARE(rig.form->player().state().CurrentFile, file);
        QVERIFY(!rig.form->ui().openDelayTimer->isActive());
        QVERIFY(rig.prompts.isEmpty());
    }

    // A file the filter hides: the folder around it stays listed, under
    // "All", also after the list is read again.
    void openUriKeepsTheFolderInView()
    {
        // Filter 0 shows sound files only, so song.mp3 is hidden at first.
        DropRig rig(0, 2, false, true);
        rig.form->setAppReady();
        writeFile(rig.left + QStringLiteral("/song.mp3"), "ID3");
        writeFile(rig.left + QStringLiteral("/b.wav"), "RIFF-b");
        // Puts the left pane in `left` with b.wav selected.
        rig.form->browse().applyFilePath(rig.left + QStringLiteral("/b.wav"));
        QCOMPARE(rig.leftItems(), QStringList{"b.wav"}); // sound files only

        const QString file = rig.left + QStringLiteral("/song.mp3");
        QVERIFY(rig.form->remotePlayer().openUrl(platform::fileUrl(file)));
        // Opening the hidden file switches the filter to AllFilter, so the file appears next to
        // b.wav.
        QCOMPARE(rig.form->browse().filterIndex(), AllFilter);
        QCOMPARE(rig.leftItems(), (QStringList{"b.wav", "song.mp3"}));
        QCOMPARE(rig.form->ui().leftFiles->fileName(), file);
        rig.form->ui().leftFiles->reread();
        // Reading the folder again keeps the All filter and both files.
        QCOMPARE(rig.leftItems(), (QStringList{"b.wav", "song.mp3"}));
    }

    // A later start of the program, handed to this one, opens as a start:
    // a folder in the left pane, one file played, several files listed by
    // full path in the "File list" tab with the first one playing.
    void laterStartOpensAsAStart_data()
    {
        QTest::addColumn<QStringList>("parameters"); // relative to the rig's root
        QTest::addColumn<QString>("leftFolder");
        QTest::addColumn<QString>("played");
        QTest::addColumn<QStringList>("listed");
        // The folder row plays nothing. The "nothing to open" row only names a plain file, so the
        // left pane stays in `left`.
        QTest::newRow("folder") << QStringList{"from"} << "/from" << "" << QStringList{};
        QTest::newRow("one file") << QStringList{"from/a.wav"} << "/from" << "/from/a.wav" << QStringList{};
        // notes.txt is dropped from the list. The first media file sets the left pane and plays.
        QTest::newRow("several files") << QStringList{"solo/only.wav", "from/notes.txt", "from/" + LatinName}
                                       << "/solo" << "/solo/only.wav"
                                       << QStringList{"/solo/only.wav", "/from/" + LatinName};
        QTest::newRow("nothing to open") << QStringList{"from/notes.txt"} << "/left" << "" << QStringList{};
    }
    void laterStartOpensAsAStart()
    {
        QFETCH(QStringList, parameters);
        QFETCH(QString, leftFolder);
        QFETCH(QString, played);
        QFETCH(QStringList, listed);
        // AutoPlay is off here, yet a single file still plays.
        DropRig rig(0, 2, true, false);
        rig.form->setAppReady();
        QList<QByteArray> arguments{"sonavex"};
        // Parameters are relative; readStartParameter resolves them against the rig's root.
        for (const QString &parameter : parameters)
            arguments.append(platform::encodeName(parameter));
        rig.form->launches().open(readStartParameter(arguments, rig.root.path()));

        QCOMPARE(rig.form->ui().leftFolders->directory(), rig.root.path() + leftFolder);
        QCOMPARE(rig.form->player().state().CurrentFile, played.isEmpty() ? QString() : rig.root.path() + played);
        QVERIFY(!rig.form->ui().openDelayTimer->isActive());
        const QListWidget *list = rig.form->ui().fileList;
        QCOMPARE(list->count(), listed.size());
        for (int i = 0; i < listed.size(); ++i)
            QCOMPARE(list->item(i)->text(), platform::displayName(rig.root.path() + listed.at(i)));
        if (listed.isEmpty())
            return;
        // Opening several files switches the right side to the "File list" page with the first row
        // current.
        QCOMPARE(rig.form->ui().rightPages->currentWidget(), rig.form->ui().fileListPage);
        QCOMPARE(list->currentRow(), 0);
        // Another entry plays when activated.
        Q_EMIT rig.form->ui().fileList->itemActivated(list->item(1));
        QCOMPARE(rig.form->player().state().CurrentFile, rig.root.path() + listed.at(1));
    }

    void goToFolderOfFirstFile()
    {
        // Action 3 moves the left pane to the folder of the first media file, `from`, and selects
        // that file; notes.txt is passed over.
        DropRig rig(3, 0);
        QVERIFY(rig.drop({"notes.txt", LatinName, "a.wav"}));
        QCOMPARE(rig.form->ui().leftFolders->directory(), rig.from);
        QCOMPARE(rig.form->ui().leftFiles->fileName(), rig.dropped(LatinName));
    }
};

QTEST_MAIN(TestExternalDropWindow)
#include "tst_external_drop_window.moc"
