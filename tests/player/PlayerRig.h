#pragma once

#include "FakeMediaDevice.h"
#include "FakePlayList.h"

#include "app/settings/Settings.h"
#include "controls/FlashLabel.h"
#include "player/MediaViews.h"
#include "player/PlayerController.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace sonavex::test {

// Pictures show nothing; each shown picture goes to the trace.
class FakeViews : public MediaViews {
public:
    QStringList *trace = nullptr;
    QString showPicture(const QString &path) override
    {
        trace->append(QFileInfo(path).completeBaseName());
        return QStringLiteral("File: %1 (1x1 - *)").arg(path);
    }
    void hideStillPicture() override {}
    void placeVideo(const QString &) override {}
    void hideVideoWindow() override {}
};

// A player with the main window's parts, a scripted device and a list of
// empty files in a temporary folder. Play modes come as words: loop, repeat,
// intro, reverse, shuffle, exit, skip, noautodown, noautoplay, autostart.
struct PlayerRig {
    QTemporaryDir dir;
    Settings settings;
    FakeMediaDevice device;
    FakePlayList list;
    FakeViews views;
    QStringList trace;
    int closeRequests = 0;

    QWidget window;
    QScrollBar scrollBar{Qt::Horizontal, &window};
    TFlashLabel label{&window};
    QWidget panel3{&window};
    QStatusBar statusBar{&window};
    QComboBox deviceTypes{&window};
    QListWidget history{&window};
    QTimer timers[6];
    QToolButton buttons[5];
    QAction actions[7]{QAction{nullptr}, QAction{nullptr}, QAction{nullptr}, QAction{nullptr},
                       QAction{nullptr}, QAction{nullptr}, QAction{nullptr}};
    PlayerWidgets w;
    std::unique_ptr<PlayerController> player;

    explicit PlayerRig(const QStringList &items, const QString &modes = {})
    {
        list.folder = dir.path();
        list.items = items;
        for (const QString &item : items) {
            QFile file(dir.filePath(item));
            file.open(QIODevice::WriteOnly);
            file.write("0123456789");
        }
        setDefaults();
        const QStringList words = modes.split(' ', Qt::SkipEmptyParts);
        settings.AutoLoop = words.contains("loop");
        settings.AutoRepeat = words.contains("repeat");
        settings.IntroPlay = words.contains("intro");
        settings.ReverseOrder = words.contains("reverse");
        settings.Shuffle = words.contains("shuffle");
        settings.ExitAfterLast = words.contains("exit");
        settings.SkipBad = words.contains("skip");
        settings.AutoDown = !words.contains("noautodown");
        settings.AutoPlay = !words.contains("noautoplay");
        settings.AutoStart = words.contains("autostart");

        w.ScrollBar1 = &scrollBar;
        w.Label3 = &label;
        w.Panel3 = &panel3;
        w.StatusBar3 = &statusBar;
        w.ComboBox1 = &deviceTypes;
        w.HistoryList = &history;
        w.Timer1 = &timers[0];
        w.Timer2 = &timers[1];
        w.Timer3 = &timers[2];
        w.Timer4 = &timers[3];
        w.Timer5 = &timers[4];
        w.Timer6 = &timers[5];
        w.RxSpeedButton12 = &buttons[0];
        w.RxSpeedButton13 = &buttons[1];
        w.RxSpeedButton14 = &buttons[2];
        w.RxSpeedButton15 = &buttons[3];
        w.AutoRepeat = &buttons[4];
        w.Continuous1 = &actions[0];
        w.Repeatoneitem1 = &actions[1];
        w.Introduction1 = &actions[2];
        w.Shuffle1 = &actions[3];
        w.Reverseorder1 = &actions[4];
        w.Timeelapsed1 = &actions[5];
        w.Timeestimated1 = &actions[6];
        for (QToolButton &button : buttons)
            button.setCheckable(true);
        for (QAction &action : actions)
            action.setCheckable(true);

        device.trace = &trace;
        views.trace = &trace;
        player = std::make_unique<PlayerController>(settings, device, list, w);
        player->setMediaViews(&views);
        list.echoChanged = [this] { player->SelectionAutoPlay(); };
        QObject::connect(player.get(), &PlayerController::closeRequested, [this] {
            ++closeRequests;
            trace.append("close");
        });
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

    FakeMedium &medium(const QString &name) { return device.media[name]; }
    QTimer &timer(int n) { return timers[n - 1]; }
    QString label3() const { return label.text(); }
    QString status() const { return statusBar.currentMessage(); }
};

} // namespace sonavex::test
