/*
 * Loads still pictures of each kind from a file's bytes into a StillPicture, together with the
 * error that stopped them. Bitmaps, icons and other Qt-readable formats go through BoundedReader,
 * which checks the header's size against PictureLimits before decoding. JPEG goes to JpegDecoder
 * and metafiles go to WmfPicture. A bitmap's depth is read from its file header, other bitmaps
 * take the depth of the decoded image, and icons and metafiles get pfCustom. Every loader leaves
 * the picture Empty when it reports an error.
 */
#include "player/picture/decode/StillPicture.h"

#include "player/picture/decode/PictureLog.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

namespace sonavex {
namespace {

// The size of the file header that comes before the info header in a .bmp file.
constexpr int FileHeaderBytes = 14;
// The compression value meaning that colour masks follow the info header.
constexpr quint32 BitFields = 3;

// Reads with Qt's reader, refusing pictures above the limits before any
// pixel memory is taken.
class BoundedReader {
public:
    BoundedReader(const QByteArray &data, const char *format, const PictureLimits &limits)
        : m_buffer(), m_limits(limits)
    {
        m_buffer.setData(data);
        m_buffer.open(QIODevice::ReadOnly);
        m_reader.setDevice(&m_buffer);
        m_reader.setFormat(format);
        // Content sniffing is off, so the format passed in is the one used.
        m_reader.setDecideFormatFromContent(false);
        // Qt's limit is raised to the PictureLimits bound plus 1 MB. With the default 1 GiB bound
        // that is 1025 MB.
        m_reader.setAllocationLimit(limits.allocationLimitMb());
    }

    QImageReader &reader() { return m_reader; }

