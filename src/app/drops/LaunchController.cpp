/*
 * Routes what a later launch names to the left pane or the File list tab. Playing always goes
 * through the drop controller's Play outcome, so a launched file is selected and played as a
 * dropped one is. Each list entry keeps its full path under PathRole, which activation reads back.
 */
#include "app/drops/LaunchController.h"

#include "app/StartParameter.h"
#include "app/drops/ExternalDropController.h"
#include "browse/BrowseController.h"
#include "platform/fs/FileName.h"

#include <QListWidget>
#include <QTabWidget>

namespace sonavex {

namespace {
constexpr int PathRole = Qt::UserRole;
}

LaunchController::LaunchController(const LaunchParts &parts, QObject *parent) : QObject(parent), m_p(parts)
{
    connect(m_p.fileList, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { play(item->data(PathRole).toString()); });
}

void LaunchController::open(const StartParameter &parameter)
{
    switch (parameter.kind) {
    case StartParameter::Folder:
        m_p.browse->showLeftFolder(parameter.path);
        break;
    case StartParameter::MediaFile:
        play(parameter.path);
        break;
    case StartParameter::MediaFiles:
        listFiles(parameter.files);
        play(parameter.path);
        break;
    case StartParameter::NoParameter:
    case StartParameter::Other:
        break;
    }
}

void LaunchController::listFiles(const QStringList &files)
{
    QListWidget *list = m_p.fileList;
    // Replaces any earlier list; row 0 is selected, and none when files is empty.
    list->clear();
    for (const QString &file : files) {
        auto *item = new QListWidgetItem(platform::displayName(file), list);
        item->setData(PathRole, file);
    }
    list->setCurrentRow(0);
    const int tab = m_p.rightPages->indexOf(m_p.fileListPage);
    // The tab is switched to only while it is shown.
    if (m_p.rightPages->isTabVisible(tab))
        m_p.rightPages->setCurrentIndex(tab);
}

void LaunchController::play(const QString &file)
{
    m_p.drops->run({DropOutcome::Play, {file}});
}

} // namespace sonavex
