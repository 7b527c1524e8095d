// Copy and move of one file: the questions, and a fault matrix in which the
// source stays intact and no stray file remains whatever goes wrong.

#include "FileFixture.h"
#include "Unprivileged.h"

#include "core/settings/Settings.h"
#include "fileops/CopyMoveCommand.h"
#include "fileops/FileTransfer.h"
#include "fileops/TransferRunner.h"
#include "platform/Prompt.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <optional>
#include <sys/resource.h>

using namespace sonavex;
using namespace sonavex::testing;

namespace {

// Each value names one way a copy or move can go wrong. faults() builds the scene for it and works
// out the expected outcome from it, next to the answer given to the questions.
enum class Fault {
    None,
    FullDisk,
    NoPermission,
    SameFolder,
    SameFileByLink,
    OtherFileSystem,
    VanishedSource,
    Cancel,
    SourceGoneAtEnd, // across file systems, deleted by someone else just before the copy takes its place
};
// How the handler in faults() answers "Confirm" and "Warning". CancelOverwrite only differs from
// Ok when a target exists, because without one no "Warning" is asked.
enum class Answer { Ok, CancelFirst, CancelOverwrite };

// 200 * 1024 = 204800 bytes against a 16384-byte limit, so a copy under FileSizeLimit cannot write
// the whole file.
const QByteArray SourceData = QByteArray(200 * 1024, 's'); // more than the size limit below
// Content of a target that exists before the command. Finding it unchanged afterwards shows the
// old file was not touched.
const QByteArray OldTarget = "old target";
// The soft RLIMIT_FSIZE that FileSizeLimit sets: 16 * 1024 = 16384 bytes.
constexpr rlim_t SizeLimit = 16 * 1024;

// Lowers the file size limit for its lifetime (SIGXFSZ is ignored, so a
// write past it fails with EFBIG as on a full disk).
struct FileSizeLimit {
    // The soft and hard limits in force at construction; the destructor puts both back.
    rlimit saved{};
    // Only rlim_cur is lowered and the hard limit stays, so the destructor's setrlimit may raise
    // the soft limit again without privilege. The return values of getrlimit and setrlimit are not
    // checked.
    FileSizeLimit()
    {
        ::getrlimit(RLIMIT_FSIZE, &saved);
        rlimit low = saved;
        low.rlim_cur = SizeLimit;
        ::setrlimit(RLIMIT_FSIZE, &low);
    }
    // Runs when the optional in faults() leaves its inner scope, so readFile and every later check
    // work without the limit.
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved); }
};

} // namespace

// Lets QTest::addColumn<Fault>/<Answer> and QFETCH carry these enums through data rows.
Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(Answer)

class TestCopyMove : public QObject {
    Q_OBJECT

    QStringList m_asked;
    // One Settings object serves every test function, so values set by one test stay for the next.
    // Each test therefore sets the ConfirmDrag and ConfirmOverWrite fields it relies on.
    Settings m_settings;

    // Answers every question; records "caption: text".
    void answerWith(const std::function<bool(const QString &, const QString &)> &how)
    {
        // Cleared so m_asked holds only the questions of the current command.
        m_asked.clear();
        // The handler copies `how`, so it does not depend on the caller's lambda. It stays
        // installed until cleanup() clears it after the test function.
        setPromptHandler([this, how](const QString &caption, const QString &text) {
            // Recorded before the answer is computed, so a question whose answer ends the command
            // still appears in the list.
            m_asked << caption + ": " + text;
            return how(caption, text);
        });
    }

private Q_SLOTS:
    // By default SIGXFSZ ends the process. Ignored, it makes a write past RLIMIT_FSIZE return
    // EFBIG instead, which the FullDisk rows rely on.
    void initTestCase() { std::signal(SIGXFSZ, SIG_IGN); }
    // Handlers capture the locals of a finished test by reference, so removing them after each
    // test function keeps a later prompt from calling into a dead frame.
    void cleanup() { setPromptHandler({}); }

