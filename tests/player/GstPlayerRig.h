#pragma once

#include "PlayerParts.h"

#include "browse/FileListBox.h"
#include "core/settings/Settings.h"
#include "platform/media/engine/GstMediaDevice.h"
#include "player/FileListPlayList.h"
#include "player/PlayerController.h"

#include <QLineEdit>
#include <QStringList>

namespace sonavex::test {

// A player on the real GStreamer device over the left file list of a folder,
// moving on by itself, its timers wired as the main window wires them. Tests
// change `settings` before start().
struct GstPlayerRig {
    Settings settings;
    PlayerParts parts;
    FileListBox files{&parts.window};
    QLineEdit edit1{&parts.window};
    media::GstMediaDevice device;
    FileListPlayList list{files, edit1};
    PlayerController player{settings, device, list, parts.w};
    QStringList playing; // the "Playing file: ..." lines, in order

    GstPlayerRig(const QString &folder, const QString &mask)
    {
        settings.AutoPlay = true;
        settings.AutoDown = true;
        settings.PlayDelay = 100;
        settings.CyclePause = 100;
        settings.TimeRefreshRate = 50;
        files.setEcho(&edit1);
        files.setMask(mask);
        files.setDirectory(folder);
        parts.recordHistory(player);
        QObject::connect(&edit1, &QLineEdit::textChanged, &player, &PlayerController::SelectionAutoPlay);
        QObject::connect(&parts.timers[0], &QTimer::timeout, &player, &PlayerController::Timer1Timer);
        QObject::connect(&parts.timers[1], &QTimer::timeout, &player, &PlayerController::Timer2Timer);
        QObject::connect(&player, &PlayerController::idleStatusTextChanged,
                         [this](const QString &line) { playing << line; });
    }

    void start()
    {
        player.applyTimerIntervals();
        player.setAppReady(true);
    }

    // The item in the device has played to its end.
    bool atTheEnd() { return device.position() > 0 && device.position() == device.length(); }
};

} // namespace sonavex::test
