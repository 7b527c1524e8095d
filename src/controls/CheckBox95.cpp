/*
 * Draws a QCheckBox itself so that caption alignment, check-mark side, vertical placement, word
 * wrap and a push-button look can be set as properties. Each setter goes through assignLook, which
 * re-lays out and repaints only on a real change. paintEvent draws either a bevel with the caption
 * over it, or the indicator at indicatorRect with the caption in the remaining width. Both paths
 * place text with textFlags and then add a focus frame around the drawn text. sizeHint uses
 * push-button metrics only in push-button mode.
 */
#include "controls/CheckBox95.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace sonavex {

TCheckBox95::TCheckBox95(QWidget *parent) : QCheckBox(parent) {}

// A changed look applies at once; an equal value leaves the control alone.
template <typename T> void TCheckBox95::assignLook(T &field, T value)
{
    if (field == value)
        return;
    field = value;
    // updateGeometry lets the layout ask again for the size hint, and update schedules a repaint.
    updateGeometry();
    update();
}

void TCheckBox95::setAlignment(TAlignment value) { assignLook(m_alignment, value); }

void TCheckBox95::setAlignmentBtn(TLeftRight value)
{
    if (value == taCenter)
        return;
    assignLook(m_alignmentBtn, value);
}

void TCheckBox95::setLikePushButton(bool value) { assignLook(m_likePushButton, value); }
void TCheckBox95::setVerticalAlignment(TVAlignment value) { assignLook(m_verticalAlignment, value); }
void TCheckBox95::setWordWrap(bool value) { assignLook(m_wordWrap, value); }

int TCheckBox95::textFlags() const
{
    // TextShowMnemonic draws an '&' in the caption as an underlined shortcut letter instead of
    // printing it.
    int flags = Qt::TextShowMnemonic | (m_wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
    switch (m_alignment) {
    case taLeftJustify: flags |= Qt::AlignLeft; break;
    case taRightJustify: flags |= Qt::AlignRight; break;
    case taCenter: flags |= Qt::AlignHCenter; break;
    }
    switch (m_verticalAlignment) {
    case vaTop: flags |= Qt::AlignTop; break;
    case vaBottom: flags |= Qt::AlignBottom; break;
    case vaCenter: flags |= Qt::AlignVCenter; break;
    }
    return flags;
}

// The check mark sits on its side, level with the caption's first (or, at
// the bottom, last) line.
QRect TCheckBox95::indicatorRect(const QStyleOptionButton &option) const
{
    const int w = style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this);
    const int h = style()->pixelMetric(QStyle::PM_IndicatorHeight, &option, this);
    const int line = fontMetrics().height();
    const int x = m_alignmentBtn == taRightJustify ? width() - w : 0;
    int y = 0;
    switch (m_verticalAlignment) {
    // Example: a line height of 16 and an indicator height of 13 give y = 1 at the top; at the
    // bottom of a box 40 high, y = 40 - 16 + 1 = 25.
    case vaTop: y = (line - h) / 2; break;
    case vaBottom: y = height() - line + (line - h) / 2; break;
    case vaCenter: y = (height() - h) / 2; break;
    }
    // y goes negative when the line or the box is shorter than the indicator; qMax clamps it to 0.
    return QRect(x, qMax(0, y), w, h);
}

void TCheckBox95::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    QRect textRect;
    QPalette::ColorRole textRole = QPalette::WindowText;
    if (m_likePushButton) {
        // Stays pressed while checked.
        option.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_NoChange);
        option.state |= checkState() == Qt::Unchecked ? QStyle::State_Raised
                                                      : QStyle::State_On | QStyle::State_Sunken;
        // isDown adds sunken while the mouse holds the button, even when the box is unchecked.
        if (isDown())
            option.state |= QStyle::State_Sunken;
        option.rect = rect();
        painter.drawControl(QStyle::CE_PushButtonBevel, option);
        textRect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        // Sunken text moves by the style's button shift, as a pressed push button's caption does.
        if (option.state & QStyle::State_Sunken)
            textRect.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                               style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
        textRole = QPalette::ButtonText;
    } else {
        QStyleOptionButton indicator = option;
        indicator.rect = indicatorRect(option);
        painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, indicator);
        const int spacing = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
        textRect = rect();
        // The caption takes the width beside the mark, leaving the style's label spacing between
        // them.
        if (m_alignmentBtn == taRightJustify)
            textRect.setRight(indicator.rect.left() - spacing - 1);
        else
            textRect.setLeft(indicator.rect.right() + spacing + 1);
    }
    const int flags = textFlags();
    painter.drawItemText(textRect, flags, palette(), isEnabled(), text(), textRole);
    if (hasFocus() && !text().isEmpty()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The frame hugs the laid-out text, widens by one pixel on each side, and is clipped to
        // the control.
        focus.rect = fontMetrics().boundingRect(textRect, flags, text()).adjusted(-1, 0, 1, 0) & rect();
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

// The whole control answers the mouse, wherever the check mark is.
bool TCheckBox95::hitButton(const QPoint &pos) const { return rect().contains(pos); }

QSize TCheckBox95::sizeHint() const
{
    // Plain mode keeps QCheckBox's size; push-button mode sizes the caption on one line with
    // push-button metrics, ignoring word wrap.
    if (!m_likePushButton)
        return QCheckBox::sizeHint();
    QStyleOptionButton option;
    initStyleOption(&option);
    const QSize textSize = fontMetrics().size(Qt::TextShowMnemonic, text());
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, textSize, this);
}

// The minimum equals the hint, so a layout never shrinks the control below its full caption.
QSize TCheckBox95::minimumSizeHint() const { return sizeHint(); }

} // namespace sonavex