    // The expected captions, in order, follow from the rows. ConfirmDrag 0 asks "Confirm" for copy
    // and move, plus "Warning" when ConfirmOverWrite is set. 1 asks only for a move. 2, or any
    // other value, asks nothing.
    void questions_data()
    {
        QTest::addColumn<int>("confirmDrag");
        QTest::addColumn<bool>("move");
        QTest::addColumn<bool>("confirmOverWrite");
        QTest::addColumn<QStringList>("captions");
        // The target exists in every row.
        QTest::newRow("both, copy") << 0 << false << true << QStringList{"Confirm", "Warning"};
        QTest::newRow("both, move") << 0 << true << true << QStringList{"Confirm", "Warning"};
        QTest::newRow("both, no overwrite question") << 0 << false << false << QStringList{"Confirm"};
        QTest::newRow("move only, copy replaces silently") << 1 << false << true << QStringList{};
        QTest::newRow("move only, move asks both") << 1 << true << true << QStringList{"Confirm", "Warning"};
        QTest::newRow("none, copy") << 2 << false << true << QStringList{};
        QTest::newRow("none, move") << 2 << true << true << QStringList{};
        // 7 lies outside 0..2 and acts like 2: the move runs with no question at all.
        QTest::newRow("out of range asks nothing") << 7 << true << true << QStringList{};
    }
    // Every question is answered yes, so the command always ends Done. Only the questions asked
    // and where the data ends up differ between rows.
    void questions()
    {
        QFETCH(int, confirmDrag);
        QFETCH(bool, move);
        QFETCH(bool, confirmOverWrite);
        QFETCH(QStringList, captions);
        ScratchDir tmp;
        QDir().mkpath(tmp.path() + "/to");
        const QString source = tmp.path() + "/a.wav";
        QVERIFY(writeFile(source, "new"));
        // The target exists in every row, so "Warning" has something to warn about when it is
        // enabled.
        QVERIFY(writeFile(tmp.path() + "/to/a.wav", OldTarget));
        m_settings.ConfirmDrag = confirmDrag;
        m_settings.ConfirmOverWrite = confirmOverWrite;
        answerWith([](const QString &, const QString &) { return true; });
        DirectRunner runner;

        QCOMPARE(CopyMoveCommand(m_settings, runner).run(source, tmp.path() + "/to", move), CopyMoveOutcome::Done);
        QStringList asked;
        // section(':', 0, 0) keeps the caption before the first colon. For example, "Confirm: Move
        // file ..." gives "Confirm".
        for (const QString &line : std::as_const(m_asked))
            asked << line.section(':', 0, 0);
        QCOMPARE(asked, captions);
        QCOMPARE(readFile(tmp.path() + "/to/a.wav"), QByteArray("new"));
        // A move leaves no source, which these checks spell as "<missing>"; a copy leaves "new" in
        // place.
        QCOMPARE(readFile(source), move ? QByteArray("<missing>") : QByteArray("new"));
    }

    // Yes to "Confirm" and no to "Warning" declines the move at the overwrite question. Both files
    // keep their data, and no error message follows.
    void questionTexts()
    {
        ScratchDir tmp;
        const QString source = tmp.path() + "/" + LatinName;
        QVERIFY(writeFile(source, "x"));
        QDir().mkpath(tmp.path() + "/dest");
        QVERIFY(writeFile(tmp.path() + "/dest/" + LatinName, OldTarget));
        m_settings.ConfirmDrag = 0;
        m_settings.ConfirmOverWrite = true;
        answerWith([](const QString &caption, const QString &) { return caption == "Confirm"; });
        DirectRunner runner;

        // The destination carries a trailing slash, yet the expected target below joins folder and
        // name with a single slash.
        QCOMPARE(CopyMoveCommand(m_settings, runner).run(source, tmp.path() + "/dest/", true),
                 CopyMoveOutcome::Declined);
        const QString shownSource = platform::displayName(source);
        const QString shownTarget = platform::displayName(tmp.path() + "/dest/" + LatinName);
        // Exactly two entries: the declined "Warning" ends the command, so no "Error" question
        // follows it. Paths are shown through platform::displayName, not as raw strings.
        QCOMPARE(m_asked, QStringList({"Confirm: Move file \n" + shownSource + "\n\nto\n\n" + shownTarget + " ?",
                                       "Warning: File \n" + shownTarget +
                                           "\nalready exists! Overwrite existing file?"}));
        QCOMPARE(readFile(source), QByteArray("x"));
        QCOMPARE(readFile(tmp.path() + "/dest/" + LatinName), OldTarget);
    }

