#include "app/drops/ExternalDropController.h"

#include "browse/BrowseController.h"
#include "core/settings/Settings.h"
#include "fileops/FileOpsController.h"
#include "player/PlayerController.h"
#include "search/FindController.h"

#include <QDropEvent>
#include <QLoggingCategory>
#include <QMimeData>
#include <QTimer>
#include <QWidget>

Q_LOGGING_CATEGORY(lcDrops, "sonavex.drops")

namespace sonavex {

ExternalDropController::ExternalDropController(const ExternalDropParts &parts, QObject *parent)
    : QObject(parent), m_p(parts)
{
    // Drags over any part of the window that takes no drop itself end up here.
    m_p.window->setAcceptDrops(true);
    m_p.window->installEventFilter(this);
}

bool ExternalDropController::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched != m_p.window || (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop))
        return false;
    auto *drag = static_cast<QDropEvent *>(event);
    // A drag with a source in this program is one of our own lists'.
    const ExternalDrop drop =
        drag->source() ? ExternalDrop{} : decideExternalDrop(drag->mimeData()->urls(), *m_p.settings);
    if (drop.outcome == DropOutcome::Refused) {
        drag->ignore();
        return true;
    }
    // The source is told "copied" even for a move: we move the file ourselves,
    // and a source that deletes after a move would find it gone.
    if (drag->possibleActions() & Qt::CopyAction) {
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
    } else {
        drag->acceptProposedAction();
    }
    // What follows may ask and show progress: it runs after the drag has ended.
    if (type == QEvent::Drop)
        QTimer::singleShot(0, this, [this, drop] { run(drop); });
    return true;
}

void ExternalDropController::run(const ExternalDrop &drop)
{
    switch (drop.outcome) {
    case DropOutcome::Refused:
        break;
    case DropOutcome::Play:
        showInLeftPane(drop.files.first(), Hidden::Alone, true);
        break;
    case DropOutcome::List:
        m_p.find->showInLeftList(drop.files, drop.files.first());
        break;
    case DropOutcome::Copy:
    case DropOutcome::Move:
        // As the right pane's own copy and move: play goes on, a file in play
        // included (on Linux an open file can be copied and moved).
        for (const QString &file : drop.files)
            m_p.fileOps->CopyOrMoveFile(file, m_p.settings->CopyPath, false, drop.outcome == DropOutcome::Move);
        break;
    case DropOutcome::Unavailable:
        m_p.fileOps->showDropUnavailable(PromptIcon::Exclamation);
        break;
    case DropOutcome::ShowInFolder:
        showInLeftPane(drop.files.first(), Hidden::Alone, false);
        break;
    }
}

// As a media file named at start: its folder in the left pane, the file
// selected.
bool ExternalDropController::showInLeftPane(const QString &file, Hidden hidden, bool play)
{
    try {
        if (hidden == Hidden::InFolder)
            m_p.browse->showFileInFolder(file);
        else
            m_p.browse->applyFilePath(file);
    } catch (const std::exception &error) {
        qCDebug(lcDrops) << "the dropped file is not shown:" << error.what();
        return false;
    }
    if (play)
        m_p.player->playSelectionAtOnce();
    return true;
}

bool ExternalDropController::playUrl(const QUrl &url)
{
    const QString file = mediaFileOf(url);
    // The desktop's player widget keeps running Sonavex: the folder stays
    // in view for what is played next.
    return !file.isEmpty() && showInLeftPane(file, Hidden::InFolder, true);
}

} // namespace sonavex
