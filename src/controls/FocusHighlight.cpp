#include "controls/FocusHighlight.h"

#include <QFocusEvent>
#include <QPainter>
#include <QWidget>

namespace sonavex {

// The frame around the focused list: drawn over the list's edge in the
// highlight colour, letting the mouse through.
class FocusRing : public QWidget {
public:
    FocusRing() { setAttribute(Qt::WA_TransparentForMouseEvents); }

    void surround(QWidget *list)
    {
        setParent(list);
        setGeometry(list->rect());
        raise();
        show();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QColor colour = palette().color(QPalette::Active, QPalette::Highlight);
        painter.setPen(QPen(colour, Width));
        painter.drawRect(QRectF(rect()).adjusted(Width / 2.0, Width / 2.0, -Width / 2.0, -Width / 2.0));
    }

private:
    static constexpr int Width = 2;
};

FocusHighlight::FocusHighlight(QObject *parent) : QObject(parent), m_ring(new FocusRing) {}

FocusHighlight::~FocusHighlight()
{
    delete m_ring;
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

QWidget *FocusHighlight::framed() const
{
    return m_ring && m_ring->isVisible() ? m_ring->parentWidget() : nullptr;
}

void FocusHighlight::watch(QWidget *list)
{
    m_palettes.insert(list, list->palette());
    list->installEventFilter(this);
    connect(list, &QObject::destroyed, this, [this, list] { m_palettes.remove(list); });
    showFocused(list, list->hasFocus());
}

bool FocusHighlight::eventFilter(QObject *watched, QEvent *event)
{
    auto *list = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        showFocused(list, true);
        break;
    case QEvent::FocusOut: {
        // A menu over the list or another window leaves it the list to come back to.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            showFocused(list, false);
        break;
    }
    case QEvent::Resize:
        if (m_ring && m_ring->parentWidget() == list)
            m_ring->setGeometry(list->rect());
        break;
    default:
        break;
    }
    return false;
}

void FocusHighlight::showFocused(QWidget *list, bool focused)
{
    // The ring goes with the window; its lists may still lose the focus.
    if (!m_ring)
        return;
    const QPalette own = m_palettes.value(list);
    list->setPalette(focused ? own : unfocused(own));
    if (focused) {
        m_ring->setPalette(own);
        m_ring->surround(list);
    } else if (m_ring->parentWidget() == list) {
        m_ring->hide();
    }
}

} // namespace sonavex
