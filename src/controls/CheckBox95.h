/*
 * Declares the drawn check box and exposes its five look settings as Qt properties, so they can be
 * read and written by name through the meta-object system. Q_ENUM registers the two enums so that
 * their values convert to and from their names.
 */
#pragma once

#include <QCheckBox>

namespace sonavex {

// A check box whose caption alignment (both directions), check-mark side,
// push-button look and word wrap are properties.
class TCheckBox95 : public QCheckBox {
    Q_OBJECT
    Q_PROPERTY(TAlignment Alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(TAlignment AlignmentBtn READ alignmentBtn WRITE setAlignmentBtn)
    Q_PROPERTY(bool LikePushButton READ likePushButton WRITE setLikePushButton)
    Q_PROPERTY(TVAlignment VerticalAlignment READ verticalAlignment WRITE setVerticalAlignment)
    Q_PROPERTY(bool WordWrap READ wordWrap WRITE setWordWrap)

public:
    enum TAlignment { taLeftJustify, taRightJustify, taCenter };
    Q_ENUM(TAlignment)
    // Side of the check mark: only taLeftJustify and taRightJustify.
    using TLeftRight = TAlignment;
    // vaCenter centres the mark on the whole control's height rather than on one caption line.
    enum TVAlignment { vaTop, vaBottom, vaCenter };
    Q_ENUM(TVAlignment)

    explicit TCheckBox95(QWidget *parent = nullptr);

    TAlignment alignment() const { return m_alignment; }
    void setAlignment(TAlignment value);
    // taCenter is not a side and is ignored.
    TLeftRight alignmentBtn() const { return m_alignmentBtn; }
    void setAlignmentBtn(TLeftRight value);
    bool likePushButton() const { return m_likePushButton; }
    // Switching this changes the size hints as well as the drawing.
    void setLikePushButton(bool value);
    TVAlignment verticalAlignment() const { return m_verticalAlignment; }
    void setVerticalAlignment(TVAlignment value);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool value);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    template <typename T> void assignLook(T &field, T value);
    int textFlags() const;
    QRect indicatorRect(const QStyleOptionButton &option) const;

    // The defaults are caption left and top, mark on the left, the plain check-box look, and a
    // single line.
    TAlignment m_alignment = taLeftJustify;
    // This holds only taLeftJustify or taRightJustify, since it starts at taLeftJustify and
    // setAlignmentBtn refuses taCenter.
    TLeftRight m_alignmentBtn = taLeftJustify;
    bool m_likePushButton = false;
    TVAlignment m_verticalAlignment = vaTop;
    bool m_wordWrap = false;
};

} // namespace sonavex
