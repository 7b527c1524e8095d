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
    m_b.Edit2->setComplete(true);
    m_b.Edit2->setMinLengthComplete(0);
    m_b.Edit2->installEventFilter(this);
    if (m_b.Edit2->lineEdit())
        m_b.Edit2->lineEdit()->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        const auto inside = [this](const QWidget *w) { return w && m_b.TabSheet6->isAncestorOf(w); };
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
    if (m_b.Page1->currentWidget() == m_b.TabSheet6) {
        m_b.Page1->setCurrentWidget(m_b.TabSheet2);
        return;
    }
    // Reachable also while its tab is hidden.
    m_b.Page1->setCurrentWidget(m_b.TabSheet6);
    m_b.Edit2->setFocus(Qt::ShortcutFocusReason);
}

void ConsoleController::TabSheet6Enter()
{
    if (QApplication::focusWidget() != m_b.Edit2 && QApplication::focusWidget() != m_b.Edit2->lineEdit())
        m_b.Edit2->setFocus(Qt::OtherFocusReason);
}

bool ConsoleController::Edit2KeyPress(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    m_b.Edit2->hidePopup();
    // As typed: no trimming, any letter case.
    const QString command = m_b.Edit2->currentText();
    ExecuteConsoleCommand(command);
    addToHistory(command);
    // Typing replaces the command; Enter repeats it.
    if (QLineEdit *edit = m_b.Edit2->lineEdit())
        edit->setSelection(0, int(command.size()));
    return true;
}

void ConsoleController::addToHistory(const QString &command)
{
    if (command.isEmpty())
        return;
    for (int i = 0; i < m_b.Edit2->count(); ++i) {
        if (m_b.Edit2->itemText(i) == command) // letter case counts
            return;
    }
    m_b.Edit2->addItem(command);
}

void ConsoleController::ExecuteConsoleCommand(const QString &command)
{
    QPlainTextEdit *memo = m_b.Memo1;
    if (m_b.settings.ClearConsole)
        memo->clear();
    else if (!memo->document()->isEmpty())
        memo->appendPlainText(QString());
    QString answer;
    const int code = m_b.layer.sendString(command, answer);
    for (const QString &line : consoleLines(answer, code, media::MediaLayer::errorText(code)))
        memo->appendPlainText(line);
}

bool ConsoleController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == m_b.Edit2 || watched == m_b.Edit2->lineEdit()))
        return Edit2KeyPress(static_cast<QKeyEvent *>(event)->key());
    return false;
}

} // namespace sonavex
