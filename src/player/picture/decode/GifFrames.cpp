/*
 * Decodes a GIF one frame at a time from its bytes, through a QImageReader on a QBuffer. Only the
 * current frame, its index, the frame count and the delay are kept. load() resets everything,
 * checks the declared size against the limits and reads the first frame. advance() reads the next
 * frame; at the end, or when a read fails, it reopens the reader on the same bytes to start over.
 * A failed load leaves the object cleared.
 */
#include "player/picture/decode/GifFrames.h"

#include "player/picture/decode/PictureLog.h"

#include <QBuffer>
#include <QImageReader>

namespace sonavex {

GifFrames::GifFrames() = default;
GifFrames::~GifFrames() = default;

void GifFrames::clear()
{
    // The reader is dropped before the buffer it reads from, and the buffer before the bytes it
    // refers to.
    m_reader.reset();
    m_buffer.reset();
    m_data.clear();
    m_frame = QImage();
    m_declaredDelay = 0;
    m_index = 0;
    m_count = 0;
}

PictureError GifFrames::load(const QByteArray &data, const PictureLimits &limits)
{
    clear();
    // The bytes are kept in the member because the buffer reads them in place, and advance()
    // reopens the buffer later.
    m_data = data;
    m_limits = limits;
    if (!openReader()) {
        clear();
        return PictureError::TooLarge;
    }
    // QImageReader may report 0 or -1 here, so the count is raised to at least 1 once a first
    // frame has been read.
    m_count = m_reader->imageCount();
    if (!readFrame()) {
        qCDebug(lcPicture) << "GIF not read:" << m_reader->errorString();
        clear();
        return PictureError::Corrupt;
    }
    m_count = std::max(m_count, 1);
    return PictureError::None;
}

bool GifFrames::openReader()
{
    // The old reader goes first, because it refers to the buffer that the next line replaces.
    m_reader.reset();
    m_buffer = std::make_unique<QBuffer>(&m_data);
    m_buffer->open(QIODevice::ReadOnly);
    m_reader = std::make_unique<QImageReader>(m_buffer.get(), "gif");
    // The format is fixed to GIF rather than sniffed from the content.
    m_reader->setDecideFormatFromContent(false);
    m_reader->setAllocationLimit(m_limits.allocationLimitMb());
    const QSize size = m_reader->size();
    // A size the header does not give passes this check, and is left to the allocation limit.
    if (size.isValid() && !m_limits.fits(size.width(), size.height())) {
        qCDebug(lcPicture) << "GIF of" << size << "is too large";
        return false;
    }
    return true;
}

bool GifFrames::readFrame()
{
    QImage frame = m_reader->read();
    if (frame.isNull())
        return false;
    m_frame = std::move(frame);
    // The delay is read right after the frame, so it belongs to the frame just read.
    m_declaredDelay = m_reader->nextImageDelay();
    return true;
}

void GifFrames::advance()
{
    // A still or empty GIF never advances.
    if (isNull() || m_count <= 1)
        return;
    // The declared count bounds the index, so frames beyond it are never shown.
    if (m_index + 1 < m_count && readFrame()) {
        ++m_index;
        return;
    }
    // After the last frame, or a damaged one, the animation starts over.
    if (openReader() && readFrame())
        m_index = 0;
}

} // namespace sonavex
