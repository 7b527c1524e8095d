#pragma once

#include <QTimer>
#include <QWidget>

namespace sonavex {

// A magnifying glass sweeping over a row of folders while a search runs.
// tick() advances one frame; the timer calls it, tests may call it directly.
class SearchAnimation : public QWidget {
    Q_OBJECT
public:
    explicit SearchAnimation(QWidget *parent = nullptr);

    void start();
    void stop();
    bool running() const { return m_timer.isActive(); }
    int frame() const { return m_frame; }
    void tick();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTimer m_timer;
    int m_frame = 0;
};

} // namespace sonavex
