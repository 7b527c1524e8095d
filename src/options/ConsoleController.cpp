/*
 * Drives the console page. Enter in the command combo sends its text to the media layer, the
 * answer is appended to the output box, and each new command is kept as a combo item to pick
 * again. Key presses arrive through an event filter, and focus entering the page from outside puts
 * the cursor in the command line.
 */
#include "options/ConsoleController.h"

#include "controls/ComboBox98.h"
#include "core/CommandTable.h"
#include "core/settings/Settings.h"
#include "options/ConsoleOutput.h"
#include "platform/media/MediaLayer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace sonavex {

ConsoleController::ConsoleController(const ConsoleBundle &bundle, QObject *parent) : QObject(parent), m_b(bundle)
{
    m_b.consoleCommandLine->setComplete(true);
    m_b.consoleCommandLine->setMinLengthComplete(0);
    // Both the combo and its inner line edit are filtered, since key presses go to whichever holds
    // focus.
    m_b.consoleCommandLine->installEventFilter(this);
    if (m_b.consoleCommandLine->lineEdit())
        m_b.consoleCommandLine->lineEdit()->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        const auto inside = [this](const QWidget *w) { return w && m_b.consolePage->isAncestorOf(w); };
        // Only focus arriving from outside the page counts, so a click on the output from the
        // command line keeps its focus there.
        if (inside(now) && !inside(old))
            TabSheet6Enter();
    });
}

void ConsoleController::bind(CommandTable &commands)
{
    commands.bind(QStringLiteral("console1Click"), [this] { console1Click(); });
}

void ConsoleController::console1Click()
{
    // A second click while the console shows goes back to the left page.
    if (m_b.leftPages->currentWidget() == m_b.consolePage) {
        m_b.leftPages->setCurrentWidget(m_b.leftPage);
        return;
    }
    // Reachable also while its tab is hidden.
    m_b.leftPages->setCurrentWidget(m_b.consolePage);
    m_b.consoleCommandLine->setFocus(Qt::ShortcutFocusReason);
}

void ConsoleController::TabSheet6Enter()
{
    // Focus may sit in the combo itself or in its line edit; either already counts as the command
    // line.
    if (QApplication::focusWidget() != m_b.consoleCommandLine && QApplication::focusWidget() != m_b.consoleCommandLine->lineEdit())
        m_b.consoleCommandLine->setFocus(Qt::OtherFocusReason);
}

bool ConsoleController::Edit2KeyPress(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    m_b.consoleCommandLine->hidePopup();
    // As typed: no trimming, any letter case.
    const QString command = m_b.consoleCommandLine->currentText();
    ExecuteConsoleCommand(command);
    // Stored after it has run, so an empty command is still sent but never kept.
    addToHistory(command);
    // Typing replaces the command; Enter repeats it.
    if (QLineEdit *edit = m_b.consoleCommandLine->lineEdit())
        edit->setSelection(0, int(command.size()));
    return true;
}

void ConsoleController::addToHistory(const QString &command)
{
    if (command.isEmpty())
        return;
    for (int i = 0; i < m_b.consoleCommandLine->count(); ++i) {
        if (m_b.consoleCommandLine->itemText(i) == command) // letter case counts
            return;
    }
    m_b.consoleCommandLine->addItem(command);
}

void ConsoleController::ExecuteConsoleCommand(const QString &command)
{
    QPlainTextEdit *memo = m_b.consoleOutput;
    // With ClearConsole off, a blank line separates each answer from the one before.
    if (m_b.settings.ClearConsole)
        memo->clear();
    else if (!memo->document()->isEmpty())
        memo->appendPlainText(QString());
    QString answer;
    // sendString fills answer and returns a code; consoleLines turns both, with the layer's text
    // for the code, into the lines shown.
    const int code = m_b.layer.sendString(command, answer);
    for (const QString &line : consoleLines(answer, code, media::MediaLayer::errorText(code)))
        memo->appendPlainText(line);
}

bool ConsoleController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == m_b.consoleCommandLine || watched == m_b.consoleCommandLine->lineEdit()))
        return Edit2KeyPress(static_cast<QKeyEvent *>(event)->key());
    return false;
}

} // namespace sonavex
