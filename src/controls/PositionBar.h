#pragma once

#include <QRect>
#include <QScrollBar>

namespace sonavex {

// A horizontal scroll bar whose value moves with the play position, every
// second while an item plays. Qt repaints a whole scroll bar for each new
// value; this one repaints only where its thumb was and now is, and nothing
// at all for a value that leaves the thumb where it was (a long item moves
// it a pixel in several seconds).
class PositionBar : public QScrollBar {
    Q_OBJECT

public:
    explicit PositionBar(QWidget *parent = nullptr);

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent *event) override;
    QRect thumbRect() const;

private:
    QRect m_paintedThumb; // where the last paint put the thumb
};

} // namespace sonavex
