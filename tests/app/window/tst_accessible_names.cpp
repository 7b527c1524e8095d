// What a screen reader hears: every control of every window has a name.

#include "app/ReadOnlySettings.h"
#include "app/AboutWindow.h"
#include "app/MusicForm.h"
#include "app/view/HelpWindow.h"
#include "app/window/MainWindowUi.h"
#include "core/CommandTable.h"
#include "browse/DriveSet.h"
#include "browse/FilterComboBox.h"
#include "browse/SetFilterDialog.h"
#include "controls/FlashLabel.h"
#include "fileops/EnterStringDialog.h"
#include "fileops/RenameDialog.h"
#include "options/OptForm.h"
#include "platform/SettingsStore.h"
#include "player/video/AviWin.h"
#include "search/ConfFavoritesDialog.h"
#include "search/FindForm.h"

#include <QAccessible>
#include <QAbstractScrollArea>
#include <QMap>
#include <QToolButton>
#include <QTest>

using namespace sonavex;

namespace {

// Roles the user acts on; their name says what they are.
bool isInteractive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::ScrollBar:
    case QAccessible::PageTab:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonMenu:
    case QAccessible::Dial:
        return true;
    // Labels, images, frames and other roles that only show something need no name to pass.
    default:
        return false;
    }
}

// A scroll bar of a list or an edit belongs to it and is not a control of its own.
bool belongsToScrollArea(QAccessibleInterface *node)
{
    // Walks up from the widget to its window. At the first scroll area found, a widget whose
    // direct parent is not that area's viewport, such as a scroll bar, counts as a part of the
    // area; a widget placed straight in the viewport is content and is checked. A node with no
    // widget is never excused.
    const QWidget *widget = qobject_cast<QWidget *>(node->object());
    for (const QWidget *up = widget ? widget->parentWidget() : nullptr; up; up = up->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(up))
            return widget->parentWidget() != static_cast<const QAbstractScrollArea *>(up)->viewport();
        // The walk ends at the widget's own window, so a scroll area outside that window never
        // excuses it.
        if (up == widget->window())
            break;
    }
    return false;
}

QString describe(QAccessibleInterface *node)
{
    const QObject *object = node->object();
    // One line of the failure report: the role number in hex, the class and object name, and the
    // shown value; a node with no object shows "-" and an empty name.
    return QStringLiteral("%1 role %2 (%3 \"%4\")")
        .arg(QString::number(int(node->role()), 16),
             object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("-"),
             object ? object->objectName() : QString())
        .arg(node->text(QAccessible::Value));
}

// A combo box named by the text it shows says nothing of what it is for.
bool namedByItsValue(QAccessibleInterface *node)
{
    const QString value = node->text(QAccessible::Value);
    // A combo box with an empty value is not caught here; one with no name at all falls to the
    // blank-name check instead.
    return node->role() == QAccessible::ComboBox && !value.isEmpty() && node->text(QAccessible::Name) == value;
}

void collectUnnamed(QAccessibleInterface *node, QStringList &unnamed)
{
    // An invisible node is skipped with its whole subtree, so controls on hidden pages and tabs
    // are not reported.
    if (!node || node->state().invisible)
        return;
    // Reported when interactive, not a part of a scroll area, and named by nothing but blanks or
    // by the very text it shows.
    if (isInteractive(node->role()) && !belongsToScrollArea(node)
        && (node->text(QAccessible::Name).trimmed().isEmpty() || namedByItsValue(node)))
        unnamed << describe(node);
    // Recurses into every child, so controls inside containers with no role of their own are still
    // reached.
    for (int i = 0; i < node->childCount(); ++i)
        collectUnnamed(node->child(i), unnamed);
}

// Interactive elements without a name, or named by their value.
QStringList unnamedIn(QWidget *window)
{
    QStringList unnamed;
    collectUnnamed(QAccessible::queryAccessibleInterface(window), unnamed);
    return unnamed;
}

// The accessible of the widget with that object name.
QAccessibleInterface *accessibleOf(QWidget *window, const char *name)
{
    QWidget *widget = window->findChild<QWidget *>(QLatin1String(name));
    // Null when no child widget has that object name; the caller's QVERIFY turns that into a
    // failure.
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

} // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT
    testing::ReadOnlySettings store;
    Settings settings;
    PersistedLists lists;
    std::unique_ptr<TMusicForm> form;

