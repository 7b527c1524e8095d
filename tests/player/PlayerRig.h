/*
 * A complete player test rig: PlayerParts supplies the window parts, FakeMediaDevice plays,
 * FakePlayList lists the items and FakeViews stands in for pictures. The constructor writes each
 * item as a small file in a temporary folder, turns the mode words into settings, and only after
 * that builds the PlayerController on those settings. Device and views share one `trace`, which
 * also receives "close" for each close request, so a test reads one ordered log of what the player
 * opened, showed and rewound. The last status text and the number of close requests are kept for
 * checks.
 */
#pragma once

#include "FakeMediaDevice.h"
#include "FakePlayList.h"

#include "PlayerParts.h"

#include "core/settings/Settings.h"
#include "player/MediaViews.h"
#include "player/PlayerController.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace sonavex::test {

// Pictures show nothing; each shown picture goes to the trace.
class FakeViews : public MediaViews {
public:
    QStringList *trace = nullptr;
    QString showPicture(const QString &path) override
    {
        // `trace` has to be set before any picture is shown; the rig sets it before the player
        // exists.
        trace->append(QFileInfo(path).completeBaseName());
        // The returned line is what the player may show for the picture, built from the path
        // alone.
        return QStringLiteral("File: %1 (1x1 - *)").arg(path);
    }
    void hideStillPicture() override {}
    void placeVideo(const QString &) override {}
    void hideVideoWindow() override {}
};

// A player with the main window's parts, a scripted device and a list of
// empty files in a temporary folder. Play modes come as words: loop, repeat,
// intro, reverse, shuffle, exit, skip, noautodown, noautoplay, autostart,
// ntimes=N (repeat N times and play next), n=N (the count alone).
struct PlayerRig : PlayerParts {
    // A QTemporaryDir removes its folder and the item files when the rig is destroyed.
    QTemporaryDir dir;
    Settings settings;
    FakeMediaDevice device;
    FakePlayList list;
    FakeViews views;
    QStringList trace;
    QString statusLine;
    int closeRequests = 0;

    // Held by pointer so the player is made only after the settings have been filled in from the
    // mode words.
    std::unique_ptr<PlayerController> player;

    explicit PlayerRig(const QStringList &items, const QString &modes = {})
    {
        list.folder = dir.path();
        list.items = items;
        // Every item gets a ten-byte file, so each path the player opens exists on disk.
        for (const QString &item : items) {
            QFile file(dir.filePath(item));
            file.open(QIODevice::WriteOnly);
            file.write("0123456789");
        }
        // Defaults come first, then the words; none of the words touch the values set in
        // setDefaults().
        setDefaults();
        const QStringList words = modes.split(' ', Qt::SkipEmptyParts);
        settings.AutoLoop = words.contains("loop");
        settings.AutoRepeat = words.contains("repeat");
        settings.IntroPlay = words.contains("intro");
        settings.ReverseOrder = words.contains("reverse");
        settings.Shuffle = words.contains("shuffle");
        settings.ExitAfterLast = words.contains("exit");
        settings.SkipBad = words.contains("skip");
        // These two are on unless their negative word is given.
        settings.AutoDown = !words.contains("noautodown");
        settings.AutoPlay = !words.contains("noautoplay");
        settings.AutoStart = words.contains("autostart");
        for (const QString &word : words) {
            // "ntimes=3" sets RepeatN to 3 with RepeatPlayNext on, "n=3" sets 3 with it off; when
            // both kinds of word appear, the later one wins.
            if (word.startsWith("ntimes=") || word.startsWith("n=")) {
                settings.RepeatPlayNext = word.startsWith("ntimes=");
                settings.RepeatN = word.section('=', 1).toInt();
            }
        }

        // Set before the player is made, so nothing it opens or shows goes unlogged.
        device.trace = &trace;
        views.trace = &trace;
        player = std::make_unique<PlayerController>(settings, device, list, w);
        player->setMediaViews(&views);
        recordHistory(*player);
        QObject::connect(player.get(), &PlayerController::statusTextChanged,
                         [this](const QString &text) { statusLine = text; });
        // A click through userSelect() changes the echo and so reaches SelectionAutoPlay, as a
        // change of the edit text does in the real list.
        list.echoChanged = [this] { player->SelectionAutoPlay(); };
        QObject::connect(player.get(), &PlayerController::closeRequested, [this] {
            ++closeRequests;
            trace.append("close");
        });
        // These run only after every connection is made, so any status text, open or close request
        // they cause is already recorded.
        player->applyTimerIntervals();
        player->restoreDeviceType();
        player->restoreModeButtons();
        player->armAutoStart();
    }

    void setDefaults()
    {
        settings.AutoResume = true;
        settings.PlayDelay = 1000;
        settings.CyclePause = 2000;
        settings.TimeRefreshRate = 1000;
        settings.IntroLength = 3000;
        settings.SkipBadAfter = 500;
        settings.SlidePause = 1500;
    }

    // operator[] adds a default medium when the name is missing, so a test can script a file
    // before the player opens it.
    FakeMedium &medium(const QString &name) { return device.media[name]; }
    QString label3() const { return label.text(); }
    QString status() const { return statusLine; }
};

} // namespace sonavex::test
