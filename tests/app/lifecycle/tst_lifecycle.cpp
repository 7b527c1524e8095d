/*
 * Tests the main form's life from start to exit against settings held in memory. Each case loads a
 * map of stored values into Settings and lists, builds the form from them, and then drives show,
 * close, the desktop's quit or commands. MemoryStore keeps writes pending until commit, so
 * `committed` holds only what a finished save wrote. Prompts catches every question the form asks
 * and gives a set answer. The cases cover the exit question and the save behind it, a failing
 * save, the welcome, the window's state and geometry at start, commands bound to names, and
 * dialogs made on first use.
 */
#include "app/MusicForm.h"
#include "app/desktop/RemotePlayer.h"
#include "app/commands/CommandNames.h"
#include "app/window/MainWindowUi.h"
#include "core/CommandTable.h"
#include "options/OptForm.h"
#include "platform/Prompt.h"
#include "platform/SettingsStore.h"
#include "search/FindForm.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace sonavex;

namespace {

// A store in memory that can be told to fail on commit.
class MemoryStore : public platform::SettingsStore {
public:
    // Reads see only committed values, keyed "section/name"; a value written but not yet committed
    // reads as absent.
    std::optional<QString> read(const QString &section, const QString &name) const override
    {
        const auto it = committed.find(section + '/' + name);
        return it == committed.end() ? std::nullopt : std::optional<QString>(*it);
    }
    void write(const QString &section, const QString &name, const QString &value) override
    {
        pending.insert(section + '/' + name, value);
    }
    // On failure the pending writes are dropped before the throw, so none of them ever reach
    // `committed` and the values loaded at start stay as they were.
    void commit() override
    {
        if (failing) {
            pending.clear();
            throw platform::SettingsWriteError("Cannot write the settings file /ro/Sonavex.ini.");
        }
        // QMap::insert of a whole map overwrites keys already there and keeps the rest, so a
        // commit merges into what was stored rather than replacing it.
        committed.insert(pending);
        pending.clear();
    }
    QMap<QString, QString> committed, pending;
    bool failing = false;
};

// Installs a prompt handler for its own lifetime that records each caption and returns `answer`.
// The destructor clears the handler because the lambda captures `this`.
struct Prompts {
    QStringList captions;
    bool answer = true;
    Prompts()
    {
        setPromptHandler([this](const QString &caption, const QString &) {
            captions.append(caption);
            return answer;
        });
    }
    ~Prompts() { setPromptHandler({}); }
};

// Declared last, the form is destroyed before the store, settings and lists it was built from; the
// constructor fills those three before it makes the form.
struct Started {
    MemoryStore store;
    Settings settings;
    PersistedLists lists;
    std::unique_ptr<TMusicForm> form;

    // `stored` stands for the settings file's content, so an empty map is a first start with
    // nothing saved; `noParams` goes both to LoadSettings and to the form.
    explicit Started(const QMap<QString, QString> &stored = {}, bool noParams = true)
    {
        store.committed = stored;
        LoadSettings(store, noParams, QStringLiteral("/"), settings, lists);
        form = std::make_unique<TMusicForm>(StartContext{settings, lists, store, noParams});
    }
};

} // namespace

