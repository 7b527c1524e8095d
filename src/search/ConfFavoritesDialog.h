#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace sonavex {

class TKeloBevel;

// Edits the list of favourite folders: retype the selected entry and
// "Update" it, or delete it. OK hands the working copy back.
class TConfFavorites : public QDialog {
    Q_OBJECT
public:
    explicit TConfFavorites(QWidget *parent = nullptr);

    void setEntries(const QStringList &entries);
    QStringList entries() const;

    void FormActivate();
    void ListBox1Click();
    void Edit1Enter();
    void Edit1Exit();
    // Up and Down move the selection; true when the key was one of them.
    bool Edit1KeyDown(int key);
    void Edit1KeyUp(int key);
    void UpdateBtnClick();
    void DelBtnClick();

    QLineEdit *Edit1 = nullptr;
    QListWidget *ListBox1 = nullptr;
    QPushButton *UpdateBtn = nullptr;
    QPushButton *DelBtn = nullptr;
    QPushButton *OkBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    TKeloBevel *KeloBevel1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showSelected();
};

} // namespace sonavex