    // One row with an empty path, one with a file under a folder that does not exist.
    void missingSourceAsksNothing_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("empty") << QString();
        QTest::newRow("gone") << "/nonexistent/a.wav";
    }
    void missingSourceAsksNothing()
    {
        QFETCH(QString, source);
        m_settings.ConfirmDrag = 0;
        answerWith([](const QString &, const QString &) { return true; });
        DirectRunner runner;
        // NoSource comes back before any question, although ConfirmDrag 0 would otherwise ask
        // "Confirm".
        QCOMPARE(CopyMoveCommand(m_settings, runner).run(source, QDir::tempPath(), false), CopyMoveOutcome::NoSource);
        QVERIFY(m_asked.isEmpty());
    }

    // The full cross product is copy/move × new or existing target × answer × fault. Two kinds of
    // row are skipped: CancelOverwrite without a target, where no "Warning" is asked, and
    // SameFolder or SameFileByLink without a target, where the target always exists. That gives 2
    // × (2 × 7 + 3 × 9) = 82 rows.
    void faults_data()
    {
        QTest::addColumn<bool>("move");
        QTest::addColumn<bool>("targetExists");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<Fault>("fault");
        const QList<std::pair<const char *, Fault>> faults = {
            {"no fault", Fault::None},
            {"full disk", Fault::FullDisk},
            {"no permission", Fault::NoPermission},
            {"same folder", Fault::SameFolder},
            {"same file by a link", Fault::SameFileByLink},
            {"other file system", Fault::OtherFileSystem},
            {"vanished source", Fault::VanishedSource},
            {"cancel", Fault::Cancel},
            {"source gone at the end", Fault::SourceGoneAtEnd},
        };
        for (const bool move : {false, true}) {
            for (const bool exists : {false, true}) {
                for (const Answer answer : {Answer::Ok, Answer::CancelFirst, Answer::CancelOverwrite}) {
                    if (answer == Answer::CancelOverwrite && !exists)
                        continue;
                    for (const auto &[name, fault] : faults) {
                        // Both panes on one folder, or a link: the target is there.
                        if (!exists && (fault == Fault::SameFolder || fault == Fault::SameFileByLink))
                            continue;
                        // Row names read like "move, target exists, Cancel overwrite, full disk".
                        const char *answerName = answer == Answer::Ok            ? "OK"
                                                 : answer == Answer::CancelFirst ? "Cancel"
                                                                                 : "Cancel overwrite";
                        QTest::addRow("%s, %s, %s, %s", move ? "move" : "copy",
                                      exists ? "target exists" : "new target", answerName, name)
                            << move << exists << answer << fault;
                    }
                }
            }
        }
    }
    void faults()
    {
        QFETCH(bool, move);
        QFETCH(bool, targetExists);
        QFETCH(Answer, answer);
        QFETCH(Fault, fault);

        ScratchDir tmp;
        // Made in every row, but used as the destination only when copiesData needs a second file
        // system.
        ScratchDir otherFs(QStringLiteral("/dev/shm/sonavex-test-XXXXXX"));
        const QString from = tmp.path() + "/from";
        QString to = tmp.path() + "/to";
        QDir().mkpath(from);
        QDir().mkpath(to);
        // These faults only show when bytes are really written, which the target on another file
        // system forces. They are the size limit, a cancel from progress, and the Replacing stage.
        const bool copiesData = fault == Fault::FullDisk || fault == Fault::OtherFileSystem || fault == Fault::Cancel ||
                                fault == Fault::SourceGoneAtEnd;
        if (copiesData) {
            // Without a /dev/shm folder on another device nothing would be copied across devices,
            // so the row is skipped rather than checked against the wrong path.
            if (!otherFs.isValid() || deviceOf(otherFs.path()) == deviceOf(tmp.path()))
                QSKIP("needs /dev/shm on a file system of its own");
            to = otherFs.path();
        }
        // Such a row ends here, with nothing checked.
        if (fault == Fault::NoPermission && RAN_AS_UNPRIVILEGED_USER())
            return;
        // Source and target folder are the same, so the target path equals the source path.
        if (fault == Fault::SameFolder)
            to = from;

        const QString source = from + "/" + LatinName;
        const QString target = to + "/" + LatinName;
        QVERIFY(writeFile(source, SourceData, 0640));
        // A symlink at the target that points to the source: two names for one file, so
        // readFile(target) reads the source's data.
        if (targetExists && fault == Fault::SameFileByLink)
            QVERIFY(::symlink(platform::encodeName(source).constData(), platform::encodeName(target).constData()) == 0);
        else if (targetExists && fault != Fault::SameFolder)
            QVERIFY(writeFile(target, OldTarget));
        // Held until the end of the test, so the command and every check run with `to` locked.
        std::optional<LockedFolder> locked;
        if (fault == Fault::NoPermission)
            locked.emplace(to);
        // Snapshots taken before the command. For a new target, targetBefore is whatever readFile
        // gives for a file that does not exist.
        const QByteArray targetBefore = readFile(target);
        const QStringList fromBefore = namesIn(from);
        const QStringList toBefore = namesIn(to);

        m_settings.ConfirmDrag = 0;
        m_settings.ConfirmOverWrite = true;
        // The handler captures fault, answer and source by reference; they live until the end of
        // this function.
        answerWith([&](const QString &caption, const QString &) {
            // The source is deleted while "Confirm" is open, after run has found it but before any
            // transfer starts. ConfirmDrag 0 makes sure "Confirm" is asked in every row.
            if (caption == "Confirm" && fault == Fault::VanishedSource)
                ::unlink(platform::encodeName(source).constData());
            if (caption == "Confirm")
                return answer != Answer::CancelFirst;
            if (caption == "Warning")
                return answer != Answer::CancelOverwrite;
            // Any other caption is answered yes; the errors are counted later from m_asked.
            return true; // the error message
        });
        DirectRunner runner;
        // Returning false at the first progress call cancels the cross-device copy.
        if (fault == Fault::Cancel)
            runner.setProgress([](qint64, qint64, TransferStage) { return false; });
        // Deleting the source at Replacing, when the data is already copied, checks that a
        // vanished source does not undo a finished transfer.
        if (fault == Fault::SourceGoneAtEnd)
            runner.setProgress([&](qint64, qint64, TransferStage stage) {
                if (stage == TransferStage::Replacing)
                    ::unlink(platform::encodeName(source).constData());
                return true;
            });
        CopyMoveCommand command(m_settings, runner);
        CopyMoveOutcome outcome;
        {
            // The limit exists only around run. Leaving the block restores it before any file is
            // read.
            std::optional<FileSizeLimit> limit;
            if (fault == Fault::FullDisk)
                limit.emplace();
            outcome = command.run(source, to, move);
        }

        // CancelFirst always declines. CancelOverwrite declines only when the "Warning" is asked,
        // that is when a target exists.
        const bool declined = answer == Answer::CancelFirst || (answer == Answer::CancelOverwrite && targetExists);
        // Only None, OtherFileSystem and SourceGoneAtEnd complete. For example, "copy, target
        // exists, OK, full disk" is not declined and does not succeed, so Failed is expected.
        const bool succeeds = !declined && (fault == Fault::None || fault == Fault::OtherFileSystem ||
                                            fault == Fault::SourceGoneAtEnd);
        // VanishedSource loses the source whatever the answer, since the unlink happens inside the
        // "Confirm" handler. SourceGoneAtEnd loses it only when the copy reached Replacing, which
        // here means it succeeded.
        const bool sourceGone = fault == Fault::VanishedSource || (fault == Fault::SourceGoneAtEnd && succeeds);
        QCOMPARE(outcome, declined ? CopyMoveOutcome::Declined
                                   : succeeds ? CopyMoveOutcome::Done : CopyMoveOutcome::Failed);

        // The data is never lost: at the source, or at the target after a move.
        if (!sourceGone)
            QCOMPARE(readFile(succeeds && move ? target : source), SourceData);
        // Besides the data, the 0640 mode given by writeFile must survive, even across devices.
        if (succeeds) {
            QCOMPARE(readFile(target), SourceData);
            struct stat st;
            QVERIFY(::stat(platform::encodeName(target).constData(), &st) == 0);
            QCOMPARE(st.st_mode & 0777, mode_t(0640));
        } else if (fault != Fault::SameFolder && fault != Fault::SameFileByLink) {
            // The same-file cases are skipped here because their target is the source, already
            // checked above. For a declined new target, both readings are the missing file.
            QCOMPARE(readFile(target), targetBefore);
        }
        // No stray file: the folders hold what they held, plus the moved or copied file.
        QStringList fromAfter = fromBefore, toAfter = toBefore;
        // A successful move takes the name out of `from`.
        if (succeeds && move)
            fromAfter.removeAll(LatinName);
        // The contains test keeps an overwritten target from being listed twice.
        if (succeeds && !toAfter.contains(LatinName))
            toAfter << LatinName;
        if (sourceGone)
            fromAfter.removeAll(LatinName);
        // Appending puts the name last; sorting puts it where a sorted listing would.
        toAfter.sort();
        QCOMPARE(namesIn(from), fromAfter);
        QCOMPARE(namesIn(to), toAfter);

        // Every failure but a cancel says why.
        const QStringList errors = m_asked.filter(QRegularExpression("^Error: "));
        // Every Failed outcome except a cancel brings exactly one "Error" question; Done and
        // Declined bring none.
        const bool reported = outcome == CopyMoveOutcome::Failed && fault != Fault::Cancel;
        QCOMPARE(errors.size(), reported ? 1 : 0);
        // Under RLIMIT_FSIZE the failed write reports EFBIG, and the message must end with that
        // system text plus a full stop.
        if (fault == Fault::FullDisk && reported)
            QVERIFY2(errors.first().endsWith(QString::fromLocal8Bit(strerror(EFBIG)) + "."), qPrintable(errors.first()));
        // Refusing to copy a file onto itself must say so with the words "same file".
        if ((fault == Fault::SameFolder || fault == Fault::SameFileByLink) && reported)
            QVERIFY2(errors.first().contains("same file"), qPrintable(errors.first()));
    }

    // A target whose mode has no write bit (for root too) is replaced only
    // after delete's read-only question, whatever ConfirmDrag and
    // ConfirmOverWrite say; No keeps it and ends the command.
    void readOnlyTarget_data()
    {
        // 3 ConfirmDrag values × 2 ConfirmOverWrite values × copy/move × 3 target cases gives 36
        // rows.
        QTest::addColumn<int>("confirmDrag");
        QTest::addColumn<bool>("confirmOverWrite");
        QTest::addColumn<bool>("move");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("yes");
        for (const int confirmDrag : {0, 1, 2})
            for (const bool overwrite : {true, false})
                for (const bool move : {false, true})
                    for (const auto &[readOnly, yes] : {std::pair{true, true}, {true, false}, {false, true}})
                        QTest::addRow("ConfirmDrag %d, ConfirmOverWrite %d, %s, %s", confirmDrag, int(overwrite),
                                      move ? "move" : "copy",
                                      !readOnly ? "writable target" : yes ? "read-only target, Yes" : "read-only target, No")
                            << confirmDrag << overwrite << move << readOnly << yes;
    }
    void readOnlyTarget()
    {
        QFETCH(int, confirmDrag);
        QFETCH(bool, confirmOverWrite);
        QFETCH(bool, move);
        QFETCH(bool, readOnly);
        QFETCH(bool, yes);
        ScratchDir tmp;
        QDir().mkpath(tmp.path() + "/to");
        const QString source = tmp.path() + "/" + LatinName;
        const QString target = tmp.path() + "/to/" + LatinName;
        QVERIFY(writeFile(source, "new"));
        // 0444 has no write bit for anyone; 0644 is the writable case.
        QVERIFY(writeFile(target, OldTarget, readOnly ? 0444 : 0644));
        m_settings.ConfirmDrag = confirmDrag;
        m_settings.ConfirmOverWrite = confirmOverWrite;
        // Yes to everything except the read-only delete question, which gets the row's `yes`.
        answerWith([&](const QString &caption, const QString &) { return caption != "Confirm file delete" || yes; });
        DirectRunner runner;

        const CopyMoveOutcome outcome = CopyMoveCommand(m_settings, runner).run(source, tmp.path() + "/to", move);

        // Same rule as questions(): 0 always asks, 1 asks only for a move, 2 asks nothing.
        const bool asks = confirmDrag == 0 || (confirmDrag == 1 && move);
        QStringList expected;
        if (asks)
            expected << "Confirm";
        // "Warning" needs both an asked "Confirm" and ConfirmOverWrite.
        if (asks && confirmOverWrite)
            expected << "Warning";
        QStringList captions;
        for (const QString &line : std::as_const(m_asked))
            captions << line.section(':', 0, 0);
        // The read-only question comes after the others, with any ConfirmDrag, even 2.
        if (readOnly) {
            expected << "Confirm file delete";
            QCOMPARE(m_asked.last(), "Confirm file delete: The file \"" + platform::displayName(target) +
                                         "\" is READ-ONLY file.\nDo you still want to delete it?");
        }
        QCOMPARE(captions, expected);
        // Only a refused read-only target stops the command. Then the outcome is Declined and
        // neither file changes.
        const bool replaced = !readOnly || yes;
        QCOMPARE(outcome, replaced ? CopyMoveOutcome::Done : CopyMoveOutcome::Declined);
        QCOMPARE(readFile(target), replaced ? QByteArray("new") : OldTarget);
        QCOMPARE(readFile(source), replaced && move ? QByteArray("<missing>") : QByteArray("new"));
    }

    // Both panes on one folder: the file is its own target, and no read-only question comes before the refusal.
    void readOnlySourceOntoItselfIsNotAskedAbout()
    {
        // ConfirmDrag 2 removes "Confirm" and "Warning", so the only question left is the error.
        ScratchDir tmp;
        const QString source = tmp.path() + "/a.wav";
        QVERIFY(writeFile(source, "x", 0444));
        m_settings.ConfirmDrag = 2;
        answerWith([](const QString &, const QString &) { return true; });
        DirectRunner runner;
        // The destination is the source's own folder, so the file would be copied onto itself.
        QCOMPARE(CopyMoveCommand(m_settings, runner).run(source, tmp.path(), false), CopyMoveOutcome::Failed);
        // A single entry shows the 0444 mode brought no read-only question before the refusal.
        QCOMPARE(m_asked.size(), 1);
        QVERIFY2(m_asked.first().startsWith("Error: "), qPrintable(m_asked.first()));
        QCOMPARE(readFile(source), QByteArray("x"));
    }

    // The last moment of a copy, just before it takes the target's place, on
    // one file system: Cancel is still honoured there, and a source deleted by
    // someone else by then does not turn a finished move into a failure.
    void lastStage_data()
    {
        // 2 × 2 × 3 gives 12 rows; all stay on one file system.
        QTest::addColumn<bool>("move");
        QTest::addColumn<bool>("targetExists");
        QTest::addColumn<QString>("atReplacing");
        for (const bool move : {false, true})
            for (const bool exists : {false, true})
                for (const char *action : {"go on", "cancel", "source deleted"})
                    QTest::addRow("%s, %s, %s", move ? "move by copy" : "copy", exists ? "target exists" : "new target",
                                  action)
                        << move << exists << QString(action);
    }
    // Calls FileTransfer directly, without CopyMoveCommand, so no questions are involved.
    void lastStage()
    {
        QFETCH(bool, move);
        QFETCH(bool, targetExists);
        QFETCH(QString, atReplacing);
        ScratchDir tmp;
        QDir().mkpath(tmp.path() + "/to");
        const QString source = tmp.path() + "/" + LatinName;
        const QString target = tmp.path() + "/to/" + LatinName;
        QVERIFY(writeFile(source, SourceData));
        if (targetExists)
            QVERIFY(writeFile(target, OldTarget));
        QStringList stages;
        // Each call records its stage, so the order and count of Replacing calls can be checked
        // afterwards.
        const TransferProgress progress = [&](qint64 done, qint64 total, TransferStage stage) {
            stages << (stage == TransferStage::Copying ? "copying" : "replacing");
            if (stage != TransferStage::Replacing)
                return true;
            // Everything is copied and flushed by now.
            [&] { QCOMPARE(done, total); }();
            if (atReplacing == "source deleted")
                ::unlink(platform::encodeName(source).constData());
            // Returning false at Replacing cancels the transfer. The target must then keep its old
            // content, or stay absent.
            return atReplacing != "cancel";
        };

        const TransferResult result =
            move ? FileTransfer::moveByCopy(source, target, progress) : FileTransfer::copy(source, target, progress);

        // Replacing is reported exactly once, after the last Copying call.
        QCOMPARE(stages.last(), QString("replacing"));
        QCOMPARE(stages.count("replacing"), 1);
        const bool cancelled = atReplacing == "cancel";
        // A source deleted at Replacing still gives TransferFailure::None, for a copy as for a
        // move.
        QCOMPARE(result.failure, cancelled ? TransferFailure::Cancelled : TransferFailure::None);
        // After a cancel the old target remains, or for a new target there is none ("<missing>").
        QCOMPARE(readFile(target), cancelled ? (targetExists ? OldTarget : QByteArray("<missing>")) : SourceData);
        // For example, "move by copy, go on" removes the source, "copy, source deleted" loses it,
        // and "cancel" keeps it in every row.
        const bool sourceKept = cancelled || (!move && atReplacing == "go on");
        QCOMPARE(readFile(source), sourceKept ? SourceData : QByteArray("<missing>"));
        // Nothing partial or temporary stays behind.
        QCOMPARE(namesIn(tmp.path() + "/to"), cancelled && !targetExists ? QStringList() : QStringList{LatinName});
    }

    void copyKeepsTimesAndPermissions_data()
    {
        QTest::addColumn<bool>("move");
        QTest::addColumn<bool>("otherFs");
        // Row names say which of copy or move runs and whether the target lies on another file
        // system.
        QTest::newRow("copy") << false << false;
        QTest::newRow("copy to another file system") << false << true;
        QTest::newRow("move to another file system") << true << true;
    }
    // Mode and timestamps set on the source must reach the target.
    void copyKeepsTimesAndPermissions()
    {
        QFETCH(bool, move);
        QFETCH(bool, otherFs);
        ScratchDir tmp;
        ScratchDir shm(QStringLiteral("/dev/shm/sonavex-test-XXXXXX"));
        if (otherFs && (!shm.isValid() || deviceOf(shm.path()) == deviceOf(tmp.path())))
            QSKIP("needs /dev/shm on a file system of its own");
        const QString source = tmp.path() + "/a.wav";
        const QString target = (otherFs ? shm.path() : tmp.path() + "/b") + "/a.wav";
        QDir().mkpath(tmp.path() + "/b");
        QVERIFY(writeFile(source, "data"));
        // chmod after writeFile sets 0604 whatever the umask.
        QVERIFY(::chmod(platform::encodeName(source).constData(), 0604) == 0);
        // For utimensat, times[0] is the access time and times[1] the modification time. The
        // modification time is compared to the nanosecond, the access time only to the second.
        const timespec times[2] = {{1000000000, 123456789}, {987654321, 555}};
        QVERIFY(::utimensat(AT_FDCWD, platform::encodeName(source).constData(), times, 0) == 0);

        // A move is only tried across file systems, so it copies as well.
        const TransferResult result = move ? FileTransfer::move(source, target) : FileTransfer::copy(source, target);
        QVERIFY2(result.succeeded(), qPrintable(result.reason()));
        struct stat st;
        QVERIFY(::stat(platform::encodeName(target).constData(), &st) == 0);
        // Masking with 07777 includes the set-id and sticky bits, so none may be added.
        QCOMPARE(st.st_mode & 07777, mode_t(0604));
        QCOMPARE(st.st_mtim.tv_sec, times[1].tv_sec);
        QCOMPARE(st.st_mtim.tv_nsec, times[1].tv_nsec);
        QCOMPARE(st.st_atim.tv_sec, times[0].tv_sec);
    }

    void setIdBitsOnlyWithTheOwner_data()
    {
        // The copy of one's own file keeps 06755; the copy of another user's file drops the set-id
        // bits to 0755.
        QTest::addColumn<bool>("ownFile");
        QTest::addColumn<int>("mode");
        QTest::newRow("own file keeps them") << true << 06755;
        QTest::newRow("another user's file loses them") << false << 0755;
    }
    void setIdBitsOnlyWithTheOwner()
    {
        QFETCH(bool, ownFile);
        QFETCH(int, mode);
        ScratchDir tmp;
        const QByteArray source = platform::encodeName(tmp.path() + "/tool");
        QVERIFY(writeFile(tmp.path() + "/tool", "#!/bin/sh\n"));
        // Giving the file away needs privilege; where chown is refused the row cannot be set up
        // and is skipped.
        if (!ownFile && ::chown(source.constData(), 65534, 65534) != 0)
            QSKIP("cannot give the file to another user here");
        // chmod comes after chown, since chown on a regular file may clear set-id bits.
        QVERIFY(::chmod(source.constData(), 06755) == 0);
        // The copy belongs to the user running the test, whoever owned the source.
        QVERIFY(FileTransfer::copy(tmp.path() + "/tool", tmp.path() + "/copy").succeeded());
        struct stat st;
        QVERIFY(::stat(platform::encodeName(tmp.path() + "/copy").constData(), &st) == 0);
        QCOMPARE(int(st.st_mode & 07777), mode);
    }

    // While the copy runs the target keeps its old content; the new data grows
    // in a hidden file beside it, which a crash would leave alone.
    void copyGrowsInAHiddenFileBesideTheTarget()
    {
        // With 20 << 20 = 20971520 bytes, progress is reported while data is still being written.
        ScratchDir tmp;
        const QString source = tmp.path() + "/a.wav";
        const QString target = tmp.path() + "/to/a.wav";
        QDir().mkpath(tmp.path() + "/to");
        QVERIFY(writeFile(source, QByteArray(20 << 20, 'n')));
        QVERIFY(writeFile(target, OldTarget));
        QStringList seen;
        QByteArray targetDuringCopy;
        // Each progress call overwrites the two snapshots, so the checks see the state at the last
        // call.
        const TransferResult result = FileTransfer::copy(source, target, [&](qint64, qint64, TransferStage) {
            seen = namesIn(tmp.path() + "/to");
            targetDuringCopy = readFile(target);
            return true;
        });
        QVERIFY(result.succeeded());
        // Two names, the hidden temporary file and the target; the leading dot sorts the hidden
        // one first.
        QCOMPARE(seen.size(), 2);
        // The temporary name is a dot, the target's name, then ".sonavex-" and more.
        QVERIFY2(seen.first().startsWith(".a.wav.sonavex-"), qPrintable(seen.join(',')));
        QCOMPARE(targetDuringCopy, OldTarget);
        // Afterwards only the target is left, meaning the temporary file took its place.
        QCOMPARE(namesIn(tmp.path() + "/to"), QStringList{"a.wav"});
    }

    // Someone writes to the source while it is copied: the copy fails and
    // nothing is lost, neither the old target nor, for a move, the source.
    void sourceChangesDuringCopy_data()
    {
        // 2 × 2 gives 4 rows: copy or move by copy, against a source that grows or shrinks.
        QTest::addColumn<bool>("move");
        QTest::addColumn<bool>("grows");
        for (const bool move : {false, true})
            for (const bool grows : {true, false})
                QTest::addRow("%s, source %s", move ? "move by copy" : "copy", grows ? "grows" : "shrinks")
                    << move << grows;
    }
    void sourceChangesDuringCopy()
    {
        QFETCH(bool, move);
        QFETCH(bool, grows);
        ScratchDir tmp;
        const QString source = tmp.path() + "/" + LatinName;
        const QString target = tmp.path() + "/to/" + LatinName;
        QDir().mkpath(tmp.path() + "/to");
        // 9 << 20 = 9437184 bytes.
        const QByteArray data(9 << 20, 'd'); // two pieces
        QVERIFY(writeFile(source, data));
        QVERIFY(writeFile(target, OldTarget));
        // Growing appends 4 bytes; shrinking cuts the file to 4 << 20 = 4194304 bytes.
        QByteArray changed = grows ? data + "more" : data.left(4 << 20);
        int calls = 0;
        const TransferProgress progress = [&](qint64, qint64, TransferStage) {
            // The source is rewritten at the first progress call, inside a lambda for the same
            // void-return reason as in lastStage.
            if (++calls == 1)
                [&] { QVERIFY(writeFile(source, changed)); }();
            return calls < 100; // a copy that never ends is cancelled here
        };

        const TransferResult result =
            move ? FileTransfer::moveByCopy(source, target, progress) : FileTransfer::copy(source, target, progress);

        // The changed source is kept as it is now, not restored, and the target keeps OldTarget.
        QCOMPARE(result.failure, TransferFailure::SourceChanged);
        QCOMPARE(readFile(target), OldTarget);
        QCOMPARE(readFile(source), changed);
        // The only name left is the old target, so the temporary file is gone.
        QCOMPARE(namesIn(tmp.path() + "/to"), QStringList{LatinName});
    }

    // A move across file systems deletes the source at the end: out of a
    // folder the user may not write, it fails before it copies anything.
    void moveByCopyOutOfAReadOnlyFolder()
    {
        // Returns early, with nothing checked, when RAN_AS_UNPRIVILEGED_USER() holds.
        if (RAN_AS_UNPRIVILEGED_USER())
            return;
        ScratchDir tmp;
        const QString from = tmp.path() + "/from";
        QDir().mkpath(from);
        QDir().mkpath(tmp.path() + "/to");
        QVERIFY(writeFile(from + "/" + LatinName, SourceData));
        // Locks the source folder, whose entry the move would have to remove at the end.
        LockedFolder locked(from);
        const TransferResult result = FileTransfer::moveByCopy(from + "/" + LatinName, tmp.path() + "/to/" + LatinName);
        // The failure is System, with errno EACCES, found before anything is copied.
        QCOMPARE(result.failure, TransferFailure::System);
        QCOMPARE(result.error, EACCES);
        // Not even a temporary file appears in `to`.
        QCOMPARE(namesIn(tmp.path() + "/to"), QStringList());
        QCOMPARE(readFile(from + "/" + LatinName), SourceData);
    }

    void sourceThatIsNotAFile_data()
    {
        // Two sources that are not regular files: a FIFO and a directory.
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << "fifo";
        QTest::newRow("folder") << "folder";
    }
    void sourceThatIsNotAFile()
    {
        QFETCH(QString, kind);
        ScratchDir tmp;
        const QString source = tmp.path() + "/thing";
        if (kind == "fifo")
            QVERIFY(::mkfifo(platform::encodeName(source).constData(), 0644) == 0);
        else
            QDir().mkpath(source);
        QDir().mkpath(tmp.path() + "/to");
        // Would hang on a pipe without a writer if it were opened for reading.
        QCOMPARE(FileTransfer::copy(source, tmp.path() + "/to/thing").failure, TransferFailure::NotAFile);
        // The NotAFile check comes before anything is created in `to`.
        QCOMPARE(namesIn(tmp.path() + "/to"), QStringList());
    }

    // With ExistingTarget::Keep, a rename onto an existing name fails with EEXIST and both files
    // stay as they were.
    void renameKeepsAnExistingName()
    {
        ScratchDir tmp;
        QVERIFY(writeFile(tmp.path() + "/a.wav", "a"));
        QVERIFY(writeFile(tmp.path() + "/b.wav", "b"));
        const TransferResult result =
            FileTransfer::move(tmp.path() + "/a.wav", tmp.path() + "/b.wav", {}, ExistingTarget::Keep);
        QCOMPARE(result.failure, TransferFailure::System);
        QCOMPARE(result.error, EEXIST);
        QCOMPARE(readFile(tmp.path() + "/a.wav"), QByteArray("a"));
        QCOMPARE(readFile(tmp.path() + "/b.wav"), QByteArray("b"));
        // A change of letter case alone is a rename like any other.
        QVERIFY(FileTransfer::move(tmp.path() + "/a.wav", tmp.path() + "/A.WAV", {}, ExistingTarget::Keep).succeeded());
        // a.wav is gone and A.WAV holds its data, a separate name beside b.wav.
        QCOMPARE(namesIn(tmp.path()), QStringList({"A.WAV", "b.wav"}));
    }
};

// No GUI application is made; these tests need only the core event machinery.
QTEST_GUILESS_MAIN(TestCopyMove)
#include "tst_copymove.moc"
