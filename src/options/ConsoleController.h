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
    QTabWidget *Page1 = nullptr;
    QWidget *TabSheet2 = nullptr; // "Left"
    QWidget *TabSheet6 = nullptr; // "MMConsole"
    QPlainTextEdit *Memo1 = nullptr;
    TComboBox98 *Edit2 = nullptr;
};

// The multimedia console: command strings typed into Edit2 go to the media
// layer as they are, and their answers are printed in Memo1. The typed
// commands form the history of Edit2's list for the run.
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
