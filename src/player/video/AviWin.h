#pragma once

#include <QWidget>

class QFrame;

namespace sonavex {

// The separate video window: always on top, black, its one panel Panel1
// filling it. It places itself at the saved position; the video is drawn
// into Panel1 at natural size in the top-left corner. A double click or F
// switches it to full screen on its screen and back, Esc leaves full screen.
class TAviWin : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize DesignSize{224, 209};

    explicit TAviWin(int left, int top, QWidget *parent = nullptr);

    QFrame *Panel1 = nullptr;

    // On screen: shown and not minimized.
    bool isShown() const { return m_shown; }
    void toggleFullScreen();

Q_SIGNALS:
    // FormResize: the user resized the window.
    void resized();
    // The window came on screen or left it (hidden or minimized).
    void shownChanged(bool shown);
    void fullScreenChanged(bool fullScreen);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setShown(bool shown);

    bool m_shown = false;
    bool m_fullScreen = false;
};

} // namespace sonavex
