/*
 * Decides where the media device draws an opened video: in the video window's Panel1, or in the
 * main window's view panel when AlwaysVideoPanel is set. The constructor points the device at
 * Panel1, connects the window's resized signal to FormResize, and connects its full-screen changes
 * to the device's fit-to-window mode. placeVideo resets the display rect to natural size at the
 * origin, shows the chosen target, and then activates the main window.
 */
#include "player/video/VideoPlacement.h"

#include "core/settings/Settings.h"
#include "platform/media/MediaDevice.h"
#include "player/video/AviWin.h"

#include <QFileInfo>
#include <QFrame>
#include <QTabWidget>

namespace sonavex {
namespace {
// Right and bottom 0: natural size at the given left and top.
const QRect NaturalSizeAtOrigin(0, 0, 0, 0);
} // namespace

VideoPlacement::VideoPlacement(const Settings &settings, media::MediaDevice &device, VideoPlacementParts parts,
                               QObject *parent)
    : QObject(parent), m_settings(settings), m_device(device), m_parts(parts)
{
    m_device.setDisplayWindow(m_parts.videoWindow->Panel1);
    connect(m_parts.videoWindow, &TAviWin::resized, this, &VideoPlacement::FormResize);
    connect(m_parts.videoWindow, &TAviWin::fullScreenChanged, this,
            [this](bool fullScreen) { m_device.setFitToWindow(fullScreen); });
}

void VideoPlacement::placeVideo(const QString &path)
{
    m_device.setDisplayRect(NaturalSizeAtOrigin);
    m_device.setTimeFormat(media::TimeFormat::Milliseconds);
    TAviWin *window = m_parts.videoWindow;
    if (m_settings.AlwaysVideoPanel) {
        m_device.setFitToWindow(false);
        m_device.setDisplayWindow(m_parts.viewPanel);
        m_device.setDisplayRect(NaturalSizeAtOrigin);
        m_parts.rightPages->setCurrentWidget(m_parts.videoPage);
        window->hide();
    } else {
        // The next item of a film watched in full screen stays there.
        m_device.setFitToWindow(window->isFullScreen());
        m_device.setDisplayWindow(window->Panel1);
        m_device.setDisplayRect(NaturalSizeAtOrigin);
        window->setWindowTitle(QFileInfo(path).fileName());
        // The device reports the rect it settled on, and its right and bottom edges give the
        // window's inner size. A 640×360 video at 0,0 resizes the window to 640×360.
        const QRect where = m_device.displayRect();
        // The window's inside is the video's natural size.
        if (!window->isFullScreen())
            window->resize(where.x() + where.width(), where.y() + where.height());
        window->show();
    }
    // Activating the main window afterwards keeps keyboard focus off the video window that was
    // just shown.
    m_parts.mainWindow->activateWindow();
}

void VideoPlacement::hideVideoWindow()
{
    m_parts.videoWindow->hide();
}

void VideoPlacement::FormResize()
{
    // The rect is reset only while an open item has video; audio items and a closed device are
    // left alone.
    if (m_device.isOpen() && m_device.capabilities().hasVideo)
        m_device.setDisplayRect(NaturalSizeAtOrigin);
}

} // namespace sonavex
