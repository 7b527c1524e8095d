#include "controls/PositionBar.h"

#include <QStyleOptionSlider>

namespace sonavex {

namespace {

// Styles draw a thumb's outline or shadow a pixel or two beyond its rect.
constexpr int ThumbMargin = 2;

} // namespace

PositionBar::PositionBar(QWidget *parent) : QScrollBar(Qt::Horizontal, parent) {}

QRect PositionBar::thumbRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
}

void PositionBar::sliderChange(SliderChange change)
{
    if (change != SliderValueChange || !m_paintedThumb.isValid()) {
        QScrollBar::sliderChange(change);
        return;
    }
    // The groove and the arrows do not depend on the value: what changes is
    // the old place of the thumb and the new one.
    const QRect thumb = thumbRect();
    if (thumb != m_paintedThumb)
        update(thumb.united(m_paintedThumb).adjusted(-ThumbMargin, -ThumbMargin, ThumbMargin, ThumbMargin));
}

void PositionBar::paintEvent(QPaintEvent *event)
{
    QScrollBar::paintEvent(event);
    m_paintedThumb = thumbRect();
}

} // namespace sonavex
