#pragma once

#include "player/picture/decode/StillPicture.h"

#include <QWidget>

namespace sonavex {

// The still picture of the view panel. It paints nothing where it has no
// picture, so the panel below shows through.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget *parent = nullptr);

    // Display options; each repaints only when it changes.
    void setStretch(bool on);
    void setCenter(bool on);
    void setIncrementalDisplay(bool on) { m_incremental = on; }
    bool stretch() const { return m_stretch; }
    bool center() const { return m_center; }
    bool incrementalDisplay() const { return m_incremental; }

    const StillPicture &picture() const { return m_picture; }
    void setPicture(StillPicture picture);

    // Paints a picture that is still being decoded, at once. The image is
    // only read during the call.
    void paintPartial(const QImage &image);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect placement(QSize size) const;

    StillPicture m_picture;
    const QImage *m_partial = nullptr;
    bool m_stretch = false;
    bool m_center = true;
    bool m_incremental = true;
};

} // namespace sonavex
