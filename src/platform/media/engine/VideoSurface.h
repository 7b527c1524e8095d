#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

namespace sonavex::media {

// Covers the player's display window and paints the newest video frame at
// its natural size with its top-left corner at `origin`, or scaled to the
// size given, black around it. Mouse events pass through to the window below.
class VideoSurface : public QWidget {
    Q_OBJECT
public:
    explicit VideoSurface(QWidget *window);

    // An empty size: the frame's own.
    void setPlace(const QPoint &origin, const QSize &size);
    void setFrame(const QImage &frame);
    const QImage &frame() const { return m_frame; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_frame;
    QPoint m_origin;
    QSize m_size;
};

} // namespace sonavex::media
