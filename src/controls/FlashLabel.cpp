/*
 * Blinks the label's text by flipping m_shownPhase on each timer timeout and repainting, and
 * paints the text itself, relief first. setCanBlink starts or stops the timer, and blinkTick swaps
 * the phase and restarts the timer with the new phase's length, so changed lengths apply from the
 * next phase on.
 */
#include "controls/FlashLabel.h"

#include <QPainter>

namespace sonavex {

namespace {
// Shortest timer period; a zero phase length would spin the event loop.
constexpr int MinimumPhaseMs = 10;
} // namespace

TFlashLabel::TFlashLabel(QWidget *parent)
    : TExLabel(parent),
      m_hideColor(palette().color(QPalette::Active, QPalette::Button)),
      m_showColor(palette().color(QPalette::Active, QPalette::WindowText))
{
    connect(&m_blinkTimer, &QTimer::timeout, this, &TFlashLabel::blinkTick);
}

void TFlashLabel::startPhase()
{
    // Example: a showTime of 0 gives a 10 ms phase, not a zero-period timer.
    m_blinkTimer.start(qMax<int>(MinimumPhaseMs, m_shownPhase ? m_showTime : m_hideTime));
}

void TFlashLabel::setCanBlink(bool value)
{
    if (m_canBlink == value)
        return;
    m_canBlink = value;
    m_shownPhase = true;
    if (value)
        startPhase();
    else
        m_blinkTimer.stop();
    update();
}

void TFlashLabel::blinkTick()
{
    // Guards the public slot against a call while blinking is off.
    if (!m_canBlink) {
        m_blinkTimer.stop();
        return;
    }
    m_shownPhase = !m_shownPhase;
    startPhase();
    update();
}

void TFlashLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_transparent)
        painter.fillRect(rect(), palette().color(backgroundRole()));
    painter.setFont(font());

    int flags = Qt::TextExpandTabs | Qt::AlignTop | int(alignment() & Qt::AlignHorizontal_Mask);
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    if (m_showAccelChar)
        flags |= Qt::TextShowMnemonic;

    const QRect area = rect();
    const QString caption = text();
    auto drawIn = [&](const QRect &r, const QColor &color) {
        painter.setPen(color);
        painter.drawText(r, flags, caption);
    };
    const QRect downRight = area.adjusted(1, 1, 0, 0);
    const QRect upLeft = area.adjusted(-1, -1, 0, 0);
    // The relief is two copies of the text, one pixel down-right and one pixel up-left, drawn
    // before the main text so that it lies on top; lowered and raised swap the two colours.
    if (m_style3D == fsLowered) {
        drawIn(downRight, m_styleColor);
        drawIn(upLeft, m_style2Color);
    } else if (m_style3D == fsRaised) {
        drawIn(downRight, m_style2Color);
        drawIn(upLeft, m_styleColor);
    }

    QColor textColor = m_shownPhase ? m_showColor : m_hideColor;
    // Disabled overrides both phase colours.
    if (!isEnabled())
        textColor = palette().color(QPalette::Disabled, QPalette::WindowText);
    drawIn(area, textColor);
}

} // namespace sonavex
