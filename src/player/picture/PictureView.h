#pragma once

#include "player/picture/decode/PictureError.h"

#include <QElapsedTimer>
#include <QString>

class QTabWidget;
class QWidget;

namespace sonavex {

struct Settings;
class TImage;
class TRxGIFAnimator;

// The parts of the main window a picture is shown in.
struct PictureViewParts {
    QTabWidget *rightPages = nullptr;
    QWidget *videoPage = nullptr; // "Video frame"
    TImage *pictureImage = nullptr;
    TRxGIFAnimator *gifAnimator = nullptr;
};

// Shows picture files in the view panel. No failure is reported: what stays
// shown depends on the kind, and the caption line names a failed file at 0x0.
class PictureView {
public:
    PictureView(const Settings &settings, PictureViewParts parts, PictureLimits limits = {});

    // Shows the picture file and returns the caption line
    // "File: %s (%dx%d - %s)".
    QString showPicture(const QString &path);
    // Stretch, Centered and IncrementalDisplay onto pictureImage.
    void applyImageOptions();

private:
    PictureError showJpeg(const QByteArray &data);

    const Settings &m_settings;
    PictureViewParts m_parts;
    PictureLimits m_limits;
    QElapsedTimer m_sincePartial;
};

} // namespace sonavex
