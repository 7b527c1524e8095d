#pragma once

#include <QWidget>

class QFrame;

namespace sonavex {

// The separate video window: always on top, black, its one panel Panel1
// filling it. It places itself at the saved position; the video is drawn
// into Panel1 at natural size in the top-left corner.
class TAviWin : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize DesignSize{224, 209};

    explicit TAviWin(int left, int top, QWidget *parent = nullptr);

    QFrame *Panel1 = nullptr;

Q_SIGNALS:
    // FormResize: the user resized the window.
    void resized();

protected:
    void resizeEvent(QResizeEvent *event) override;
};

} // namespace sonavex
