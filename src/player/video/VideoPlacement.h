#pragma once

#include <QObject>
#include <QString>

class QTabWidget;
class QWidget;

namespace sonavex {

struct Settings;
class TAviWin;
namespace media {
class MediaDevice;
}

// Where an opened video is drawn: the video window or, with
// AlwaysVideoPanel, the view panel of the main window.
struct VideoPlacementParts {
    QTabWidget *rightPages = nullptr;
    QWidget *videoPage = nullptr; // "Video frame"
    QWidget *viewPanel = nullptr;
    TAviWin *videoWindow = nullptr;
    QWidget *mainWindow = nullptr; // keeps the keyboard focus
};

class VideoPlacement : public QObject {
    Q_OBJECT
public:
    VideoPlacement(const Settings &settings, media::MediaDevice &device, VideoPlacementParts parts,
                   QObject *parent = nullptr);

    // The device has opened the video `path`: place its display.
    void placeVideo(const QString &path);
    void hideVideoWindow();
    // TAviWin.FormResize: the video stays at natural size in the corner,
    // or in full screen fills the window.
    void FormResize();

private:
    const Settings &m_settings;
    media::MediaDevice &m_device;
    VideoPlacementParts m_parts;
};

} // namespace sonavex
