/*
 * Routes a picture file, by its upper-case extension, to the GIF animator or to the still-image
 * widget, and returns the caption line. The file is read once under the size limits. GIFs go to
 * TRxGIFAnimator, JPEGs go through showJpeg for incremental painting, and the other kinds go to
 * loaders that return a LoadedPicture. Whether the old picture stays after a failure depends on
 * the kind.
 */
#include "player/picture/PictureView.h"

#include "core/settings/Settings.h"
#include "player/MediaKind.h"
#include "player/picture/GifAnimator.h"
#include "player/picture/ImageView.h"
#include "player/picture/decode/PictureLog.h"
#include "player/picture/decode/StillPicture.h"

#include <QTabWidget>

namespace sonavex {
namespace {

// A picture being decoded is repainted at most this often, so that drawing
// the rows does not cost more than decoding them.
constexpr int PartialPaintIntervalMs = 100;

QString captionLine(const QString &path, QSize size, const QString &format)
{
    return QStringLiteral("File: %1 (%2x%3 - %4)")
        .arg(path, QString::number(size.width()), QString::number(size.height()), format);
}

} // namespace

PictureView::PictureView(const Settings &settings, PictureViewParts parts, PictureLimits limits)
    : m_settings(settings), m_parts(parts), m_limits(limits)
{
}

void PictureView::applyImageOptions()
{
    m_parts.pictureImage->setIncrementalDisplay(m_settings.IncrementalDisplay);
    m_parts.pictureImage->setStretch(m_settings.Stretch);
    m_parts.pictureImage->setCenter(m_settings.Centered);
}

QString PictureView::showPicture(const QString &path)
{
    TImage *image = m_parts.pictureImage;
    TRxGIFAnimator *gif = m_parts.gifAnimator;
    // Each call starts from the still view with the configured stretch, because an earlier icon
    // may have forced stretch on.
    gif->hide();
    image->show();
    image->setStretch(m_settings.Stretch);
    m_parts.rightPages->setCurrentWidget(m_parts.videoPage);

    // The extension keeps its leading dot, as the comparisons with ".GIF" and the mid(1) below
    // show.
    const QString ext = upperExtension(path);
    PictureError error = PictureError::None;
    const QByteArray data = readPictureFile(path, m_limits, error);
    if (ext == QLatin1String(".GIF")) {
        if (error == PictureError::None)
            error = gif->load(data, m_limits);
        else
            gif->load({}, m_limits);
        gif->show();
        image->hide();
    } else if (error == PictureError::None) {
        LoadedPicture loaded;
        if (isJpegExtension(ext)) {
            loaded.error = showJpeg(data);
        } else if (isReadablePictureExtension(ext)) {
            // The loader gets the format in lower case and without the dot: ".PNG" becomes "png".
            loaded = loadReadablePicture(data, ext.mid(1).toLower().toLatin1(), m_limits);
        } else if (ext == QLatin1String(".ICO")) {
            // Icons are always stretched to the widget, overriding the Stretch setting until the
            // next call.
            image->setStretch(true);
            loaded = loadIcon(data, m_limits);
        } else if (ext == QLatin1String(".WMF")) {
            loaded = loadMetafile(data);
            // A metafile that fails clears the still picture. For the other kinds, the previous
            // picture stays when the loader returns no picture.
            if (loaded.error != PictureError::None)
                image->setPicture({});
        } else {
            loaded = loadBitmap(data, m_limits);
        }
        // A picture returned together with an error is still shown, while the caption reports the
        // failure.
        if (loaded.picture.kind != StillPicture::Kind::Empty)
            image->setPicture(std::move(loaded.picture));
        error = loaded.error;
    } else if (ext == QLatin1String(".WMF")) {
        image->setPicture({});
    } else if (ext == QLatin1String(".ICO")) {
        image->setStretch(true);
    }
    // This repaints even when nothing above changed the picture, for example after a failed read.
    image->update();

    // Whatever stays on screen, a picture that failed is named at 0x0: its
    // own size is unknown, and the old picture's would pass for its.
    if (error != PictureError::None) {
        qCDebug(lcPicture) << path << "not shown:" << pictureErrorText(error);
        return captionLine(path, QSize(0, 0), QStringLiteral("*"));
    }
    // A GIF's caption takes its size from the frames and names no format.
    if (ext == QLatin1String(".GIF"))
        return captionLine(path, gif->frames().size(), QStringLiteral("*"));
    // Only JPEG, the readable formats and .BMP name a format. Icons, metafiles and other
    // extensions decoded as bitmaps show "*".
    const bool bitmap = isJpegExtension(ext) || isReadablePictureExtension(ext) || ext == QLatin1String(".BMP");
    return captionLine(path, image->picture().size(), bitmap ? image->picture().formatName() : QStringLiteral("*"));
}

PictureError PictureView::showJpeg(const QByteArray &data)
{
    TImage *image = m_parts.pictureImage;
    JpegDecoder::RowsDecoded onRows;
    // Partial rows are painted only when incremental display is on and the image widget is
    // visible; otherwise onRows stays empty.
    if (image->incrementalDisplay() && image->isVisible()) {
        m_sincePartial.start();
        // At most one paint happens per PartialPaintIntervalMs. The timer restarts after each
        // paint, so the painting time does not count against the next interval.
        onRows = [this, image](const QImage &partial, int) {
            if (m_sincePartial.elapsed() < PartialPaintIntervalMs)
                return;
            image->paintPartial(partial);
            m_sincePartial.start();
        };
    }
    LoadedPicture loaded = loadJpeg(data, m_limits, onRows);
    // On failure the previous picture stays, and the update in showPicture repaints it over any
    // partial rows.
    if (loaded.error == PictureError::None)
        image->setPicture(std::move(loaded.picture));
    return loaded.error;
}

} // namespace sonavex
