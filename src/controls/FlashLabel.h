#pragma once

#include "controls/ExLabel.h"

#include <QColor>
#include <QTimer>

namespace sonavex {

// A label that can blink (its text alternately in ShowColor for ShowTime ms
// and in HideColor for HideTime ms) and draw its text with a one-pixel relief.
// A mouse press focuses the focus control, as with TExLabel.
class TFlashLabel : public TExLabel {
    Q_OBJECT
    Q_PROPERTY(bool CanBlink READ canBlink WRITE setCanBlink)
    Q_PROPERTY(TStyle3D Style3D READ style3D WRITE setStyle3D)
    Q_PROPERTY(QColor HideColor READ hideColor WRITE setHideColor)
    Q_PROPERTY(QColor ShowColor READ showColor WRITE setShowColor)
    Q_PROPERTY(QColor StyleColor READ styleColor WRITE setStyleColor)
    Q_PROPERTY(QColor Style2Color READ style2Color WRITE setStyle2Color)
    Q_PROPERTY(quint16 ShowTime READ showTime WRITE setShowTime)
    Q_PROPERTY(quint16 HideTime READ hideTime WRITE setHideTime)
    Q_PROPERTY(bool ShowAccelChar READ showAccelChar WRITE setShowAccelChar)
    Q_PROPERTY(bool Transparent READ transparent WRITE setTransparent)

public:
    enum TStyle3D { fsNone, fsLowered, fsRaised };
    Q_ENUM(TStyle3D)

    explicit TFlashLabel(QWidget *parent = nullptr);

    bool canBlink() const { return m_canBlink; }
    // Switching on begins a shown phase; switching off shows the text at once.
    void setCanBlink(bool value);
    TStyle3D style3D() const { return m_style3D; }
    void setStyle3D(TStyle3D value) { assignAndRepaint(m_style3D, value); }
    QColor hideColor() const { return m_hideColor; }
    void setHideColor(const QColor &value) { assignAndRepaint(m_hideColor, value); }
    QColor showColor() const { return m_showColor; }
    void setShowColor(const QColor &value) { assignAndRepaint(m_showColor, value); }
    QColor styleColor() const { return m_styleColor; }
    void setStyleColor(const QColor &value) { assignAndRepaint(m_styleColor, value); }
    QColor style2Color() const { return m_style2Color; }
    void setStyle2Color(const QColor &value) { assignAndRepaint(m_style2Color, value); }
    // The phase lengths take effect with the next phase that begins.
    quint16 showTime() const { return m_showTime; }
    void setShowTime(quint16 value) { m_showTime = value; }
    quint16 hideTime() const { return m_hideTime; }
    void setHideTime(quint16 value) { m_hideTime = value; }
    // Whether '&' marks the accelerator character (true) or is drawn as it is.
    bool showAccelChar() const { return m_showAccelChar; }
    void setShowAccelChar(bool value) { assignAndRepaint(m_showAccelChar, value); }
    // When false, the label first fills itself with its background colour.
    bool transparent() const { return m_transparent; }
    void setTransparent(bool value) { assignAndRepaint(m_transparent, value); }

    bool isShownPhase() const { return m_shownPhase; }
    const QTimer &blinkTimer() const { return m_blinkTimer; }

public Q_SLOTS:
    // Ends the current phase; the blink timer calls it.
    void blinkTick();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    template <typename T> void assignAndRepaint(T &field, const T &value)
    {
        if (field == value)
            return;
        field = value;
        update();
    }
    void startPhase();

    bool m_canBlink = false;
    TStyle3D m_style3D = fsNone;
    QColor m_hideColor;
    QColor m_showColor;
    QColor m_styleColor{255, 255, 255};
    QColor m_style2Color{128, 128, 128};
    quint16 m_showTime = 500;
    quint16 m_hideTime = 500;
    bool m_showAccelChar = true;
    bool m_transparent = false;
    bool m_shownPhase = true;
    QTimer m_blinkTimer;
};

} // namespace sonavex
