#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

#include <functional>

namespace sonavex {

// An editable combo box that completes the typed text from its own items:
// the first item that starts with the text (a to z compared without case)
// supplies the rest, which is put behind the typed part and selected, so the
// next typed character replaces it. Only the user's edits and choices
// complete; text set by the program stays as it is.
class TComboBox98 : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(bool Complete READ complete WRITE setComplete)
    Q_PROPERTY(quint16 MinLengthComplete READ minLengthComplete WRITE setMinLengthComplete)

public:
    // Lets the owner change (completeWith) or veto (doComplete) a completion.
    // `key` is the Qt key code of the last key pressed in the box.
    using OnCompleteHandler = std::function<void(TComboBox98 *sender, int key, QString &completeWith,
                                                 bool &doComplete)>;

    explicit TComboBox98(QWidget *parent = nullptr);

    bool complete() const { return m_complete; }
    void setComplete(bool value) { m_complete = value; }
    quint16 minLengthComplete() const { return m_minLengthComplete; }
    void setMinLengthComplete(quint16 value) { m_minLengthComplete = value; }
    void setOnComplete(OnCompleteHandler handler) { m_onComplete = std::move(handler); }
    // Names the box for screen readers, and the edit inside it, which they
    // meet on its own.
    void setReaderName(const QString &name);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void childEvent(QChildEvent *event) override;

private:
    void adoptLineEdit();
    void completeText();

    bool m_complete = true;
    quint16 m_minLengthComplete = 0;
    OnCompleteHandler m_onComplete;
    int m_lastKey = 0;
    bool m_inReturnKey = false;
    bool m_userEdit = false; // the text change under way comes from the user
    QPointer<QLineEdit> m_adoptedEdit;
};

} // namespace sonavex
