// Long play: 2,000 sound items of 0.2 s through the player's sequencing
// (continuous play, shuffle and gapless on, real pipelines, clock-synchronised null
// sinks), then 1,000 pictures through the picture view and 200 video items
// through the media device. Every 100 items it prints resident memory and
// open file descriptors.
// Goal: after the first 100 items memory grows by less than 2 MB, and the
// descriptors return to the count after the first 100.
//   usage: soak_play [sound items] [pictures] [video items]
#include "browse/FileListBox.h"
#include "core/settings/Settings.h"
#include "platform/MallocArenas.h"
#include "platform/media/engine/GstMediaDevice.h"
#include "player/FileListPlayList.h"
#include "player/PlayerController.h"
#include "player/picture/GifAnimator.h"
#include "player/picture/ImageView.h"
#include "player/picture/PictureView.h"

#include "MediaFixtures.h"
#include "PlayerParts.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

using namespace sonavex;

namespace {

struct Sample {
    qint64 rssKb = 0;
    int fds = 0;
};

Sample sample()
{
    Sample s;
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (statm.open(QIODevice::ReadOnly))
        s.rssKb = statm.readAll().split(' ').value(1).toLongLong() * (::sysconf(_SC_PAGESIZE) / 1024);
    s.fds = int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
    return s;
}

// Prints every 100 items; keeps the sample after the first 100 as the baseline.
class Meter {
public:
    explicit Meter(const char *part) : m_part(part) {}
    void item()
    {
        // Only every 100th item is sampled and printed.
        if (++m_items % 100 != 0)
            return;
        const Sample now = sample();
        // Taking the baseline at item 100 leaves out what the first 100 items allocate while
        // caches and pipelines warm up.
        if (m_items == 100)
            m_base = now;
        std::printf("%-8s %6d items  rss %8lld kB (%+6lld)  fds %4d (%+d)\n", m_part, m_items, now.rssKb,
                    now.rssKb - m_base.rssKb, now.fds, now.fds - m_base.fds);
        std::fflush(stdout);
        m_last = now;
    }
    bool withinGoal() const
    {
        // Below 200 items only one sample is taken, and it is the baseline itself, so there is no
        // growth to judge. Otherwise the last sample is compared: with 2,050 items that is item
        // 2,000 against item 100.
        const bool ok = m_items < 200 || (m_last.rssKb - m_base.rssKb < 2048 && m_last.fds == m_base.fds);
        std::printf("%-8s %s: %+lld kB and %+d descriptors after the first 100 items (goal: under +2048 kB, +0)\n",
                    m_part, ok ? "within the goal" : "OVER THE GOAL", m_last.rssKb - m_base.rssKb,
                    m_last.fds - m_base.fds);
        return ok;
    }
    int items() const { return m_items; }

private:
    const char *m_part;
    int m_items = 0;
    Sample m_base, m_last;
};

bool makeTones(const QString &folder, int count)
{
    for (int i = 0; i < count; ++i) {
        // arg pads the index to two digits, t00 to t19. Each tone gets its own pitch, 300 Hz for
        // t00 up to 680 Hz for t19, so no two files are the same.
        const QString name = QDir(folder).filePath(QStringLiteral("t%1.wav").arg(i, 2, 10, QLatin1Char('0')));
        if (QProcess::execute(QStringLiteral("sox"), {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"),
                                                      QStringLiteral("-c"), QStringLiteral("2"), name,
                                                      QStringLiteral("synth"), QStringLiteral("0.2"),
                                                      QStringLiteral("sine"), QString::number(300 + 20 * i)}) != 0)
            return false;
    }
    return true;
}

bool soakSound(int items)
{
    QTemporaryDir dir;
    // Only 20 files are made. AutoLoop with Shuffle cycles through them again and again until the
    // requested count is reached.
    if (!makeTones(dir.path(), 20)) {
        std::fprintf(stderr, "soak: sox cannot make the tones\n");
        return false;
    }
    Settings settings;
    settings.AutoPlay = true;
    settings.AutoDown = true;
    settings.AutoLoop = true;
    settings.Shuffle = true;
    settings.Gapless = true;
    settings.PlayDelay = 10;
    settings.CyclePause = 10;
    settings.TimeRefreshRate = 50;
    test::PlayerParts parts;
    FileListBox files(&parts.window);
    QLineEdit edit1(&parts.window);
    files.setEcho(&edit1);
    files.setMask(QStringLiteral("*.wav"));
    files.setDirectory(dir.path());
    media::GstMediaDevice device;
    FileListPlayList list(files, edit1);
    PlayerController player(settings, device, list, parts.w);
    QObject::connect(&edit1, &QLineEdit::textChanged, &player, &PlayerController::SelectionAutoPlay);
    QObject::connect(&parts.timers[0], &QTimer::timeout, &player, &PlayerController::Timer1Timer);
    QObject::connect(&parts.timers[1], &QTimer::timeout, &player, &PlayerController::Timer2Timer);
    Meter meter("sound");
    QEventLoop loop;
    // Each emission of idleStatusTextChanged counts as one item. The loop ends at the requested
    // count.
    QObject::connect(&player, &PlayerController::idleStatusTextChanged, [&] {
        meter.item();
        if (meter.items() >= items)
            loop.quit();
    });
    player.applyTimerIntervals();
    player.setAppReady(true);
    // Only the selection is set here. The textChanged connection above is the path from it to
    // SelectionAutoPlay.
    files.setItemIndex(0);
    // There is no time limit: exec returns only once the item count is reached.
    loop.exec();
    // The last sample was already taken at the final counted item, so closing the device does not
    // change the figures being judged.
    device.close();
    return meter.withinGoal();
}

bool soakPictures(int items)
{
    QTemporaryDir dir;
    QStringList paths;
    // One 320×240 picture in each of three formats; the result of save is not checked.
    for (const char *format : {"jpg", "png", "bmp"}) {
        QImage image(320, 240, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        paths << dir.filePath(QStringLiteral("p.%1").arg(QLatin1String(format)));
        image.save(paths.last());
    }
    Settings settings;
    QTabWidget page2;
    // addTab reparents tabSheet3 into page2, so page2, which lives on the stack, deletes it
    // together with the image and the animator.
    auto *tabSheet3 = new QWidget;
    auto *image = new TImage(tabSheet3);
    auto *gif = new TRxGIFAnimator(tabSheet3);
    page2.addTab(new QWidget, QStringLiteral("Right"));
    page2.addTab(tabSheet3, QStringLiteral("Video frame"));
    PictureView view(settings,
                     {.rightPages = &page2, .videoPage = tabSheet3, .pictureImage = image, .gifAnimator = gif});
    Meter meter("pictures");
    for (int i = 0; i < items; ++i) {
        // i % 3 cycles jpg, png and bmp. processEvents lets queued work run before the meter
        // samples.
        view.showPicture(paths.at(i % paths.size()));
        QCoreApplication::processEvents();
        meter.item();
    }
    return meter.withinGoal();
}

bool soakVideo(int items)
{
    MediaFixtures fixtures;
    if (!fixtures.ready()) {
        std::fprintf(stderr, "soak: the video fixtures cannot be made\n");
        return false;
    }
    media::GstMediaDevice device;
    Meter meter("video");
    for (int i = 0; i < items; ++i) {
        // Odd items open the AVI clip and even items the MKV clip.
        const QString clip = fixtures.path(i % 2 ? QStringLiteral("clip.avi") : QStringLiteral("clip.mkv"));
        // A clip that fails to open or play is still closed and counted, so the item total stays
        // the same.
        if (device.open(clip, QString()) == media::NoError) {
            QEventLoop loop;
            // A fresh loop for each item: its connection to finished goes away with it, so
            // connections do not pile up on the device.
            QObject::connect(&device, &media::MediaDevice::finished, &loop, &QEventLoop::quit);
            if (device.play() == media::NoError)
                loop.exec();
        }
        device.close();
        meter.item();
    }
    return meter.withinGoal();
}

} // namespace

int main(int argc, char **argv)
{
    // As the program does: the growth measured is the program's.
    platform::limitMallocArenas();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Defaults apply when an argument is absent. A non-numeric argument gives toInt's 0.
    const int sound = args.value(1, QStringLiteral("2000")).toInt();
    const int pictures = args.value(2, QStringLiteral("1000")).toInt();
    const int video = args.value(3, QStringLiteral("200")).toInt();
    // Printed for reference only; each goal is judged against its own baseline at item 100.
    const Sample start = sample();
    std::printf("start: rss %lld kB, fds %d\n", start.rssKb, start.fds);
    // Bitwise & instead of && makes all three soaks run even when an earlier one fails.
    const bool ok = soakSound(sound) & soakPictures(pictures) & soakVideo(video);
    return ok ? 0 : 1;
}
