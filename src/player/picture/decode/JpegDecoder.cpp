#include "player/picture/decode/JpegDecoder.h"

#include "player/picture/decode/ImageBuffer.h"
#include "player/picture/decode/PictureLog.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <jpeglib.h>

namespace sonavex {
namespace {

// libjpeg's own error_exit ends the process; this one jumps back to decode().
struct ErrorManager {
    jpeg_error_mgr pub{};
    std::jmp_buf jump{};
    PictureError error = PictureError::Corrupt;
};

struct ProgressManager {
    jpeg_progress_mgr pub{};
    int maxScans = 0;
};

[[noreturn]] void errorExit(j_common_ptr cinfo)
{
    char text[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, text);
    qCDebug(lcPicture) << "JPEG error:" << text;
    std::longjmp(reinterpret_cast<ErrorManager *>(cinfo->err)->jump, 1);
}

void outputMessage(j_common_ptr cinfo)
{
    char text[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, text);
    qCDebug(lcPicture) << "JPEG warning:" << text;
}

// A progressive file can hold any number of tiny scans; each costs a pass
// over the whole coefficient buffer, so a hostile file could take hours.
void progressMonitor(j_common_ptr cinfo)
{
    if (!cinfo->is_decompressor)
        return;
    const auto *progress = reinterpret_cast<ProgressManager *>(cinfo->progress);
    if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > progress->maxScans) {
        qCDebug(lcPicture) << "JPEG: more than" << progress->maxScans << "scans";
        std::longjmp(reinterpret_cast<ErrorManager *>(cinfo->err)->jump, 1);
    }
}

// Everything decode() touches between setjmp and a longjmp lives here, on
// the heap, so that no local with a destructor is skipped by the jump.
struct Session {
    jpeg_decompress_struct cinfo{};
    ErrorManager err;
    ProgressManager progress;
    JpegPicture result;
    std::vector<JSAMPLE> cmykRows;
};

// CMYK as Adobe writes it is stored inverted.
void cmykToRgb32(const JSAMPLE *cmyk, uchar *out, unsigned width, bool inverted)
{
    for (unsigned x = 0; x < width; ++x, cmyk += 4, out += 4) {
        int c = cmyk[0], m = cmyk[1], y = cmyk[2], k = cmyk[3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        const QRgb rgb = qRgb(c * k / 255, m * k / 255, y * k / 255);
        std::memcpy(out, &rgb, 4);
    }
}

} // namespace

JpegPicture JpegDecoder::decode(const QByteArray &data, const RowsDecoded &onRows) const
{
    if (data.isEmpty())
        return {QImage(), 0, PictureError::Corrupt};

    const auto session = std::make_unique<Session>();
    Session *s = session.get();
    jpeg_decompress_struct *cinfo = &s->cinfo;
    cinfo->err = jpeg_std_error(&s->err.pub);
    s->err.pub.error_exit = errorExit;
    s->err.pub.output_message = outputMessage;
    s->progress.pub.progress_monitor = progressMonitor;
    s->progress.maxScans = m_limits.maxScans;

    if (setjmp(s->err.jump)) {
        jpeg_destroy_decompress(cinfo);
        return {QImage(), 0, s->err.error};
    }

    jpeg_create_decompress(cinfo);
    cinfo->progress = &s->progress.pub;
    jpeg_mem_src(cinfo, reinterpret_cast<const unsigned char *>(data.constData()), (unsigned long)data.size());
    jpeg_read_header(cinfo, TRUE);

    if (!m_limits.fits(cinfo->image_width, cinfo->image_height)) {
        qCDebug(lcPicture) << "JPEG of" << cinfo->image_width << "x" << cinfo->image_height << "is too large";
        jpeg_destroy_decompress(cinfo);
        return {QImage(), 0, PictureError::TooLarge};
    }

    const bool cmyk = cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK;
    s->result.bitsPerPixel = cinfo->jpeg_color_space == JCS_GRAYSCALE ? 8 : 24;
    cinfo->out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRX;
    jpeg_start_decompress(cinfo);

    const unsigned width = cinfo->output_width;
    const unsigned height = cinfo->output_height;
    s->result.image = allocateImage(int(width), int(height), QImage::Format_RGB32);
    if (s->result.image.isNull()) {
        s->err.error = PictureError::TooLarge;
        jpeg_destroy_decompress(cinfo);
        return {QImage(), 0, PictureError::TooLarge};
    }
    if (onRows)
        s->result.image.fill(Qt::white);
    // Rows are written through one pointer taken once: the callback must not
    // keep a copy of the image, or this write would be seen through it.
    uchar *const bits = s->result.image.bits();
    const qsizetype stride = s->result.image.bytesPerLine();
    const int batch = std::max(1, cinfo->rec_outbuf_height);
    if (cmyk)
        s->cmykRows.resize(size_t(width) * 4 * size_t(batch));

    JSAMPROW rows[16];
    const int rowsPerRead = std::min(batch, 16);
    while (cinfo->output_scanline < height) {
        const unsigned first = cinfo->output_scanline;
        const int wanted = int(std::min<unsigned>(unsigned(rowsPerRead), height - first));
        for (int i = 0; i < wanted; ++i)
            rows[i] = cmyk ? s->cmykRows.data() + size_t(i) * width * 4 : bits + stride * (first + unsigned(i));
        const unsigned got = jpeg_read_scanlines(cinfo, rows, JDIMENSION(wanted));
        if (cmyk) {
            for (unsigned i = 0; i < got; ++i)
                cmykToRgb32(rows[i], bits + stride * (first + i), width, cinfo->saw_Adobe_marker);
        }
        if (got == 0)
            break;
        if (onRows)
            onRows(s->result.image, int(cinfo->output_scanline));
    }
    jpeg_finish_decompress(cinfo);
    jpeg_destroy_decompress(cinfo);
    return std::move(s->result);
}

} // namespace sonavex
