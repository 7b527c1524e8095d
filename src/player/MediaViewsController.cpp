#include "player/MediaViewsController.h"

#include "core/CommandTable.h"
#include "player/picture/ImageView.h"

#include <QTabWidget>

namespace sonavex {

MediaViewsController::MediaViewsController(const Settings &settings, media::MediaDevice &device,
                                           const MediaViewsParts &parts, QObject *parent)
    : QObject(parent),
      m_parts(parts),
      m_pictures(settings, {.Page2 = parts.Page2,
                            .TabSheet3 = parts.TabSheet3,
                            .Image1 = parts.Image1,
                            .RxGIFAnimator1 = parts.RxGIFAnimator1}),
      m_video(settings, device,
              {.Page2 = parts.Page2,
               .TabSheet3 = parts.TabSheet3,
               .Panel7 = parts.Panel7,
               .videoWindow = parts.videoWindow,
               .mainWindow = parts.mainWindow},
              this)
{
}

void MediaViewsController::bind(CommandTable &commands)
{
    commands.bind(QStringLiteral("viewpanel1Click"), [this] { viewpanel1Click(); });
}

void MediaViewsController::viewpanel1Click()
{
    m_parts.Page2->setCurrentWidget(m_parts.TabSheet3);
}

void MediaViewsController::hideStillPicture()
{
    // A GIF shown last stays visible and animating.
    m_parts.Image1->hide();
}

} // namespace sonavex
