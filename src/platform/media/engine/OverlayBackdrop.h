#pragma once

#include <QWidget>

namespace sonavex::media {

// Covers a display window in black and holds the native window a video sink
// draws into, at the picture's place; X clips it to the display window.
// Neither paints the picture: the sink does, on the X server.
class OverlayBackdrop : public QWidget {
    Q_OBJECT
public:
    explicit OverlayBackdrop(QWidget *window);
    ~OverlayBackdrop() override;

    void place(const QRect &picture);
    // The native window for the sink; made on first call.
    WId pictureWindow();
    // The native window if it has been made, else 0.
    WId madePictureWindow() const;

Q_SIGNALS:
    // The picture window was uncovered or resized: the sink must draw again.
    void exposed();
    // Emitted while the native windows still exist, so that a sink drawing
    // into them can be moved elsewhere first.
    void closing(OverlayBackdrop *self);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_picture;
};

} // namespace sonavex::media
