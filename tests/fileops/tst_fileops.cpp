// The file commands on the two panes: copy and move between them, rename,
// new folder, start, delete and the drops on the right pane.

#include "FileFixture.h"
#include "Unprivileged.h"
#include "browse/PaneFixture.h"

#include "core/CommandTable.h"
#include "fileops/EnterStringDialog.h"
#include "fileops/FileOpsController.h"
#include "fileops/RenameDialog.h"
#include "fileops/TransferRunner.h"
#include "platform/fs/FileSystemError.h"

#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>

using namespace sonavex;
using namespace sonavex::testing;

namespace {

// A PaneFixture with a FileOpsController bound into a CommandTable, answering dialogs, and
// playback hooks that only record.
struct FileOpsRig : PaneFixture {
    // The controller binds its commands here; tests run them by name, as a key or menu would.
    CommandTable commands;
    TEnterString enterString{&window};
    TRenameDialog renameDialog{&window};
    QToolButton *play = new QToolButton(&window);
    std::unique_ptr<FileOpsController> ops;
    QStringList ran; // playback hooks and other commands, in order
    std::function<void()> atPlaybackEnd; // a test's look at the files when playback stops or closes
    // The last text sent by statusTextChanged, empty if none was sent.
    QString status;

    // Both playback hooks go through playbackEnds with "stop" or "close", so tests see which one
    // ran and can inspect the files at that moment.
    FileOpsRig()
    {
        ops = std::make_unique<FileOpsController>(
            settings, FileOpsBundle{.left = w.left,
                                    .right = w.right,
                                    .PlayButton = play,
                                    .Window = &window,
                                    .stopPlayback = [this] { playbackEnds("stop"); },
                                    .closePlayback = [this] { playbackEnds("close"); }});
        ops->setRunner(std::make_unique<DirectRunner>());
        ops->setDialogs(&enterString, &renameDialog);
        ops->bind(commands);
        // Records "play", so a drop on the Play button can be seen to run this command.
        commands.bind("PlayBtnClick", [this] { ran << "play"; });
        QObject::connect(ops.get(), &FileOpsController::statusTextChanged, [this](const QString &t) { status = t; });
    }
    ~FileOpsRig() { removeTree(tmp.path()); }

    // The hook is recorded first, then the test's check runs while the files are still as the hook
    // found them.
    void playbackEnds(const QString &hook)
    {
        ran << hook;
        if (atPlaybackEnd)
            atPlaybackEnd();
    }

    // Answers the next opening of `dialog`: the text it opened with goes to
    // `opened`, then `text` is typed and OK (or Cancel) pressed.
    static void answerDialog(OneLineDialog *dialog, const QString &text, bool ok, QString *opened = nullptr,
                             QString *selected = nullptr)
    {
        // A zero-delay timer with `dialog` as context runs once the event loop turns, that is
        // after the dialog has opened and entered its own loop. The pointers are captured by
        // value.
        QTimer::singleShot(0, dialog, [=] {
            if (opened)
                *opened = dialog->Edit1->text();
            if (selected)
                *selected = dialog->Edit1->selectedText();
            dialog->Edit1->setText(text);
            // accept or reject ends the dialog's loop with OK or Cancel, as a click would.
            ok ? dialog->accept() : dialog->reject();
        });
    }

    // A failed QVERIFY returns only from this helper, not from the calling test; the failure is
    // still recorded.
    void select(FileListBox *list, const QString &item)
    {
        const int index = list->indexOf(item);
        QVERIFY2(index >= 0, qPrintable(item + " not in " + items(list).join(',')));
        list->setItemIndex(index);
    }
};

} // namespace

