// Gapless play through the player's sequencing: 20 items of 0.25 s in one
// format (WAV, MP3 with its encoder delay and padding tagged, FLAC, Ogg
// Vorbis), played into the clock-synchronised fake sink used where there is
// no sound output. Prints, per transition, the running time beyond the sum
// of the items' 0.25 s, beside the same run with gapless play off (a play
// delay of 1 ms, position ticks every 20 ms). The lengths the device reports
// are printed too: an MP3 counts its encoder padding, which gapless play cuts.
// Goal: under 5 ms per transition with gapless play.

#include "player/PlayerParts.h"

#include "browse/FileListBox.h"
#include "core/settings/Settings.h"
#include "platform/media/engine/GstMediaDevice.h"
#include "player/FileListPlayList.h"
#include "player/PlayerController.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace sonavex;

namespace {

constexpr int Items = 20;

struct Format {
    const char *name;
    const char *extension;
    const char *encoder; // gst-launch elements after audioconvert
};

const Format formats[] = {
    {"WAV", "wav", "wavenc"},
    {"MP3", "mp3", "lamemp3enc ! xingmux"},
    {"FLAC", "flac", "flacenc"},
    {"Ogg", "ogg", "vorbisenc ! oggmux"},
};

// 20 copies of one 0.25 s tone; false when the encoder is missing.
bool makeItems(const QString &folder, const Format &format)
{
    const QString first = folder + QStringLiteral("/01.") + QLatin1String(format.extension);
    const QString pipeline = QStringLiteral("audiotestsrc num-buffers=1 samplesperbuffer=11025 wave=sine ! "
                                            "audio/x-raw,rate=44100,channels=2 ! audioconvert ! %1 ! filesink location=%2")
                                 .arg(QLatin1String(format.encoder), first);
    if (QProcess::execute("gst-launch-1.0", QStringList{"-q"} + QProcess::splitCommand(pipeline)) != 0)
        return false;
    for (int i = 2; i <= Items; ++i)
        QFile::copy(first, folder + QStringLiteral("/%1.").arg(i, 2, 10, QChar(u'0')) + QLatin1String(format.extension));
    return true;
}

// The items' lengths as the device reports them.
double lengthsMs(const QString &folder, const Format &format)
{
    media::GstMediaDevice device;
    double sum = 0;
    for (int i = 1; i <= Items; ++i) {
        device.open(folder + QStringLiteral("/%1.").arg(i, 2, 10, QChar(u'0')) + QLatin1String(format.extension),
                    QString());
        sum += double(device.length());
    }
    return sum;
}

// Milliseconds from the start of the first item to the end of the last.
double playAll(const QString &folder, const Format &format, bool gapless)
{
    Settings settings;
    settings.AutoPlay = true;
    settings.AutoDown = true;
    settings.Gapless = gapless;
    settings.PlayDelay = 1; // the shortest wait: 0 turns the delayed open off
    settings.TimeRefreshRate = 20;

    test::PlayerParts parts;
    FileListBox files(&parts.window);
    QLineEdit echo(&parts.window);
    files.setEcho(&echo);
    files.setMask(QStringLiteral("*.") + QLatin1String(format.extension));
    files.setDirectory(folder);
    media::GstMediaDevice device;
    FileListPlayList list(files, echo);
    PlayerController player(settings, device, list, parts.w);
    QObject::connect(&echo, &QLineEdit::textChanged, &player, &PlayerController::SelectionAutoPlay);
    QObject::connect(&parts.timers[0], &QTimer::timeout, &player, &PlayerController::Timer1Timer);
    QObject::connect(&parts.timers[1], &QTimer::timeout, &player, &PlayerController::Timer2Timer);
    player.applyTimerIntervals();
    player.setAppReady(true);

    QEventLoop loop;
    QElapsedTimer clock;
    double elapsed = -1;
    int opened = 0;
    QObject::connect(&player, &PlayerController::fileOpened, [&] {
        if (opened++ == 0)
            clock.start();
    });
    QObject::connect(&device, &media::MediaDevice::finished, [&](bool ok) {
        if (ok && opened == Items) {
            elapsed = double(clock.nsecsElapsed()) / 1e6;
            loop.quit();
        }
    });
    QTimer::singleShot(60000, &loop, [&] {
        std::printf("(stopped after %d items)\n", opened);
        loop.quit();
    });
    files.setItemIndex(0);
    player.playSelectionAtOnce();
    loop.exec();
    return elapsed;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::printf("%-5s %18s %18s\n", "", "gapless ms/trans.", "without ms/trans.");
    for (const Format &format : formats) {
        QTemporaryDir folder;
        if (!makeItems(folder.path(), format)) {
            std::printf("%-5s (no encoder)\n", format.name);
            continue;
        }
        const double lengths = lengthsMs(folder.path(), format);
        const double with = playAll(folder.path(), format, true);
        const double without = playAll(folder.path(), format, false);
        auto perTransition = [](double total) { return total < 0 ? -1.0 : (total - Items * 250.0) / (Items - 1); };
        std::printf("%-5s %18.1f %18.1f   (reported lengths %.0f ms in all)\n", format.name, perTransition(with),
                    perTransition(without), lengths);
    }
    std::printf("goal: gapless under 5 ms per transition\n");
    return 0;
}
