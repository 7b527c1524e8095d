/*
 * Paints either the finished StillPicture or, during paintPartial, a borrowed image that is partly
 * decoded; both are placed according to the stretch and centre options. paintPartial points
 * m_partial at the caller's image, forces a synchronous repaint and then clears the pointer, so
 * paintEvent only sees that image within the call.
 */
#include "player/picture/ImageView.h"

#include <QPainter>

namespace sonavex {

TImage::TImage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Image1"));
}

void TImage::setStretch(bool on)
{
    if (on == m_stretch)
        return;
    m_stretch = on;
    update();
}

void TImage::setCenter(bool on)
{
    if (on == m_center)
        return;
    m_center = on;
    update();
}

void TImage::setPicture(StillPicture picture)
{
    m_picture = std::move(picture);
    update();
}

void TImage::paintPartial(const QImage &image)
{
    m_partial = &image;
    // repaint() paints immediately, unlike update(), so the pointer can be cleared right after.
    // With a deferred paint, the image could be gone by the time painting happens.
    repaint();
    m_partial = nullptr;
}

QRect TImage::placement(QSize size) const
{
    // Stretch wins over centring. With neither option set, the picture sits at the top-left
    // corner, unscaled.
    if (m_stretch)
        return rect();
    if (!m_center)
        return QRect(QPoint(0, 0), size);
    // A picture larger than the widget gets negative offsets and is cropped on both sides.
    return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

void TImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_partial) {
        painter.drawImage(placement(m_partial->size()), *m_partial);
        return;
    }
    switch (m_picture.kind) {
    case StillPicture::Kind::Bitmap:
    case StillPicture::Kind::Icon:
        painter.drawImage(placement(m_picture.image.size()), m_picture.image);
        break;
    case StillPicture::Kind::Metafile:
        // A metafile renders itself into the placed rectangle, so it scales to whatever that
        // rectangle is.
        m_picture.metafile->render(painter, placement(m_picture.metafile->size()));
        break;
    case StillPicture::Kind::Empty:
        break;
    }
}

} // namespace sonavex
