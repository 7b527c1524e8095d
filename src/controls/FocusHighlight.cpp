#include "controls/FocusHighlight.h"

#include <QFocusEvent>
#include <QFocusFrame>
#include <QWidget>

namespace sonavex {

FocusHighlight::FocusHighlight(QObject *parent) : QObject(parent) {}

FocusHighlight::~FocusHighlight()
{
    delete m_frame;
}

QPalette FocusHighlight::unfocused(const QPalette &palette)
{
    QPalette result = palette;
    QColor highlight = palette.color(QPalette::Inactive, QPalette::Highlight);
    QColor text = palette.color(QPalette::Inactive, QPalette::HighlightedText);
    // Styles whose inactive highlight is the active one get the window's
    // button face, as desktops draw an unfocused selection.
    if (highlight == palette.color(QPalette::Active, QPalette::Highlight)) {
        highlight = palette.color(QPalette::Active, QPalette::Mid);
        text = palette.color(QPalette::Active, QPalette::Text);
    }
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        result.setColor(group, QPalette::Highlight, highlight);
        result.setColor(group, QPalette::HighlightedText, text);
    }
    return result;
}

void FocusHighlight::watch(QWidget *list)
{
    if (!m_frame) {
        m_frame = new QFocusFrame(list);
        // The frame is drawn in the window text colour; the highlight stands out more.
        QPalette ring = m_frame->palette();
        ring.setColor(QPalette::WindowText, ring.color(QPalette::Active, QPalette::Highlight));
        m_frame->setPalette(ring);
        m_frame->setWidget(nullptr);
    }
    m_palettes.insert(list, list->palette());
    list->installEventFilter(this);
    connect(list, &QObject::destroyed, this, [this, list] { m_palettes.remove(list); });
    showFocused(list, list->hasFocus());
}

bool FocusHighlight::eventFilter(QObject *watched, QEvent *event)
{
    auto *list = static_cast<QWidget *>(watched);
    if (event->type() == QEvent::FocusIn)
        showFocused(list, true);
    else if (event->type() == QEvent::FocusOut) {
        // A menu over the list or another window leaves it the list to come back to.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            showFocused(list, false);
    }
    return false;
}

void FocusHighlight::showFocused(QWidget *list, bool focused)
{
    // The frame goes with the window; its lists may still lose the focus.
    if (!m_frame)
        return;
    const QPalette own = m_palettes.value(list);
    list->setPalette(focused ? own : unfocused(own));
    if (focused)
        m_frame->setWidget(list);
    else if (m_frame->widget() == list)
        m_frame->setWidget(nullptr);
}

} // namespace sonavex
