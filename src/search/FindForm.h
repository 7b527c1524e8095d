#pragma once

#include "search/FindFile.h"

#include <QDialog>

class QListView;
class QPushButton;

namespace sonavex {

class FoundListModel;
class SearchAnimation;
class TCheckBox95;
class TComboBox98;
class TExLabel;
class TNumEdit;

// Searches folders for files by mask. Results of exec(): Rejected after
// Close, Accepted after "Go to", FindPanelResult after "Panel"; the last two
// leave the chosen file in FoundFileName.
class TFindForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int FindPanelResult = 2;

    explicit TFindForm(QWidget *parent = nullptr);

    // The histories of masks and start folders, newest first.
    QStringList maskHistory() const;
    QStringList pathHistory() const;
    void setHistories(const QStringList &masks, const QStringList &paths);

    // What the next opening puts into the mask and start-folder fields.
    void setStartValues(const QString &mask, const QString &folder);

    QString FoundFileName;
    const QStringList &foundEntries() const;
    bool Searching() const { return m_searching; }
    bool StopRequested() const { return m_stopRequested; }

    void FormActivate();
    void Button1Click(); // Find / Stop
    void Button2Click(); // Go to
    void Button3Click(); // Close
    void Button4Click(); // Panel
    void Button5Click(); // Clear
    void ListBox1Enter();
    void ListBox1Exit();
    void Edit1Enter();
    void FindFile1Process(const QStringList &folderFound, bool &Canceled);
    void FindFile1AfterExecute();

    TComboBox98 *Edit1 = nullptr;
    TComboBox98 *Edit2 = nullptr;
    QListView *ListBox1 = nullptr;
    TExLabel *ExLabel3 = nullptr;
    TCheckBox95 *CheckBox1 = nullptr;
    TCheckBox95 *UseLimit = nullptr;
    TNumEdit *NumEdit1 = nullptr;
    TCheckBox95 *UpdateProcess = nullptr;
    SearchAnimation *Animate1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button4 = nullptr;
    QPushButton *Button5 = nullptr;
    QPushButton *Button3 = nullptr;
    TFindFile *FindFile1 = nullptr;

public Q_SLOTS:
    void reject() override;
    // Ends a running walk before the dialog closes, whatever closes it.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setup();
    void enableResultButtons();

    FoundListModel *m_found = nullptr;
    QString m_startMask;
    QString m_startFolder;
    bool m_searching = false;
    bool m_stopRequested = false;
    int m_foundLimit = 0;
};

} // namespace sonavex
