#pragma once

#include <QObject>
#include <QStringList>

class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QWidget;

namespace sonavex {

struct StartParameter;
class BrowseController;
class ExternalDropController;

// What a launch from the desktop reaches in the running window.
struct LaunchParts {
    BrowseController *browse = nullptr;     // opens a folder in the left pane
    ExternalDropController *drops = nullptr; // plays a file as a dropped one plays
    QTabWidget *rightPages = nullptr;
    QWidget *fileListPage = nullptr;        // the "File list" tab
    QListWidget *fileList = nullptr;        // lists several files opened together
};

// Opens what a later start of the program names, as a start would: a
// folder in the left pane, a media file selected there and played, several
// media files listed by full path in the "File list" tab with the first
// playing. An entry of that list plays when activated.
class LaunchController : public QObject {
    Q_OBJECT
public:
    explicit LaunchController(const LaunchParts &parts, QObject *parent = nullptr);

    void open(const StartParameter &parameter);
    // Lists `files` in the "File list" tab, the first selected.
    void listFiles(const QStringList &files);

private:
    void play(const QString &file);

    LaunchParts m_p;
};

} // namespace sonavex
