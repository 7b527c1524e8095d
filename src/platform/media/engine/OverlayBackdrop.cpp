/*
 * Defines a full-size child of a display window that paints black everywhere except over an
 * unpainted native child window, which a video sink draws into. An event filter keeps the backdrop
 * at its parent's size. The picture window stays hidden until place is first called, and its paint
 * requests are passed on as the exposed signal.
 */
#include "platform/media/engine/OverlayBackdrop.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace sonavex::media {

namespace {

// A native window Qt never paints: its contents come from the video sink.
class PictureWindow : public QWidget {
public:
    explicit PictureWindow(OverlayBackdrop *backdrop) : QWidget(backdrop), m_backdrop(backdrop)
    {
        // A native window of its own gives the sink a window id to draw into. A null paint engine
        // with WA_PaintOnScreen keeps Qt from painting over the pictures.
        setAttribute(Qt::WA_NativeWindow);
        setAttribute(Qt::WA_PaintOnScreen);
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QPaintEngine *paintEngine() const override { return nullptr; }

protected:
    // Only the sink can redraw this window, so each paint request is passed on to it.
    void paintEvent(QPaintEvent *) override { Q_EMIT m_backdrop->exposed(); }

private:
    OverlayBackdrop *m_backdrop;
};

} // namespace

OverlayBackdrop::OverlayBackdrop(QWidget *window) : QWidget(window), m_picture(new PictureWindow(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(window->rect());
    window->installEventFilter(this);
    m_picture->hide();
}

OverlayBackdrop::~OverlayBackdrop()
{
    // The signal is emitted before QWidget's destructor deletes the children, so receivers can
    // still compare ids with madePictureWindow.
    Q_EMIT closing(this);
}

void OverlayBackdrop::place(const QRect &picture)
{
    m_picture->setGeometry(picture);
    m_picture->show();
}

WId OverlayBackdrop::pictureWindow()
{
    // winId creates the native window if it does not exist yet.
    return m_picture->winId();
}

WId OverlayBackdrop::madePictureWindow() const
{
    // internalWinId never creates a window, so it can be called while the backdrop is closing.
    return m_picture->internalWinId();
}

bool OverlayBackdrop::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void OverlayBackdrop::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Only the requested region outside the picture is filled, so the black never covers the
    // sink's pictures.
    for (const QRect &around : event->region().subtracted(m_picture->geometry()))
        painter.fillRect(around, Qt::black);
}

} // namespace sonavex::media
