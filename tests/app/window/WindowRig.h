#pragma once

#include "app/commands/CommandNames.h"
#include "app/window/MainWindowCommands.h"
#include "app/window/MainWindowUi.h"
#include "core/CommandTable.h"

#include <QMainWindow>
#include <QMenu>
#include <QStringList>
#include <QTest>

// The main window's body on a bare QMainWindow, every handler name bound to
// a recorder; `bindReal` lets a test put real commands in first.
struct WindowRig {
    QMainWindow form;
    sonavex::MainWindowUi ui;
    sonavex::CommandTable commands;
    QStringList ran;

    WindowRig() { ui.setupUi(&form); }

    // Binds every handler name found on the window's objects that is not
    // bound yet to the recorder, connects the window and shows it.
    void start()
    {
        QStringList names;
        for (QObject *object : form.findChildren<QObject *>()) {
            names << sonavex::handlerName(object);
            if (auto *menu = qobject_cast<QMenu *>(object))
                names << sonavex::popupHandlerName(menu);
            if (object->isWidgetType())
                names << sonavex::doubleClickHandlerName(static_cast<QWidget *>(object));
        }
        names.removeAll(QString());
        for (const QString &name : std::as_const(names)) {
            if (!commands.isBound(name))
                commands.bind(name, [this, name] { ran << name; });
        }
        sonavex::connectCommands(ui, &form, commands);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }

    QWidget *widget(const QString &name) { return form.findChild<QWidget *>(name); }

    // Focuses `target` and presses `key` in it.
    void press(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        target->setFocus();
        QCoreApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
};
