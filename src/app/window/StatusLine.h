#pragma once

#include <QStatusBar>

class QLabel;

namespace sonavex {

// A status bar with one simple panel. The text sits in a label so that
// screen readers can read it (QStatusBar's own message is only painted).
class StatusLine : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusLine(QWidget *parent = nullptr);

    void setSimpleText(const QString &text);
    QString simpleText() const;

private:
    QLabel *m_text;
};

} // namespace sonavex
