#pragma once

#include "player/MediaViews.h"
#include "player/picture/PictureView.h"
#include "player/video/VideoPlacement.h"

#include <QObject>

namespace sonavex {

class CommandTable;

// Everything the view panel and the video window need from the main window.
struct MediaViewsParts {
    QTabWidget *rightPages = nullptr;
    QWidget *videoPage = nullptr; // "Video frame"
    QWidget *viewPanel = nullptr;
    TImage *pictureImage = nullptr;
    TRxGIFAnimator *gifAnimator = nullptr;
    TAviWin *videoWindow = nullptr;
    QWidget *mainWindow = nullptr;
};

// The picture view and the video placement, as the player opens items, and
// the view panel command.
class MediaViewsController : public QObject, public MediaViews {
    Q_OBJECT
public:
    MediaViewsController(const Settings &settings, media::MediaDevice &device, const MediaViewsParts &parts,
                         QObject *parent = nullptr);

    void bind(CommandTable &commands);

    // At start and after the Options dialog closes with OK.
    void applyImageOptions() { m_pictures.applyImageOptions(); }
    void viewpanel1Click();

    QString showPicture(const QString &path) override { return m_pictures.showPicture(path); }
    void hideStillPicture() override;
    void placeVideo(const QString &path) override { m_video.placeVideo(path); }
    void hideVideoWindow() override { m_video.hideVideoWindow(); }

private:
    MediaViewsParts m_parts;
    PictureView m_pictures;
    VideoPlacement m_video;
};

} // namespace sonavex
