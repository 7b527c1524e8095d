#pragma once

#include "browse/Pane.h"

#include <QObject>
#include <QStringList>

class QListWidget;
class QTabWidget;
class QWidget;

namespace sonavex {

class BrowseController;
class CommandTable;

// The controls the history works with.
struct HistoryWidgets {
    QListWidget *historyList = nullptr;
    QTabWidget *leftPages = nullptr;
    QWidget *leftPage = nullptr; // "Left"
    QWidget *historyPage = nullptr; // "History"
    Pane left; // where an entry is shown
};

// The list of opened files, newest first, and its way back to the left pane.
// Commands act on the entry that has the focus.
class HistoryController : public QObject {
    Q_OBJECT
public:
    HistoryController(const HistoryWidgets &widgets, BrowseController &browse, QObject *parent = nullptr);

    // Binds History1Click.
    void bind(CommandTable &commands);

    QStringList entries() const;
    void setEntries(const QStringList &entries);
    // A file the player has opened goes to the top (AddToRecentList); the
    // list keeps its focus, selection and scroll position.
    void recordOpened(const QString &path);

    // Alt+F8: the "History" tab, focus in the list.
    void History1Click();
    // Enter or double click: the focused entry shown in the left pane. Throws
    // (to the error display) "Invalid file name - %s" for a vanished file and
    // the file system's error for a vanished folder.
    void HistoryListDblClick();
    bool HistoryListKeyPress(QChar key);
    // Delete removes the focused entry; the focus stays at its position.
    void HistoryListKeyUp(int key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    HistoryWidgets m_w;
    BrowseController &m_browse;
};

} // namespace sonavex
