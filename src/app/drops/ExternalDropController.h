#pragma once

#include "app/drops/ExternalDrop.h"

#include <QObject>

class QWidget;

namespace sonavex {

struct Settings;
class BrowseController;
class FileOpsController;
class FindController;
class PlayerController;

// What a drop from another program reaches.
struct ExternalDropParts {
    const Settings *settings = nullptr;
    QWidget *window = nullptr;             // takes the drops; parent of messages
    BrowseController *browse = nullptr;    // shows a file in the left pane
    PlayerController *player = nullptr;    // plays it there
    FindController *find = nullptr;        // puts files into the left list
    FileOpsController *fileOps = nullptr;  // copies and moves with their questions
};

// Files dropped on the main window by other programs, by DropAction alone:
// the left list's selection plays no part in what is taken. Drags from this
// program's own lists are left to their targets and refused here.
class ExternalDropController : public QObject {
    Q_OBJECT
public:
    explicit ExternalDropController(const ExternalDropParts &parts, QObject *parent = nullptr);

    // Carries out a decided drop.
    void run(const ExternalDrop &drop);
    // Plays the media file `url` names as a dropped one plays; false when it
    // names none.
    bool playUrl(const QUrl &url);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A file the filter hides is listed alone (as a file named at start), or
    // shown in its folder where the "All" filter lists it.
    enum class Hidden { Alone, InFolder };
    bool showInLeftPane(const QString &file, Hidden hidden, bool play);

    ExternalDropParts m_p;
};

} // namespace sonavex
