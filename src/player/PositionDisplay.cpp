/*
 * Keeps the seek bar and the time label in step with the media device, and turns the user's bar
 * actions into seeks. Qt slider signals arrive at onBarAction or onThumbReleased and are mapped to
 * a ScrollCode. ScrollBar1Scroll then lets applyScrollStep decide whether to seek, and refreshes
 * the display afterwards. ShowPosition reads the device, sets the bar (relative to the track start
 * for a CD track) and builds the label from a PositionReading through positionText. Settings,
 * device, list, state and widgets are held by reference, so all of them must outlive this object.
 */
#include "player/PositionDisplay.h"

#include "controls/FlashLabel.h"
#include "core/settings/Settings.h"
#include "platform/media/MediaDevice.h"
#include "player/PlayList.h"
#include "player/PlayerState.h"
#include "player/TimeText.h"

#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <limits>

namespace sonavex {

namespace {

// Scroll bars take int values. A negative value becomes 0 and anything above INT_MAX becomes
// INT_MAX, so a long item in millisecond units does not wrap.
int barUnits(qint64 units)
{
    return int(std::clamp<qint64>(units, 0, std::numeric_limits<int>::max()));
}

} // namespace

PositionDisplay::PositionDisplay(Settings &settings, media::MediaDevice &device, PlayList &list,
                                 const PlayerState &state, const PlayerWidgets &widgets)
    : m_settings(settings), m_device(device), m_list(list), m_state(state), m_w(widgets)
{
}

void PositionDisplay::ShowPosition()
{
    // The bar and the label are only refreshed when the panel is shown, which also saves the
    // device query.
    if (m_w.positionPanel && m_w.positionPanel->isHidden())
        return;
    ShowPosition(m_device.position());
}

void PositionDisplay::ShowPosition(qint64 position)
{
    if (m_w.positionPanel && m_w.positionPanel->isHidden())
        return;
    // On a CD the bar spans the track alone, so the disc position is shifted by the track start.
    // For example, position 250000 with TrackStart 180000 puts the bar at 70000. For a CD track
    // the bar maximum is left as it is.
    const qint64 barPosition = m_state.IsCDTrack ? position - m_state.TrackStart : position;
    QScrollBar *bar = m_w.positionBar;
    // Some streams (ADTS AAC, raw AC-3) tell their length only once they
    // play: the bar's range follows it, or seeking stays dead for the item.
    if (!m_state.IsCDTrack)
        bar->setMaximum(barUnits(m_device.length()));
    bar->setValue(barUnits(barPosition));

    // The label gets the raw disc position, because positionText subtracts trackStart itself for a
    // CD track.
    PositionReading r;
    r.position = position;
    r.length = m_device.length();
    r.divisor = m_state.TimeDivisor;
    r.estimated = m_settings.TimeEstimated;
    r.showMSec = m_settings.ShowMSec;
    r.cdTrack = m_state.IsCDTrack;
    r.trackNumber = m_state.CdTrack;
    r.trackStart = m_state.TrackStart;
    r.trackLength = m_state.TrackLength;
    r.trackLengthText = m_state.TrackLengthText;
    m_w.timeDisplay->setText(positionText(r));
}

void PositionDisplay::ScrollBar1Scroll(ScrollCode code, int &position)
{
    // Bar actions do nothing while the list's echoText is empty or nothing has started; a paused
    // item still counts as started.
    if (m_list.echoText().isEmpty() || m_state.playState != PlayState::Started)
        return;
    // The bar value is relative to the track, so adding TrackStart turns it back into a device
    // position.
    if (applyScrollStep(code, position, m_w.positionBar->maximum()))
        m_device.seek(position + m_state.TrackStart);
    else if (code == scPosition && m_settings.AutoResume)
        m_device.resume();
    // The display is refreshed even when no seek happened, so that the bar and the label show
    // where play actually stands.
    ShowPosition();
}

void PositionDisplay::Label3DblClick()
{
    // A double-click on the time label flips between elapsed and remaining time, and the menu
    // checks follow.
    m_settings.TimeEstimated = !m_settings.TimeEstimated;
    showTimeMode(m_w, m_settings.TimeEstimated);
}

void PositionDisplay::Timeelapsed1Click()
{
    m_settings.TimeEstimated = false;
    showTimeMode(m_w, false);
}

void PositionDisplay::Timeestimated1Click()
{
    m_settings.TimeEstimated = true;
    showTimeMode(m_w, true);
}

void PositionDisplay::connectScrollBar(QObject *owner)
{
    QScrollBar *bar = m_w.positionBar;
    // `this` is captured raw, so this object must stay alive for as long as `owner` and its
    // connections do.
    QObject::connect(bar, &QAbstractSlider::actionTriggered, owner, [this](int action) { onBarAction(action); });
    QObject::connect(bar, &QAbstractSlider::sliderReleased, owner, [this] { onThumbReleased(); });
}

// Qt has moved the slider position by its own step when actionTriggered
// arrives and takes the value from the slider position afterwards, so the
// position can be changed here.
void PositionDisplay::onBarAction(int action)
{
    ScrollCode code;
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: code = scLineUp; break;
    case QAbstractSlider::SliderSingleStepAdd: code = scLineDown; break;
    case QAbstractSlider::SliderPageStepSub: code = scPageUp; break;
    case QAbstractSlider::SliderPageStepAdd: code = scPageDown; break;
    case QAbstractSlider::SliderMove: code = scTrack; break;
    case QAbstractSlider::SliderToMinimum: code = scTop; break;
    case QAbstractSlider::SliderToMaximum: code = scBottom; break;
    // SliderNoAction and any other action return without touching the bar.
    default: return;
    }
    QScrollBar *bar = m_w.positionBar;
    // The slider position is read after Qt's own step, adjusted by ScrollBar1Scroll and written
    // back. For example, with a page step of 10, a page click at 500 lands at 510 and then at 520
    // after the program's own step.
    int position = bar->sliderPosition();
    ScrollBar1Scroll(code, position);
    bar->setSliderPosition(position);
}

void PositionDisplay::onThumbReleased()
{
    // The thumb's release maps to scPosition, which may resume playback but never seeks.
    int position = m_w.positionBar->sliderPosition();
    ScrollBar1Scroll(scPosition, position);
    m_w.positionBar->setSliderPosition(position);
}

} // namespace sonavex
