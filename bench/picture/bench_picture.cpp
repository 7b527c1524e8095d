// The picture view against its baselines, in one run:
//  - a 4000x3000 JPEG shown in the view (decode, incremental rows, final
//    paint) beside djpeg decoding the same file; goal within 1.5x;
//  - a GIF of 100 frames animating at its frame delays, as CPU per wall
//    second beside the same event loop idle; goal under 5% of one core.
#include "core/settings/Settings.h"
#include "player/picture/GifAnimator.h"
#include "player/picture/decode/JpegDecoder.h"
#include "player/picture/ImageView.h"
#include "player/picture/PictureView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace sonavex;

namespace {

double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

template<typename Run>
double medianMs(int runs, Run run)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// A photograph-like picture: smooth gradients with fine detail, so that the
// file is as costly to decode as a real one of its size.
QString writeJpeg(const QString &path, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = qRgb((x * 255 / width) ^ (y & 15), (y * 255 / height) ^ (x & 7), ((x + y) * 7) & 255);
    }
    QImageWriter writer(path, "jpeg");
    writer.setQuality(90);
    writer.write(image);
    return path;
}

void put16(QByteArray &out, int v)
{
    char b[2];
    qToLittleEndian(quint16(v), b);
    out.append(b, 2);
}

// A GIF of `frames` frames of `side` x `side` pixels, 40 ms each. Written
// with 8-bit codes and a clear code every 100 pixels, so it needs no LZW
// encoder; the reader does the same work per pixel as for any GIF.
QByteArray animatedGif(int frames, int side)
{
    QByteArray out("GIF89a");
    put16(out, side);
    put16(out, side);
    out.append(char(0x80 | 0x06)); // global table of 128 colours
    out.append('\0').append('\0');
    for (int i = 0; i < 128; ++i)
        out.append(char(i * 2)).append(char(255 - i * 2)).append(char((i * 37) & 255));
    out.append("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (int f = 0; f < frames; ++f) {
        out.append("\x21\xf9\x04\x00", 4);
        put16(out, 4);
        out.append("\x00\x00", 2);
        out.append(',');
        put16(out, 0);
        put16(out, 0);
        put16(out, side);
        put16(out, side);
        out.append('\0');
        out.append(char(7)); // minimum code size: clear 128, end 129
        QByteArray codes;
        for (int p = 0; p < side * side; ++p) {
            if (p % 100 == 0)
                codes.append(char(128));
            codes.append(char(((p % side) + (p / side) + f) & 127));
        }
        codes.append(char(129));
        for (qsizetype i = 0; i < codes.size(); i += 255) {
            const QByteArray block = codes.mid(i, 255);
            out.append(char(block.size())).append(block);
        }
        out.append('\0');
    }
    out.append(';');
    return out;
}

void benchJpeg(const QTemporaryDir &dir)
{
    const QString djpeg = QStandardPaths::findExecutable("djpeg");
    const QString path = writeJpeg(dir.filePath("big.jpg"), 4000, 3000);

    Settings settings;
    settings.IncrementalDisplay = true;
    settings.Centered = true;
    QTabWidget page2;
    auto *sheet = new QWidget;
    page2.addTab(sheet, "Video frame");
    auto *image = new TImage(sheet);
    auto *gif = new TRxGIFAnimator(sheet);
    image->resize(800, 600);
    page2.resize(800, 630);
    page2.show();
    PictureView view(settings, {.rightPages = &page2, .videoPage = sheet, .pictureImage = image, .gifAnimator = gif});
    view.applyImageOptions();

    const int runs = 5;
    const double ours = medianMs(runs, [&] {
        view.showPicture(path);
        image->repaint();
    });
    std::printf("jpeg 4000x3000 in the view: %.1f ms (median of %d)\n", ours, runs);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray data = file.readAll();
    const double decodeOnly = medianMs(runs, [&] { JpegDecoder().decode(data); });
    std::printf("jpeg decode alone:           %.1f ms\n", decodeOnly);
    if (djpeg.isEmpty()) {
        std::printf("jpeg baseline: djpeg not found (Debian package libjpeg-turbo-progs)\n");
        return;
    }
    const double baseline = medianMs(runs, [&] {
        QProcess::execute(djpeg, {"-outfile", "/dev/null", path});
    });
    std::printf("jpeg baseline djpeg:         %.1f ms\n", baseline);
    std::printf("jpeg ratio view/djpeg:       %.2fx (goal <= 1.5x)\n", ours / baseline);
}

double cpuShareOver(int ms)
{
    const double cpu = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QTimer::singleShot(ms, qApp, &QCoreApplication::quit);
    QApplication::exec();
    return (cpuSeconds() - cpu) / (double(wall.elapsed()) / 1000.0);
}

void benchGif()
{
    const int seconds = 4;
    const double idle = cpuShareOver(seconds * 1000);

    TRxGIFAnimator animator;
    animator.resize(320, 320);
    animator.load(animatedGif(100, 240));
    animator.show();
    const double animating = cpuShareOver(seconds * 1000);
    std::printf("gif 100 frames 240x240 at 40 ms: %.1f%% of one core over %d s\n", animating * 100, seconds);
    std::printf("gif baseline idle event loop:    %.1f%% of one core\n", idle * 100);
    std::printf("gif cost above idle:             %.1f%% (goal < 5%%)\n", (animating - idle) * 100);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    benchJpeg(dir);
    benchGif();
    return 0;
}