private Q_SLOTS:
    // One form serves every test, built with IsFirst "0" so that no welcome is asked; noParams is
    // true for loading and for the form alike.
    void initTestCase()
    {
        store.values = {{"Options/IsFirst", "0"}};
        LoadSettings(store, true, QStringLiteral("/"), settings, lists);
        form = std::make_unique<TMusicForm>(StartContext{settings, lists, store, true});
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanupTestCase() { form.reset(); }

    void everyControlIsNamed_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *name : {"main", "history", "console", "right file list", "enter string", "favorites",
                                 "rename", "about", "options", "find", "set filter", "video", "help"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    // Main-window rows switch a page of the shared form, and those switches stay for later rows.
    // Dialog rows build a fresh window held by `own`, parented to the form except the video
    // window, and delete it when the row ends.
    void everyControlIsNamed()
    {
        QFETCH(QString, window);
        MainWindowUi &ui = form->ui();
        std::unique_ptr<QWidget> own;
        QWidget *shown = form.get();
        if (window == "history")
            ui.leftPages->setCurrentWidget(ui.historyPage);
        else if (window == "console")
            ui.leftPages->setCurrentWidget(ui.consolePage);
        else if (window == "right file list")
            ui.rightPages->setCurrentWidget(ui.fileListPage);
        else if (window == "enter string")
            own = std::make_unique<TEnterString>(form.get());
        else if (window == "favorites")
            own = std::make_unique<TConfFavorites>(form.get());
        else if (window == "rename")
            own = std::make_unique<TRenameDialog>(form.get());
        else if (window == "about")
            own = std::make_unique<AboutWindow>(form.get());
        else if (window == "options")
            own = std::make_unique<TOptForm>(settings, form.get());
        else if (window == "find")
            own = std::make_unique<TFindForm>(form.get());
        else if (window == "set filter")
            own = std::make_unique<TSetFilter>(form.get());
        else if (window == "video")
            own = std::make_unique<TAviWin>(0, 0);
        else if (window == "help")
            own = std::make_unique<HelpWindow>(form.get());
        // With no dialog made, the form itself is checked on its current pages.
        if (own)
            shown = own.get();
        shown->show();
        // Waits until the window is on screen, since widgets not yet shown report invisible and
        // would be skipped.
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        const QStringList unnamed = unnamedIn(shown);
        // Every unnamed control is listed in the one message, one per line.
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("\n"))));
    }

    // Names say what a thing is; what it shows is its value.
    void namesAreNotValues_data()
    {
        // Each design object name maps to the fixed name a screen reader should say, whatever the
        // control shows.
        QTest::addColumn<QByteArray>("object");
        QTest::addColumn<QString>("name");
        QTest::newRow("time display") << QByteArray("Label3") << "Time";
        QTest::newRow("position") << QByteArray("ScrollBar1") << "Position";
        QTest::newRow("left folders") << QByteArray("DirectoryListBox1") << "Left folders";
        QTest::newRow("left files") << QByteArray("FileListBox1") << "Left files";
        QTest::newRow("right folders") << QByteArray("DirectoryListBox2") << "Right folders";
        QTest::newRow("right files") << QByteArray("FileListBox2") << "Right files";
        QTest::newRow("history") << QByteArray("HistoryList") << "History";
        QTest::newRow("filter") << QByteArray("FilterComboBox1") << "Filter";
        QTest::newRow("device type") << QByteArray("ComboBox1") << "Device type";
        QTest::newRow("favorite folders") << QByteArray("FavoritesBox") << "Favorite folders";
        QTest::newRow("command") << QByteArray("Edit2") << "Command";
    }
    void namesAreNotValues()
    {
        QFETCH(QByteArray, object);
        QFETCH(QString, name);
        QAccessibleInterface *node = accessibleOf(form.get(), object.constData());
        QVERIFY(node);
        QCOMPARE(node->text(QAccessible::Name), name);
    }

    // The time display's text changes; its name stays "Time" and the reading "01:23" comes through
    // only as its value.
    void timeIsTheTimeDisplaysValue()
    {
        form->ui().timeDisplay->setText(QStringLiteral("01:23"));
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(form->ui().timeDisplay);
        QCOMPARE(node->text(QAccessible::Name), QStringLiteral("Time"));
        QCOMPARE(node->text(QAccessible::Value), QStringLiteral("01:23"));
    }

    void driveTabsNameTheirFolder()
    {
        QAccessibleInterface *strip = QAccessible::queryAccessibleInterface(form->ui().leftDrives);
        QVERIFY(strip && form->ui().leftDrives->count() > 0);
        // The tabs come first, then the strip's scroll arrows.
        for (int i = 0; i < form->ui().leftDrives->count(); ++i) {
            // Each tab's name must be "Drive", a letter and a colon, then a folder path starting
            // with "/", so a reader hears the folder as well as the letter.
            const QString name = strip->child(i)->text(QAccessible::Name);
            QVERIFY2(QRegularExpression(QStringLiteral("^Drive [A-Z]: /.*$")).match(name).hasMatch(),
                     qPrintable(name));
        }
    }

    // Screen readers hear a play mode switched, on or off.
    void playModesTellTheirState()
    {
        // The shuffle button must be checkable; running its command twice flips the checked state
        // and back, whatever it started at.
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(form->ui().shuffleButton);
        QVERIFY(node->state().checkable);
        const bool before = node->state().checked;
        form->commands().run(QStringLiteral("Shuffle1Click"));
        QCOMPARE(bool(node->state().checked), !before);
        form->commands().run(QStringLiteral("Shuffle1Click"));
        QCOMPARE(bool(node->state().checked), before);
    }

    // Description from the hint the status line shows.
    void hintsDescribe()
    {
        // The description is the full hint, bracketed shortcut included, as the status line shows
        // it.
        QAccessibleInterface *play = QAccessible::queryAccessibleInterface(form->ui().playButton);
        QCOMPARE(play->text(QAccessible::Description), QStringLiteral("Play [Enter]"));
        QAccessibleInterface *filter = QAccessible::queryAccessibleInterface(form->ui().filterBox);
        QCOMPARE(filter->text(QAccessible::Description), QStringLiteral("filter for select files [F4]"));
    }
};

// QTEST_MAIN makes the QApplication the form and its accessibles need.
QTEST_MAIN(AccessibleNamesTest)
#include "tst_accessible_names.moc"
