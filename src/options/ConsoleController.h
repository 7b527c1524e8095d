#pragma once

#include <QObject>
#include <QString>

class QPlainTextEdit;
class QTabWidget;
class QWidget;

namespace sonavex {

struct Settings;
class CommandTable;
class TComboBox98;
namespace media {
class MediaLayer;
}

// The console page of the left page control and what it talks to.
struct ConsoleBundle {
    const Settings &settings;
    media::MediaLayer &layer;
    QTabWidget *leftPages = nullptr;
    QWidget *leftPage = nullptr; // "Left"
    QWidget *consolePage = nullptr; // "MMConsole"
    QPlainTextEdit *consoleOutput = nullptr;
    TComboBox98 *consoleCommandLine = nullptr;
};

// The multimedia console: command strings typed into consoleCommandLine go to the media
// layer as they are, and their answers are printed in consoleOutput. The typed
// commands form the history of consoleCommandLine's list for the run.
class ConsoleController : public QObject {
    Q_OBJECT
public:
    explicit ConsoleController(const ConsoleBundle &bundle, QObject *parent = nullptr);

    void bind(CommandTable &commands);

    void console1Click();
    void TabSheet6Enter();
    // Enter runs the command line; true when the key was taken.
    bool Edit2KeyPress(int key);
    void ExecuteConsoleCommand(const QString &command);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addToHistory(const QString &command);

    ConsoleBundle m_b;
};

} // namespace sonavex
