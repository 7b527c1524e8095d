/*
 * Puts the picture view and the video placement behind the MediaViews interface and forwards most
 * calls to PictureView or VideoPlacement. Each helper gets only the widgets it uses out of
 * MediaViewsParts. The controller keeps its own copy of the parts for the view panel command and
 * for hiding the still picture.
 */
#include "player/MediaViewsController.h"

#include "core/CommandTable.h"
#include "player/picture/ImageView.h"

#include <QTabWidget>

namespace sonavex {

MediaViewsController::MediaViewsController(const Settings &settings, media::MediaDevice &device,
                                           const MediaViewsParts &parts, QObject *parent)
    : QObject(parent),
      m_parts(parts),
      m_pictures(settings, {.rightPages = parts.rightPages,
                            .videoPage = parts.videoPage,
                            .pictureImage = parts.pictureImage,
                            .gifAnimator = parts.gifAnimator}),
      m_video(settings, device,
              {.rightPages = parts.rightPages,
               .videoPage = parts.videoPage,
               .viewPanel = parts.viewPanel,
               .videoWindow = parts.videoWindow,
               .mainWindow = parts.mainWindow},
              this)
{
}

void MediaViewsController::bind(CommandTable &commands)
{
    // The command table finds the view panel command under this name.
    commands.bind(QStringLiteral("viewpanel1Click"), [this] { viewpanel1Click(); });
}

void MediaViewsController::viewpanel1Click()
{
    // Brings the video page to the front of the right-hand tabs.
    m_parts.rightPages->setCurrentWidget(m_parts.videoPage);
}

void MediaViewsController::hideStillPicture()
{
    // A GIF shown last stays visible and animating.
    m_parts.pictureImage->hide();
}

} // namespace sonavex
