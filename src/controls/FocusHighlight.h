#pragma once

#include <QHash>
#include <QObject>
#include <QPalette>
#include <QPointer>

class QWidget;

namespace sonavex {

class FocusRing;

// Shows which of several lists has the keyboard focus: a frame around the
// focused one, its selection in the active highlight, the others' in the
// inactive highlight. Qt alone paints every selection of an active window
// alike, so a keyboard user cannot tell where the arrow keys will act.
class FocusHighlight : public QObject {
    Q_OBJECT
public:
    explicit FocusHighlight(QObject *parent = nullptr);
    ~FocusHighlight() override;

    void watch(QWidget *list);
    // The list the frame surrounds; null when none.
    QWidget *framed() const;

    // The colours a list without the focus shows its selection in.
    static QPalette unfocused(const QPalette &palette);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showFocused(QWidget *list, bool focused);

    QPointer<FocusRing> m_ring;
    QHash<QWidget *, QPalette> m_palettes; // each list's own palette
};

} // namespace sonavex