class TestFileOps : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Copy1Click and Move1Click act from the right pane; CopyBtnClick and MoveBtnClick from the
    // left.
    void copyAndMoveCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("fromLeft");
        QTest::addColumn<bool>("move");
        QTest::newRow("F5 left: copy to the right folder") << "CopyBtnClick" << true << false;
        QTest::newRow("F6 left: move to the right folder") << "MoveBtnClick" << true << true;
        QTest::newRow("F5 right: copy to the left folder") << "Copy1Click" << false << false;
        QTest::newRow("F6 right: move to the left folder") << "Move1Click" << false << true;
    }
    void copyAndMoveCommands()
    {
        QFETCH(QString, command);
        QFETCH(bool, fromLeft);
        QFETCH(bool, move);
        FileOpsRig rig;
        // ConfirmDrag 2, so no question stops the command.
        rig.settings.ConfirmDrag = 2;
        const QString name = "x.wav";
        FileListBox *from = fromLeft ? rig.w.left.files : rig.w.right.files;
        FileListBox *to = fromLeft ? rig.w.right.files : rig.w.left.files;
        touch(from->directory() + "/" + name);
        // reread lists the new file before it is selected.
        from->reread();
        rig.select(from, name);
        // The file that may play is closed before the command touches anything.
        bool untouchedAtClose = false;
        // Checks the files at the moment the close hook runs: the source must still be there and
        // the target not yet written.
        rig.atPlaybackEnd = [&] {
            untouchedAtClose = QFileInfo::exists(from->directory() + "/" + name) &&
                               !QFileInfo::exists(to->directory() + "/" + name);
        };

        rig.commands.run(command);

        // All four lists were read again.
        QCOMPARE(to->indexOf(name) >= 0, true);
        QCOMPARE(from->indexOf(name) >= 0, !move);
        QVERIFY(QFileInfo::exists(to->directory() + "/" + name));
        // Only the left pane's commands close what plays, and before anything else.
        QCOMPARE(rig.ran, fromLeft ? QStringList{"close"} : QStringList{});
        QCOMPARE(untouchedAtClose, fromLeft);
    }

    // With no item selected, CopyBtnClick still closes playback but neither asks nor copies
    // anything.
    void copyWithNothingSelectedStillClosesPlayback()
    {
        FileOpsRig rig;
        rig.w.left.files->setItemIndex(-1);
        rig.prompts.clear();
        rig.ops->CopyBtnClick();
        QCOMPARE(rig.ran, QStringList{"close"});
        QVERIFY(rig.prompts.isEmpty());
    }

    void declinedCopyLeavesTheListsAlone()
    {
        FileOpsRig rig;
        rig.settings.ConfirmDrag = 0;
        rig.select(rig.w.left.files, "a.wav");
        setPromptHandler([](const QString &, const QString &) { return false; });
        // If the declined command read the lists again, late.wav would show.
        touch(rig.c + "/music/late.wav"); // shows only if the lists are read again
        rig.ops->CopyBtnClick();
        QCOMPARE(rig.w.left.files->indexOf("late.wav"), -1);
        // No copy lands in CopyPath after the "Confirm" was answered no.
        QVERIFY(!QFileInfo::exists(rig.settings.CopyPath + "/a.wav"));
    }

    void renameReselectsByPosition()
    {
        FileOpsRig rig;
        rig.select(rig.w.left.files, "a.wav");
        QString opened, selected;
        // The new name is given as a full path in the same folder.
        FileOpsRig::answerDialog(&rig.renameDialog, rig.c + "/music/z.wav", true, &opened, &selected);
        bool untouchedAtStop = false;
        rig.atPlaybackEnd = [&] {
            untouchedAtStop = QFileInfo::exists(rig.c + "/music/a.wav") && !QFileInfo::exists(rig.c + "/music/z.wav");
        };

        rig.commands.run("Renamefile1Click");

        // The dialog opens with the full path of the selected file, all of it selected.
        QCOMPARE(opened, rig.c + "/music/a.wav");
        QCOMPARE(selected, opened);
        QCOMPARE(rig.ran, QStringList{"stop"});
        QVERIFY(untouchedAtStop);
        // The sorted listing now ends with z.wav, while the selection stays at position 0.
        QCOMPARE(FileOpsRig::items(rig.w.left.files), QStringList({"b.mid", "d.rmi", "z.wav"}));
        // Position 0 again, now another file.
        QCOMPARE(rig.w.left.files->itemIndex(), 0);
    }

    // A bare name in the rename dialog is resolved against the process's current folder, not the
    // pane's: the file moves from the disc folder to pictures.
    void renameTakesABareNameFromTheCurrentFolder()
    {
        FileOpsRig rig;
        rig.select(rig.w.right.files, "track01.cda");
        platform::setCurrentFolder(rig.c + "/pictures");
        FileOpsRig::answerDialog(&rig.renameDialog, LatinName, true);
        rig.commands.run("Renamefile3Click");
        QVERIFY(rig.ran.isEmpty()); // the right pane's rename does not stop playback
        QCOMPARE(namesIn(rig.c + "/pictures"), QStringList{LatinName});
        QCOMPARE(namesIn(rig.d + "/disc"), QStringList());
    }

    // A rename onto an existing name does not replace it. Instead it shows one error naming both
    // paths.
    void renameOntoAnExistingNameFails()
    {
        FileOpsRig rig;
        // Distinct contents for the two files, so any swap or overwrite would show.
        writeFile(rig.c + "/music/a.wav", "a");
        writeFile(rig.c + "/music/b.mid", "b");
        rig.w.left.files->reread();
        rig.select(rig.w.left.files, "a.wav");
        rig.prompts.clear();
        FileOpsRig::answerDialog(&rig.renameDialog, rig.c + "/music/b.mid", true);
        rig.ops->Renamefile1Click();
        QCOMPARE(rig.prompts, QStringList{"Error: Error renaming file\n" + rig.c + "/music/a.wav\nto\n" + rig.c +
                                          "/music/b.mid"});
        QCOMPARE(readFile(rig.c + "/music/a.wav"), QByteArray("a"));
        QCOMPARE(readFile(rig.c + "/music/b.mid"), QByteArray("b"));
    }

    void renameCancelledChangesNothing()
    {
        FileOpsRig rig;
        rig.select(rig.w.left.files, "a.wav");
        FileOpsRig::answerDialog(&rig.renameDialog, rig.c + "/music/z.wav", false);
        rig.ops->Renamefile1Click();
        QVERIFY(QFileInfo::exists(rig.c + "/music/a.wav"));
        QVERIFY(!QFileInfo::exists(rig.c + "/music/z.wav"));
    }

    // One entry of three levels makes all of them. The right folder list moves into the new
    // folder, CopyPath follows, and focus goes to the folder list.
    void newFolderOfThreeLevels()
    {
        FileOpsRig rig;
        FileOpsRig::answerDialog(&rig.enterString, "one/two/three", true);
        rig.commands.run("NewBtnClick");
        QCOMPARE(rig.w.right.folders->directory(), rig.d + "/disc/one/two/three");
        QCOMPARE(rig.settings.CopyPath, rig.d + "/disc/one/two/three");
        QCOMPARE(rig.window.focusWidget(), rig.w.right.folders);

        // The entry dialog opens with the name typed last time.
        QString opened;
        // Cancelled with empty text, only to see what the dialog opened with.
        FileOpsRig::answerDialog(&rig.enterString, "", false, &opened);
        rig.ops->NewBtnClick();
        QCOMPARE(opened, QString("one/two/three"));
    }

    // A name already taken by a file leaves the right pane where it was and the file as it was.
    void newFolderNamedLikeAFile()
    {
        FileOpsRig rig;
        touch(rig.d + "/disc/taken");
        FileOpsRig::answerDialog(&rig.enterString, "taken", true);
        rig.ops->NewBtnClick();
        QCOMPARE(rig.w.right.folders->directory(), rig.d + "/disc");
        QVERIFY(QFileInfo(rig.d + "/disc/taken").isFile());
    }

    // A folder that cannot be made raises the error display with the reason
    // the system gave, not "No such file or directory" for the folder that is
    // then missing; the right pane stays where it was.
    void newFolderThatCannotBeMadeSaysWhy_data()
    {
        QTest::addColumn<QString>("where"); // the right pane's folder; empty: the rig's
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("error");     // 0: whatever mkdir there says
        // ENOTDIR because the first component "taken" is a file.
        QTest::newRow("a file in the way") << QString() << "taken/sub" << int(ENOTDIR);
        QTest::newRow("a folder without write permission") << "locked" << "new/sub" << 0;
        QTest::newRow("a folder of the system (read-only to everyone)") << "/sys" << "sonavex-test" << 0;
    }
    void newFolderThatCannotBeMadeSaysWhy()
    {
        QFETCH(QString, where);
        QFETCH(QString, name);
        QFETCH(int, error);
        if (where == "locked" && RAN_AS_UNPRIVILEGED_USER())
            return;
        FileOpsRig rig;
        touch(rig.d + "/disc/taken");
        QString folder = rig.d + "/disc";
        if (where == "locked") {
            folder = rig.d + "/disc/locked";
            QVERIFY(::mkdir(platform::encodeName(folder).constData(), 0555) == 0);
        } else if (!where.isEmpty()) {
            folder = where;
        }
        // With error 0, a probe mkdir of the first component learns the errno for this user. If
        // the probe succeeds it is removed and the row skipped.
        if (!error) {
            // The reason mkdir gives there; root passes permission checks.
            const QByteArray probe = platform::encodeName(folder + "/" + name.section('/', 0, 0));
            if (::mkdir(probe.constData(), 0777) == 0) {
                ::rmdir(probe.constData());
                QSKIP("this user may make folders there");
            }
            // errno as set by the probe's failed mkdir.
            error = errno;
        }
        rig.w.right.folders->setDirectory(folder);
        // Focus is put elsewhere first, so the later check shows NewBtnClick did not move it to
        // the folder list.
        rig.w.left.files->setFocus();
        FileOpsRig::answerDialog(&rig.enterString, name, true);

        QString shown;
        // The failure comes out as a thrown platform::FileSystemError whose what() carries the
        // full path and the system's reason.
        try {
            rig.ops->NewBtnClick();
        } catch (const platform::FileSystemError &e) {
            shown = QString::fromStdString(e.what());
        }

        QVERIFY2(shown.endsWith(": " + QString::fromLocal8Bit(strerror(error))), qPrintable(shown));
        QVERIFY2(shown.contains(folder + "/" + name), qPrintable(shown));
        QCOMPARE(rig.w.right.folders->directory(), folder);
        QVERIFY(rig.window.focusWidget() != rig.w.right.folders);
        // Neither the folder nor any part of the name was made.
        QVERIFY(!QFileInfo::exists(folder + "/" + name));
    }

    // With Directory in its attribute set a list shows folders as "[name]":
    // F8 deletes such a folder, with everything in it, after the questions a
    // file gets; Shift+F6 renames it.
    void deleteFolderEntry_data()
    {
        // Each row gives the pane, trash or outright delete, DeleteConfirm, a 0555 folder, and the
        // answer to every question.
        QTest::addColumn<bool>("fromLeft");
        QTest::addColumn<bool>("toTrash");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QStringList>("questions"); // %1 is the folder's path
        const QString trash = "Confirm file delete: Do you want to move \"%1\" to the trash?";
        const QString sure = "Confirm file delete: Are you sure you want to delete file %1 from this directory?";
        const QString readOnly =
            "Confirm file delete: The file \"%1\" is READ-ONLY file.\nDo you still want to delete it?";
        const QString unable = "Information: Unable to delete file!";
        QTest::newRow("right, to the trash") << false << true << true << false << true << QStringList{trash};
        // A declined move to the trash is followed by an "Unable to delete file!" notice.
        QTest::newRow("right, to the trash, No") << false << true << true << false << false << QStringList{trash, unable};
        QTest::newRow("right, outright") << false << false << true << false << true << QStringList{sure};
        // A declined outright delete brings no notice.
        QTest::newRow("right, outright, No") << false << false << true << false << false << QStringList{sure};
        QTest::newRow("right, outright, no question") << false << false << false << false << true << QStringList{};
        // The read-only question comes even with DeleteConfirm off.
        QTest::newRow("right, outright, read-only, No") << false << false << false << true << false
                                                        << QStringList{readOnly};
        QTest::newRow("left, to the trash") << true << true << true << false << true << QStringList{trash};
        QTest::newRow("left, outright") << true << false << false << false << true << QStringList{};
    }
    void deleteFolderEntry()
    {
        QFETCH(bool, fromLeft);
        QFETCH(bool, toTrash);
        QFETCH(bool, confirm);
        QFETCH(bool, readOnly);
        QFETCH(bool, yes);
        QFETCH(QStringList, questions);
        FileOpsRig rig;
        const QString dataHome = rig.tmp.path() + "/data";
        // XDG_DATA_HOME points the trash into the rig's folder. The scope guard restores it on
        // every way out, including a failed QCOMPARE.
        const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", platform::encodeName(dataHome));
        auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", savedDataHome); });
        FileListBox *list = fromLeft ? rig.w.left.files : rig.w.right.files;
        const QString folder = list->directory() + "/album";
        QDir().mkpath(folder + "/cd1");
        QVERIFY(writeFile(folder + "/cd1/" + LatinName, "song"));
        // A link in the folder to a folder beside it, which must stay as it is.
        QDir().mkpath(list->directory() + "/keep");
        QVERIFY(writeFile(list->directory() + "/keep/canary.wav", "canary"));
        // The relative link "../keep" inside album leads to the sibling folder, which must survive
        // the delete.
        QVERIFY(::symlink("../keep", platform::encodeName(folder + "/linked").constData()) == 0);
        // A 0555 folder keeps its entries from being removed, so it stays even when its question
        // is answered yes.
        if (readOnly)
            QVERIFY(::chmod(platform::encodeName(folder).constData(), 0555) == 0);
        list->setMask("*.*");
        // With Directory in the attribute set, the list shows folders such as "[album]", which
        // makes them selectable.
        list->setFileType(FileAttribute::Normal | FileAttribute::Directory);
        rig.select(list, "[album]");
        rig.settings.DelToRecycle = toTrash;
        rig.settings.DeleteConfirm = confirm;
        QStringList asked;
        setPromptHandler([&](const QString &caption, const QString &text) {
            asked << caption + ": " + text;
            return yes;
        });

        rig.commands.run(fromLeft ? "DelBtnClick" : "Delete1Click");

        QStringList expected;
        for (const QString &question : std::as_const(questions))
            expected << question.arg(folder);
        QCOMPARE(asked, expected);
        // The folder goes only when every question is answered yes and the folder is writable.
        const bool gone = yes && !readOnly;
        QCOMPARE(QFileInfo::exists(folder), !gone);
        QCOMPARE(list->indexOf("[album]") < 0, gone);
        QCOMPARE(rig.ran, fromLeft ? QStringList{"stop"} : QStringList{});
        // No status line appears in any of these rows, not even when the delete fails.
        QCOMPARE(rig.status, QString());
        if (gone && toTrash) {
            // The whole folder is in the trash, as it was.
            QCOMPARE(readFile(dataHome + "/Trash/files/album/cd1/" + LatinName), QByteArray("song"));
            // The link goes to the trash as a link, not as the folder it points to.
            QVERIFY(QFileInfo(dataHome + "/Trash/files/album/linked").isSymLink());
            QVERIFY(QFileInfo::exists(dataHome + "/Trash/info/album.trashinfo"));
        }
        if (!gone)
            QCOMPARE(readFile(folder + "/cd1/" + LatinName), QByteArray("song"));
        // What a link in the folder leads to is never touched.
        QCOMPARE(readFile(list->directory() + "/keep/canary.wav"), QByteArray("canary"));
        // Write permission is given back so the rig can remove the tree.
        if (readOnly)
            ::chmod(platform::encodeName(folder).constData(), 0755);
    }

    void renameFolderEntry_data()
    {
        QTest::addColumn<bool>("fromLeft");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<bool>("renamed");
        QTest::newRow("right, new name") << false << "album (2001)" << true;
        // "other" is an existing, empty folder; renaming onto it fails rather than replaces it.
        QTest::newRow("right, onto an existing folder") << false << "other" << false;
        QTest::newRow("left, new name") << true << "album (2001)" << true;
    }
    void renameFolderEntry()
    {
        QFETCH(bool, fromLeft);
        QFETCH(QString, newName);
        QFETCH(bool, renamed);
        FileOpsRig rig;
        FileListBox *list = fromLeft ? rig.w.left.files : rig.w.right.files;
        const QString folder = list->directory() + "/album";
        QDir().mkpath(folder);
        QDir().mkpath(list->directory() + "/other");
        QVERIFY(writeFile(folder + "/a.wav", "song"));
        list->setMask("*.*");
        list->setFileType(FileAttribute::Normal | FileAttribute::Directory);
        rig.select(list, "[album]");
        rig.prompts.clear();
        QString opened;
        const QString target = list->directory() + "/" + newName;
        FileOpsRig::answerDialog(&rig.renameDialog, target, true, &opened);

        rig.commands.run(fromLeft ? "Renamefile1Click" : "Renamefile3Click");

        // The dialog shows the folder's path, without the brackets of the list.
        QCOMPARE(opened, folder);
        QCOMPARE(rig.ran, fromLeft ? QStringList{"stop"} : QStringList{});
        if (renamed) {
            QVERIFY(rig.prompts.isEmpty());
            QCOMPARE(readFile(target + "/a.wav"), QByteArray("song"));
            QVERIFY(!QFileInfo::exists(folder));
            QVERIFY(list->indexOf("[" + newName + "]") >= 0);
        } else {
            QCOMPARE(rig.prompts, QStringList{"Error: Error renaming file\n" + folder + "\nto\n" + target});
            QCOMPARE(readFile(folder + "/a.wav"), QByteArray("song"));
            // The existing folder stays empty, with nothing moved into it.
            QCOMPARE(namesIn(target), QStringList());
        }
    }

    // A name that passed through a shell would run touch and create "pwned" in the current folder.
    void startOpensTheExactName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "my song.wav";
        QTest::newRow("not UTF-8") << LatinName;
        QTest::newRow("shell characters") << "$(touch pwned);'\".wav";
    }
    void startOpensTheExactName()
    {
        QFETCH(QString, name);
        FileOpsRig rig;
        // A fake xdg-open, put first on PATH, writes its first argument verbatim to "opened"
        // beside itself.
        const QString bin = rig.tmp.path() + "/bin";
        QDir().mkpath(bin);
        QVERIFY(writeFile(bin + "/xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/opened\"\n", 0755));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", platform::encodeName(bin) + ":" + path);
        auto restore = qScopeGuard([&] { qputenv("PATH", path); });
        touch(rig.d + "/disc/" + name);
        rig.w.right.files->reread();
        rig.select(rig.w.right.files, name);

        rig.commands.run("Run1Click");

        // The opener runs as another process, so QTRY_COMPARE waits until "opened" holds exactly
        // the encoded path.
        QTRY_COMPARE(readFile(bin + "/opened"), platform::encodeName(rig.d + "/disc/" + name));
        QVERIFY(!QFileInfo::exists(platform::currentFolder() + "/pwned"));
    }

    void deleteQuestions_data()
    {
        QTest::addColumn<bool>("toTrash");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<bool>("deleted");
        // Moving to the trash asks its own question, whatever DeleteConfirm says.
        QTest::newRow("trash asks its own question only") << true << true << true << QStringList{"Confirm file delete"} << true;
        QTest::newRow("trash asks also without confirmation") << true << false << true << QStringList{"Confirm file delete"} << true;
        QTest::newRow("trash declined") << true << true << false << QStringList{"Confirm file delete", "Information"} << false;
        QTest::newRow("outright, confirmed") << false << true << true << QStringList{"Confirm file delete"} << true;
        QTest::newRow("outright, declined") << false << true << false << QStringList{"Confirm file delete"} << false;
        // An outright delete with DeleteConfirm off asks nothing.
        QTest::newRow("outright, no question") << false << false << true << QStringList{} << true;
    }
    void deleteQuestions()
    {
        QFETCH(bool, toTrash);
        QFETCH(bool, confirm);
        QFETCH(bool, yes);
        QFETCH(QStringList, captions);
        QFETCH(bool, deleted);
        FileOpsRig rig;
        rig.settings.DelToRecycle = toTrash;
        rig.settings.DeleteConfirm = confirm;
        const QString path = rig.d + "/disc/track01.cda";
        rig.select(rig.w.right.files, "track01.cda");
        QStringList asked;
        QStringList texts;
        // Captions and texts are kept apart, so the exact wording can be checked by row.
        setPromptHandler([&](const QString &caption, const QString &text) {
            asked << caption;
            texts << text;
            return yes;
        });

        rig.commands.run("Delete1Click");

        QCOMPARE(asked, captions);
        QCOMPARE(QFileInfo::exists(path), !deleted);
        QCOMPARE(rig.w.right.files->indexOf("track01.cda") < 0, deleted);
        QVERIFY(rig.ran.isEmpty()); // the right pane's delete does not stop playback
        if (toTrash) {
            QCOMPARE(texts.first(), "Do you want to move \"" + path + "\" to the trash?");
            // XDG_DATA_HOME is not redirected here, so the test removes what it put in the
            // standard trash location.
            const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash";
            QCOMPARE(QFileInfo::exists(trash + "/info/track01.cda.trashinfo"), deleted);
            QFile::remove(trash + "/files/track01.cda");
            QFile::remove(trash + "/info/track01.cda.trashinfo");
        } else if (confirm) {
            QCOMPARE(texts.first(), "Are you sure you want to delete file " + path + " from this directory?");
        }
        // A declined move to the trash ends with the "Unable to delete file!" notice as its last
        // text.
        if (!yes && toTrash)
            QCOMPARE(texts.last(), QString("Unable to delete file!"));
    }

    // The left pane's delete stops playback while the file still exists, then removes it and drops
    // it from the list.
    void leftDeleteStopsPlaybackFirst()
    {
        FileOpsRig rig;
        rig.settings.DelToRecycle = false;
        rig.settings.DeleteConfirm = false;
        rig.select(rig.w.left.files, "a.wav");
        bool presentAtStop = false;
        rig.atPlaybackEnd = [&] { presentAtStop = QFileInfo::exists(rig.c + "/music/a.wav"); };
        rig.commands.run("DelBtnClick");
        QCOMPARE(rig.ran, QStringList{"stop"});
        QVERIFY(presentAtStop);
        QVERIFY(!QFileInfo::exists(rig.c + "/music/a.wav"));
        QCOMPARE(rig.w.left.files->indexOf("a.wav"), -1);

        // Nothing selected: not even playback stops.
        rig.ran.clear();
        // With nothing selected, DelBtnClick does not even stop playback, unlike CopyBtnClick.
        rig.w.left.files->setItemIndex(-1);
        rig.ops->DelBtnClick();
        QVERIFY(rig.ran.isEmpty());
    }

    // Root passes every permission check; a read-only mount makes a file read-only.
    void readOnlyFileAsksAndFailsIntoTheStatusLine()
    {
        FileOpsRig rig;
        // ScratchMount reports through `mounted` whether the mount worked; without it the row is
        // skipped.
        ScratchMount mount(rig.d + "/disc/ro");
        if (!mount.mounted)
            QSKIP("cannot mount a read-only file system here");
        QVERIFY(writeFile(mount.path + "/song.wav", "x"));
        // The file is written first, then the mount is made read-only.
        QVERIFY(mount.makeReadOnly());
        rig.w.right.folders->setDirectory(mount.path);
        rig.select(rig.w.right.files, "song.wav");
        rig.settings.DelToRecycle = false;
        rig.settings.DeleteConfirm = false;
        rig.prompts.clear();

        rig.ops->Delete1Click();

        const QString path = mount.path + "/song.wav";
        // The read-only question comes with DeleteConfirm off. After yes, the failure goes to the
        // status line, not into another prompt.
        QCOMPARE(rig.prompts, QStringList{"Confirm file delete: The file \"" + path +
                                          "\" is READ-ONLY file.\nDo you still want to delete it?"});
        QCOMPARE(rig.status, "ERROR: Failed deleting the file \"" + path + "\".");
        QVERIFY(QFileInfo::exists(path));
    }

    void drops_data()
    {
        // DragDropMode 0 copies, 1 moves, and 2 only shows the "unavailable" message and closes
        // nothing.
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("onFolderList");
        QTest::addColumn<QStringList>("ran");
        QTest::addColumn<QStringList>("prompts");
        const QString sorry = "Dear user,: This feature is unavailable in this version. Sorry.";
        QTest::newRow("copy on the folder list") << 0 << true << QStringList{"close"} << QStringList{};
        QTest::newRow("copy on the file list") << 0 << false << QStringList{"close"} << QStringList{};
        QTest::newRow("move") << 1 << false << QStringList{"close"} << QStringList{};
        QTest::newRow("ask") << 2 << true << QStringList{} << QStringList{sorry};
        QTest::newRow("ask on the file list") << 2 << false << QStringList{} << QStringList{sorry};
    }
    void drops()
    {
        QFETCH(int, mode);
        QFETCH(bool, onFolderList);
        QFETCH(QStringList, ran);
        QFETCH(QStringList, prompts);
        FileOpsRig rig;
        rig.settings.DragDropMode = mode;
        rig.settings.ConfirmDrag = 2;
        rig.select(rig.w.left.files, "a.wav");
        rig.prompts.clear();
        // A drag that may only leave the window is not taken here.
        rig.w.left.files->setDragOut(true);
        // A drag with setDragOut refuses both lists. With setDragAutomatic, the left file list is
        // taken, while a null source or the right file list is refused.
        QVERIFY(!rig.ops->FileListBox2DragOver(rig.w.left.files));
        rig.w.left.files->setDragAutomatic(true);
        QVERIFY(rig.ops->DirectoryListBox2DragOver(rig.w.left.files));
        QVERIFY(rig.ops->FileListBox2DragOver(rig.w.left.files));
        QVERIFY(!rig.ops->FileListBox2DragOver(nullptr)); // another program's drag
        QVERIFY(!rig.ops->FileListBox2DragOver(rig.w.right.files));

        onFolderList ? rig.ops->DirectoryListBox2DragDrop() : rig.ops->FileListBox2DragDrop();

        QCOMPARE(rig.ran, ran);
        QCOMPARE(rig.prompts, prompts);
        // Into the right pane's folder, whatever lies under the pointer.
        QCOMPARE(QFileInfo::exists(rig.d + "/disc/a.wav"), mode != 2);
        // A move removes a.wav from the music folder; a copy or the message leaves it there.
        QCOMPARE(QFileInfo::exists(rig.c + "/music/a.wav"), mode != 1);
    }

    // A drop from the left file list onto Play runs the command bound to PlayBtnClick.
    void dropOnPlayPlays()
    {
        FileOpsRig rig;
        rig.w.left.files->setDragAutomatic(true);
        QVERIFY(rig.ops->PlayBtnDragOver(rig.w.left.files));
        rig.ops->PlayBtnDragDrop();
        QCOMPARE(rig.ran, QStringList{"play"});
    }

    // A real QDropEvent carrying a file URL is sent to the right file list's viewport. It must not
    // be accepted, and after processEvents nothing has run or been copied.
    void dropFromAnotherProgramIsRefused()
    {
        FileOpsRig rig;
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(rig.c + "/music/a.wav")});
        QWidget *viewport = rig.w.right.files->viewport();
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &drop);
        QVERIFY(!drop.isAccepted());
        QCoreApplication::processEvents();
        QVERIFY(rig.ran.isEmpty());
        QVERIFY(!QFileInfo::exists(rig.d + "/disc/a.wav"));
    }
};

// QTEST_MAIN makes a full application, which the panes' widgets need.
QTEST_MAIN(TestFileOps)
#include "tst_fileops.moc"
