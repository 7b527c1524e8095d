#pragma once

#include <QDialog>

class QLineEdit;

namespace sonavex {

// A fixed-size dialog centred on the screen: a label bound to the one-line
// edit `Edit1`, "OK" (default) and "Cancel". Made once and reused; the edit
// keeps its text between openings.
class OneLineDialog : public QDialog {
    Q_OBJECT
public:
    OneLineDialog(const QString &caption, const QString &label, QWidget *parent);

    QLineEdit *Edit1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace sonavex
