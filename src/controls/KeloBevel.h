#pragma once

#include <QColor>
#include <QFrame>

namespace sonavex {

// A decorative bevel: a two-coloured line, frame, rounded frame or diagonal.
// Color1 and Color2 go top-left and bottom-right when lowered, the other
// way round when raised. Takes no input.
class TKeloBevel : public QFrame {
    Q_OBJECT
    Q_PROPERTY(TBevelStyle Style READ bevelStyle WRITE setBevelStyle)
    Q_PROPERTY(TBevelShape Shape READ shape WRITE setShape)
    Q_PROPERTY(QColor Color1 READ color1 WRITE setColor1)
    Q_PROPERTY(QColor Color2 READ color2 WRITE setColor2)
    Q_PROPERTY(int Bold READ bold WRITE setBold)
    Q_PROPERTY(int RoundX READ roundX WRITE setRoundX)
    Q_PROPERTY(int RoundY READ roundY WRITE setRoundY)

public:
    enum TBevelStyle { bsLowered, bsRaised };
    Q_ENUM(TBevelStyle)
    enum TBevelShape {
        bsBox,
        bsFrame,
        bsTopLine,
        bsBottomLine,
        bsLeftLine,
        bsRightLine,
        bsRounded,
        bsTopLeftEndRight,
        bsEndLeftTopRight
    };
    Q_ENUM(TBevelShape)

    static constexpr int MinRound = 1;
    static constexpr int MaxRound = 149;

    explicit TKeloBevel(QWidget *parent = nullptr);

    // Named apart from QWidget::style(), which it would hide.
    TBevelStyle bevelStyle() const { return m_style; }
    void setBevelStyle(TBevelStyle value) { assignAndRepaint(m_style, value); }
    TBevelShape shape() const { return m_shape; }
    void setShape(TBevelShape value) { assignAndRepaint(m_shape, value); }
    QColor color1() const { return m_color1; }
    void setColor1(const QColor &value) { assignAndRepaint(m_color1, value); }
    QColor color2() const { return m_color2; }
    void setColor2(const QColor &value) { assignAndRepaint(m_color2, value); }
    // Pen width in pixels.
    int bold() const { return m_bold; }
    void setBold(int value) { assignAndRepaint(m_bold, value); }
    // Corner ellipse of bsRounded; values outside MinRound..MaxRound are ignored.
    int roundX() const { return m_roundX; }
    void setRoundX(int value) { assignRound(m_roundX, value); }
    int roundY() const { return m_roundY; }
    void setRoundY(int value) { assignRound(m_roundY, value); }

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
    void assignRound(int &field, int value)
    {
        if (value >= MinRound && value <= MaxRound)
            assignAndRepaint(field, value);
    }

    TBevelStyle m_style = bsLowered;
    TBevelShape m_shape = bsBox;
    QColor m_color1;
    QColor m_color2;
    int m_bold = 1;
    int m_roundX = 20;
    int m_roundY = 20;
};

} // namespace sonavex