    // The next image, or null with `error` set.
    QImage read(PictureError &error)
    {
        // size() reads only the header. An invalid size skips this check and leaves the bound to
        // the allocation limit.
        const QSize size = m_reader.size();
        if (size.isValid() && !m_limits.fits(size.width(), size.height())) {
            qCDebug(lcPicture) << "picture of" << size << "is too large";
            error = PictureError::TooLarge;
            return {};
        }
        QImage image = m_reader.read();
        error = image.isNull() ? PictureError::Corrupt : PictureError::None;
        if (image.isNull())
            qCDebug(lcPicture) << "picture not read:" << m_reader.errorString();
        return image;
    }

private:
    QBuffer m_buffer;
    QImageReader m_reader;
    PictureLimits m_limits;
};

} // namespace

// Metafiles report the size WmfPicture worked out from their frame. Empty, and a missing metafile,
// give 0 by 0.
QSize StillPicture::size() const
{
    switch (kind) {
    case Kind::Bitmap:
    case Kind::Icon:
        return image.size();
    case Kind::Metafile:
        return metafile ? metafile->size() : QSize(0, 0);
    case Kind::Empty:
        break;
    }
    return QSize(0, 0);
}

QString StillPicture::formatName() const
{
    if (kind == Kind::Icon || kind == Kind::Metafile)
        return QStringLiteral("*");
    return PixelFormatName(format);
}

// The info header starts after the 14-byte file header and opens with its own size. Its bit count
// sits at offset 14, or at offset 10 in the 12-byte OS/2 core header.
int bitmapFileDepth(const QByteArray &data)
{
    // At least 30 bytes are needed to reach the info size and the bit count. Anything shorter, or
    // without the BM signature, gives 0.
    if (data.size() < FileHeaderBytes + 16 || !data.startsWith("BM"))
        return 0;
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    const quint32 infoSize = qFromLittleEndian<quint32>(bytes + FileHeaderBytes);
    if (infoSize == 12) // OS/2 core header
        return qFromLittleEndian<quint16>(bytes + FileHeaderBytes + 10);
    const int bits = qFromLittleEndian<quint16>(bytes + FileHeaderBytes + 14);
    if (bits != 16)
        return bits;
    // 16-bit pixels are 5-5-5 unless bit fields give green six bits.
    if (data.size() < FileHeaderBytes + 20)
        return 15;
    const quint32 compression = qFromLittleEndian<quint32>(bytes + FileHeaderBytes + 16);
    constexpr int GreenMask = FileHeaderBytes + 44;
    // Any compression other than bit fields, or a file that ends before the green mask, is read as
    // 5-5-5. The green mask comes after the 40-byte info header and the red mask, and only a mask
    // of exactly 0x07E0 (six bits) makes the depth 16.
    if (compression != BitFields || data.size() < GreenMask + 4)
        return 15;
    return qFromLittleEndian<quint32>(bytes + GreenMask) == 0x07E0 ? 16 : 15;
}

// Qt decodes the pixels, but the caption depth comes from the file header rather than the decoded
// image. For example, a 16-bit 5-5-5 file gives pf15bit, named "32K".
LoadedPicture loadBitmap(const QByteArray &data, const PictureLimits &limits)
{
    BoundedReader reader(data, "bmp", limits);
    LoadedPicture loaded;
    QImage image = reader.read(loaded.error);
    if (image.isNull())
        return loaded;
    loaded.picture = {StillPicture::Kind::Bitmap, std::move(image), nullptr,
                      pixelFormatForDepth(bitmapFileDepth(data))};
    return loaded;
}

LoadedPicture loadReadablePicture(const QByteArray &data, const QByteArray &format, const PictureLimits &limits)
{
    BoundedReader reader(data, format.constData(), limits);
    LoadedPicture loaded;
    QImage image = reader.read(loaded.error);
    if (image.isNull())
        return loaded;
    // Bit planes, not storage depth: an opaque picture held in 32 bits is 24-bit.
    const PixelFormat pixels = pixelFormatForDepth(image.bitPlaneCount());
    loaded.picture = {StillPicture::Kind::Bitmap, std::move(image), nullptr, pixels};
    return loaded;
}

LoadedPicture loadIcon(const QByteArray &data, const PictureLimits &limits)
{
    // Icons are shown stretched, so the largest image is the one to show.
    BoundedReader reader(data, "ico", limits);
    LoadedPicture loaded;
    QImage best;
    // A count below 1 still reads one image, because the reader starts at the first image.
    const int count = std::max(1, reader.reader().imageCount());
    for (int i = 0; i < count; ++i) {
        // Every image after the first needs a jump, and a failed jump ends the search.
        if (i > 0 && !reader.reader().jumpToNextImage())
            break;
        PictureError error = PictureError::None;
        const QImage image = reader.read(error);
        // A failed image is skipped. Its error remains only if no image succeeds, because success
        // resets the error to None below.
        if (image.isNull()) {
            loaded.error = error;
            continue;
        }
        // The largest area wins, compared in 64 bits, and on a tie the earlier image stays. A null
        // best has area 0, so the first readable image always replaces it.
        if (qint64(image.width()) * image.height() > qint64(best.width()) * best.height())
            best = image;
    }
    if (best.isNull())
        return loaded;
    loaded.error = PictureError::None;
    loaded.picture = {StillPicture::Kind::Icon, std::move(best), nullptr, PixelFormat::pfCustom};
    return loaded;
}

LoadedPicture loadMetafile(const QByteArray &data)
{
    LoadedPicture loaded;
    // fromData sets the error itself. The metafile is kept only on None and held in a shared_ptr,
    // so copies of StillPicture share it.
    WmfPicture metafile = WmfPicture::fromData(data, loaded.error);
    if (loaded.error == PictureError::None)
        loaded.picture = {StillPicture::Kind::Metafile, QImage(),
                          std::make_shared<const WmfPicture>(std::move(metafile)), PixelFormat::pfCustom};
    return loaded;
}

LoadedPicture loadJpeg(const QByteArray &data, const PictureLimits &limits, const JpegDecoder::RowsDecoded &onRows)
{
    // A temporary decoder carries the limits, and onRows, when given, sees rows as they are
    // decoded. The decoder's error passes through unchanged, and the picture is filled only on
    // success.
    JpegPicture jpeg = JpegDecoder(limits).decode(data, onRows);
    LoadedPicture loaded;
    loaded.error = jpeg.error;
    if (jpeg.error == PictureError::None)
        loaded.picture = {StillPicture::Kind::Bitmap, std::move(jpeg.image), nullptr,
                          pixelFormatForDepth(jpeg.bitsPerPixel)};
    return loaded;
}

} // namespace sonavex
