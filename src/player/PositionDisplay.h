#pragma once

#include "player/PlayerWidgets.h"
#include "player/SeekStep.h"

#include <QtGlobal>

class QObject;

namespace sonavex {

struct Settings;
struct PlayerState;
class PlayList;
namespace media {
class MediaDevice;
}

// The seek bar and the time label while an item plays, and seeking.
class PositionDisplay {
public:
    PositionDisplay(Settings &settings, media::MediaDevice &device, PlayList &list, const PlayerState &state,
                    const PlayerWidgets &widgets);

    // Refreshes bar and label from the device (not while the bar is hidden).
    void ShowPosition();
    // The same with a position just read from the device: each read asks
    // the whole pipeline.
    void ShowPosition(qint64 position);
    // `position` has already moved by the bar's own step; it leaves with the
    // position the bar is to take.
    void ScrollBar1Scroll(ScrollCode code, int &position);
    void Label3DblClick();
    void Timeelapsed1Click();
    void Timeestimated1Click();

    // Routes the bar's user actions (arrows, page clicks, thumb) to
    // ScrollBar1Scroll for as long as `owner` lives.
    void connectScrollBar(QObject *owner);

private:
    void onBarAction(int action);
    void onThumbReleased();

    Settings &m_settings;
    media::MediaDevice &m_device;
    PlayList &m_list;
    const PlayerState &m_state;
    const PlayerWidgets &m_w;
};

} // namespace sonavex