class TestLifecycle : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void closeQuerySavesAlsoOnCancel_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("cancel") << false;
        QTest::newRow("ok") << true;
    }

    // Whatever the answer to the exit question, the settings are committed; only OK lets the
    // window close, so Cancel leaves it visible.
    void closeQuerySavesAlsoOnCancel()
    {
        QFETCH(bool, answer);
        Prompts prompts;
        prompts.answer = answer;
        Started app;
        app.form->show();
        QCoreApplication::processEvents();
        // A first start asks the welcome too; clearing here leaves only the exit question to
        // count.
        prompts.captions.clear();
        // The toolbar hidden here is what the saved MainWindow/Panel1 of "0" checks, showing that
        // the bar state at exit reaches the store.
        app.form->ui().toolbar->hide();

        app.form->close();
        QCOMPARE(prompts.captions, QStringList{QStringLiteral("Dear user,")});
        QCOMPARE(app.form->isVisible(), !answer);
        QCOMPARE(app.store.committed.value("Options/IsFirst"), QStringLiteral("0"));
        QCOMPARE(app.store.committed.value("MainWindow/Panel1"), QStringLiteral("0"));
        QVERIFY(app.store.committed.contains("AviWindow/Left"));
    }

    // With ConfirmExit "0" and IsFirst "0", neither the exit question nor the welcome is asked,
    // and the window closes at once.
    void noQuestionWithoutConfirmExit()
    {
        Prompts prompts;
        Started app({{"Options/ConfirmExit", "0"}, {"Options/IsFirst", "0"}});
        app.form->show();
        QCoreApplication::processEvents();
        app.form->close();
        QVERIFY(prompts.captions.isEmpty());
        QVERIFY(!app.form->isVisible());
    }

    // The desktop's Quit asks nothing and saves as any exit does.
    void quitFromTheDesktopAsksNothing()
    {
        Prompts prompts;
        Started app({{"Options/IsFirst", "0"}});
        app.form->show();
        QCoreApplication::processEvents();
        app.form->ui().toolbar->hide();
        // The desktop's quit path, kept apart from the window's own close.
        app.form->remotePlayer().quit();
        QVERIFY(prompts.captions.isEmpty());
        QVERIFY(!app.form->isVisible());
        QCOMPARE(app.store.committed.value("MainWindow/Panel1"), QStringLiteral("0"));
        // The question stays for the window's own Exit.
        app.form->show();
        app.form->close();
        QCOMPARE(prompts.captions, QStringList{QStringLiteral("Dear user,")});
    }

    // The store fails at commit, so the close stops and the window stays open; PlayDelay keeps its
    // loaded "250" because the failed commit dropped every pending write.
    void failedSaveKeepsWindowOpen()
    {
        Prompts prompts;
        Started app({{"Options/IsFirst", "0"}, {"Options/PlayDelay", "250"}});
        app.form->show();
        QCoreApplication::processEvents();
        app.store.failing = true;
        app.form->close();
        QVERIFY(app.form->isVisible());
        QCOMPARE(prompts.captions.size(), 2); // the question, then the error report
        QCOMPARE(app.store.committed.value("Options/PlayDelay"), QStringLiteral("250"));
    }

    // A null isFirst leaves the key out of the store entirely, which counts as a first start; "0"
    // is a later start.
    void welcomeOnFirstStartOnly_data()
    {
        QTest::addColumn<QString>("isFirst");
        QTest::addColumn<bool>("welcome");
        QTest::newRow("first start") << QString() << true;
        QTest::newRow("later start") << QStringLiteral("0") << false;
    }

    void welcomeOnFirstStartOnly()
    {
        QFETCH(QString, isFirst);
        QFETCH(bool, welcome);
        Prompts prompts;
        QMap<QString, QString> stored;
        // isNull, not isEmpty, decides here: the first row's QString() means no key at all.
        if (!isFirst.isNull())
            stored.insert("Options/IsFirst", isFirst);
        Started app(stored);
        // The welcome waits for the window's first picture.
        QSignalSpy activated(app.form.get(), &TMusicForm::activatedFirstTime);
        app.form->show();
        // Polls the event loop until activatedFirstTime has fired once; only then are the start
        // page and the welcome checked.
        QTRY_COMPARE(activated.count(), 1);
        QCOMPARE(app.form->ui().leftPages->currentWidget(), app.form->ui().leftPage);
        QCOMPARE(prompts.captions.contains(QStringLiteral("Welcome to Sonavex!")), welcome);
    }

    // WinStartState picks the state at start: "0" maximized, "1" minimized, "2" normal, "3"
    // whatever wsLastSaved holds. The rows show wsLastSaved "0" as maximized and "2" as normal, an
    // unknown "7" falling back to normal, and an unknown start state "9" handled like "3".
    void windowStateAtStart_data()
    {
        QTest::addColumn<QString>("winStartState");
        QTest::addColumn<QString>("lastSaved");
        QTest::addColumn<int>("state");
        QTest::newRow("maximized") << "0" << "2" << int(Qt::WindowMaximized);
        QTest::newRow("minimized") << "1" << "2" << int(Qt::WindowMinimized);
        QTest::newRow("default") << "2" << "0" << int(Qt::WindowNoState);
        QTest::newRow("last saved maximized") << "3" << "0" << int(Qt::WindowMaximized);
        QTest::newRow("last saved normal") << "3" << "2" << int(Qt::WindowNoState);
        QTest::newRow("last saved unknown") << "3" << "7" << int(Qt::WindowNoState);
        QTest::newRow("unknown start state is last saved") << "9" << "0" << int(Qt::WindowMaximized);
    }

    void windowStateAtStart()
    {
        QFETCH(QString, winStartState);
        QFETCH(QString, lastSaved);
        QFETCH(int, state);
        Started app({{"Options/WinStartState", winStartState}, {"Options/wsLastSaved", lastSaved}});
        QCOMPARE(int(app.form->windowState()), state);
    }

    // Closing a maximized window writes wsLastSaved "0" only when WinStartState is "3"; with "2"
    // the stored "1" is kept. ConfirmExit "0" lets the close go through with no question.
    void lastSavedStateWrittenOnlyForLastSaved_data()
    {
        QTest::addColumn<QString>("winStartState");
        QTest::addColumn<QString>("expected");
        QTest::newRow("last saved") << "3" << "0";
        QTest::newRow("default keeps value") << "2" << "1";
    }

    void lastSavedStateWrittenOnlyForLastSaved()
    {
        QFETCH(QString, winStartState);
        QFETCH(QString, expected);
        Prompts prompts;
        Started app({{"Options/WinStartState", winStartState}, {"Options/wsLastSaved", "1"},
                     {"Options/IsFirst", "0"}, {"Options/ConfirmExit", "0"}});
        app.form->setWindowState(Qt::WindowMaximized);
        app.form->close();
        QCOMPARE(app.store.committed.value("Options/wsLastSaved"), expected);
    }

    // Collects the handler, double-click and popup names of every object under the form; an empty
    // name means no handler and is skipped. The comparison is exact, so binding a later command
    // also fails the test until `later` loses it.
    void everyCommandOfThisReleaseIsBound()
    {
        Started app;
        QSet<QString> unbound;
        const auto check = [&](const QString &name) {
            if (!name.isEmpty() && !app.form->commands().isBound(name))
                unbound.insert(name);
        };
        for (const QObject *object : app.form->findChildren<QObject *>()) {
            check(handlerName(object));
            if (const auto *widget = qobject_cast<const QWidget *>(object))
                check(doubleClickHandlerName(widget));
            if (const auto *menu = qobject_cast<const QMenu *>(object))
                check(popupHandlerName(menu));
        }
        // Commands whose features come with later releases ("Descriptions..." has none).
        const QSet<QString> later = {"viewpanel1Click"};
        QCOMPARE(unbound, later);
    }

    // The dialogs are made when first asked for, with what was loaded at
    // start, and kept from then on; lists of a dialog never opened are saved
    // as they were loaded.
    void dialogsMadeOnFirstUse()
    {
        // The first show and close happen before any dialog exists, so the saved FindMask and
        // FindPath values show that lists of a never-opened dialog are written back as loaded.
        Started app({{"Options/IsFirst", "0"}, {"Options/ConfirmExit", "0"}, {"Options/PlayDelay", "250"},
                     {"FindMask/Count", "1"}, {"FindMask/0", "*.mid"},
                     {"FindPath/Count", "1"}, {"FindPath/0", "/music"}});
        // No dialog exists as a child of the form before one is asked for.
        QVERIFY(app.form->findChildren<QDialog *>().isEmpty());
        app.form->show();
        app.form->close();
        QCOMPARE(app.store.committed.value("FindMask/0"), QStringLiteral("*.mid"));
        QCOMPARE(app.store.committed.value("FindPath/0"), QStringLiteral("/music"));

        // Runs `command` and takes the modal dialog it opens, closed again.
        const auto opened = [&](const char *command) {
            // A QPointer turns null if the dialog is deleted, so `opened` then returns null rather
            // than a dangling pointer.
            QPointer<QDialog> dialog;
            // The zero-delay shot fires inside the event loop the modal dialog runs, finds the
            // dialog as the active modal widget and rejects it, which lets `run` return.
            QTimer::singleShot(0, [&] {
                dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                if (dialog)
                    dialog->reject();
            });
            app.form->commands().run(QLatin1String(command));
            return dialog.data();
        };
        app.form->show();
        for (const char *command : {"Options1Click", "Findfiles1Click", "About1Click"}) {
            QDialog *first = opened(command);
            QVERIFY2(first, command);
            // A second run of the same command yields the same object, so the dialog was kept, not
            // remade.
            QCOMPARE(opened(command), first);
        }
        auto *options = app.form->findChild<TOptForm *>();
        // The options dialog shows the PlayDelay loaded at start, "250", though it was made only
        // now.
        QCOMPARE(static_cast<QLineEdit *>(options->control("PlayDelay"))->text(), QStringLiteral("250"));
        auto *find = app.form->findChild<TFindForm *>();
        QCOMPARE(find->maskHistory(), QStringList{"*.mid"});
        QCOMPARE(find->pathHistory(), QStringList{"/music"});
    }

    // With nothing stored the form takes its design size of 598 by 450 and a position with neither
    // coordinate negative.
    void designSizeCentredOnFirstStart()
    {
        Started app;
        QCOMPARE(app.form->size(), QSize(598, 450));
        QVERIFY(app.form->x() >= 0 && app.form->y() >= 0);
    }

    // With RestorePos and RestoreSize "1" the stored geometry is applied as is: left 40, top 30,
    // 700 by 500.
    void restoredGeometry()
    {
        Started app({{"Options/RestorePos", "1"}, {"Options/RestoreSize", "1"}, {"MainWindow/Left", "40"},
                     {"MainWindow/Top", "30"}, {"MainWindow/Width", "700"}, {"MainWindow/Height", "500"}});
        QCOMPARE(app.form->pos(), QPoint(40, 30));
        QCOMPARE(app.form->size(), QSize(700, 500));
    }
};

// QTEST_MAIN makes the QApplication that the widgets need.
QTEST_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
