/*
 * Runs the Find dialog for the Findfiles1Click command and carries its answer to the panes. The
 * dialog comes from the maker set from outside and is made once, then seeded with the filter box's
 * mask and the left pane's folder and run modally. An Accepted result shows the chosen file
 * selected in the right pane. The dialog's panel result fills the left file list with every found
 * entry and selects the chosen one.
 */
#include "search/FindController.h"

#include "browse/DirectoryListBox.h"
#include "browse/DriveSet.h"
#include "browse/FileListBox.h"
#include "browse/FilterComboBox.h"
#include "controls/ComboBox98.h"
#include "core/CommandTable.h"
#include "platform/fs/FileName.h"
#include "search/FindForm.h"
#include "search/SearchLog.h"

#include <QLineEdit>

namespace sonavex {

FindController::FindController(const FindWidgets &widgets, QObject *parent) : QObject(parent), m_w(widgets) {}

void FindController::bind(CommandTable &commands)
{
    commands.bind(QStringLiteral("Findfiles1Click"), [this] { Findfiles1Click(); });
}

void FindController::setDialogMaker(std::function<TFindForm *()> make)
{
    m_makeDialog = std::move(make);
}

void FindController::setDialog(TFindForm *dialog)
{
    m_dialog = dialog;
}

TFindForm *FindController::dialog() const
{
    return m_dialog;
}

void FindController::Findfiles1Click()
{
    // m_dialog is a QPointer, so a dialog deleted elsewhere is made again by the maker. With
    // neither a dialog nor a maker, Find only logs.
    if (!m_dialog && m_makeDialog)
        m_dialog = m_makeDialog();
    TFindForm *form = m_dialog;
    if (!form) {
        qCDebug(lcSearch) << "no Find dialog";
        return;
    }
    if (QLineEdit *edit = form->Edit1->lineEdit())
        edit->selectAll();
    form->setStartValues(m_w.filterBox->mask(), m_w.left.folders->directory());
    const int result = form->exec();
    if (result == QDialog::Accepted)
        showInRightPane(form->FoundFileName);
    else if (result == TFindForm::FindPanelResult)
        showInLeftList(form->foundEntries(), form->FoundFileName);
}

void FindController::showInRightPane(const QString &path)
{
    // The folder is set first, because the drive tab is then chosen from the folder's own drive.
    m_w.right.folders->setDirectory(platform::folderOf(path));
    m_w.right.drives->SelectDrive(m_w.right.folders->drive());
    FileListBox *files = m_w.right.files;
    // Only the file name is looked up in the right list, ignoring case.
    files->setItemIndex(files->indexOf(platform::nameOf(path), Qt::CaseInsensitive));
    files->setFocus();
}

void FindController::showInLeftList(const QStringList &found, const QString &path)
{
    FileListBox *files = m_w.left.files;
    files->setItems(found);
    // Here the whole path is looked up, because the left list now holds the found entries as full
    // paths.
    files->setItemIndex(files->indexOf(path, Qt::CaseInsensitive));
    files->setFocus();
}

} // namespace sonavex
