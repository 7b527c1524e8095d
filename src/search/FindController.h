#pragma once

#include "browse/Pane.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace sonavex {

class CommandTable;
class FilterComboBox;
class TFindForm;

// What the Find command reads from and shows its result in.
struct FindWidgets {
    FilterComboBox *filterBox = nullptr;
    Pane left;  // its folder starts the search; its list takes all found files
    Pane right; // shows one found file
};

// Opens the Find dialog and takes its answer to the panes: a found file shown
// in the right pane, or every found file put into the left list.
class FindController : public QObject {
    Q_OBJECT
public:
    explicit FindController(const FindWidgets &widgets, QObject *parent = nullptr);

    void bind(CommandTable &commands);

    // The dialog is made on the first Find by `make`, which gives it the
    // mask and folder histories; it is kept and reused from then on.
    void setDialogMaker(std::function<TFindForm *()> make);
    void setDialog(TFindForm *dialog);
    // The dialog once made; null before the first Find.
    TFindForm *dialog() const;

    void Findfiles1Click();
    // The answers of the dialog, for the file it chose.
    void showInRightPane(const QString &path);
    void showInLeftList(const QStringList &found, const QString &path);

private:
    FindWidgets m_w;
    QPointer<TFindForm> m_dialog;
    std::function<TFindForm *()> m_makeDialog;
};

} // namespace sonavex
