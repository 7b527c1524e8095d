/*
 * Keeps an editable combo box of favourite folders in step with the browser panes. Its items are
 * the favourites: Add puts the box's text at the top through AddToRecentList, and Configure edits
 * a copy in a TConfFavorites dialog and writes it back on OK. A pick opens the folder in the left
 * pane only after the drop-down has shown and then closed: the event filter sets a marker when the
 * popup window shows, and FavoritesBoxChange acts only while that marker is set and the list is
 * hidden. Enter in the box runs the browse Go command, and Esc clears the marker so that no folder
 * opens.
 */
#include "search/FavoritesController.h"

#include "browse/BrowseController.h"
#include "browse/DirectoryListBox.h"
#include "browse/DriveSet.h"
#include "core/CommandTable.h"
#include "platform/fs/FolderReader.h"
#include "search/ConfFavoritesDialog.h"
#include "search/RecentList.h"
#include "search/SearchLog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace sonavex {

FavoritesController::FavoritesController(const FavoritesWidgets &widgets, QObject *parent)
    : QObject(parent), m_w(widgets)
{
    QComboBox *box = m_w.favoritesBox;
    // The drop-down's window shows and hides with the list.
    m_popup = box->view()->window();
    // The popup window's Show event is the only thing that sets the drop-down marker, through
    // eventFilter.
    m_popup->installEventFilter(this);
    // Key presses may reach either the box or its line edit, so both are filtered for Enter and
    // Esc.
    box->installEventFilter(this);
    if (box->lineEdit())
        box->lineEdit()->installEventFilter(this);
    // Both signals lead to the same check, which returns at once while the list is open, so only
    // the final choice opens a folder.
    connect(box, &QComboBox::editTextChanged, this, &FavoritesController::FavoritesBoxChange);
    connect(box, &QComboBox::currentIndexChanged, this, &FavoritesController::FavoritesBoxChange);
    // A pick may change the text while the list is still closing; look again
    // once it is closed.
    connect(box, &QComboBox::activated, this, &FavoritesController::FavoritesBoxChange, Qt::QueuedConnection);
}

void FavoritesController::bind(CommandTable &commands)
{
    commands.bind(QStringLiteral("AddBtnClick"), [this] { AddBtnClick(); });
    commands.bind(QStringLiteral("Configurefavorites1Click"), [this] { Configurefavorites1Click(); });
}

QStringList FavoritesController::entries() const
{
    QStringList items;
    for (int i = 0; i < m_w.favoritesBox->count(); ++i)
        items.append(m_w.favoritesBox->itemText(i));
    return items;
}

void FavoritesController::setEntries(const QStringList &entries)
{
    QComboBox *box = m_w.favoritesBox;
    const QString text = box->currentText();
    // Signals are blocked so that refilling the items does not run FavoritesBoxChange. Index -1,
    // followed by the old edit text, keeps the typed text shown instead of the first item.
    const QSignalBlocker blocker(box);
    box->clear();
    box->addItems(entries);
    box->setCurrentIndex(-1);
    box->setEditText(text);
}

void FavoritesController::AddBtnClick()
{
    QStringList items = entries();
    // The reordered list replaces the items, and setEntries puts the same text back in the edit.
    AddToRecentList(items, m_w.favoritesBox->currentText());
    setEntries(items);
}

void FavoritesController::FavoritesBoxDropDown()
{
    m_dropDown = true;
}

bool FavoritesController::popupOpen() const
{
    return m_w.favoritesBox->view()->isVisible();
}

void FavoritesController::FavoritesBoxChange()
{
    // Typing alone never opens a folder. A change while the list is still visible is ignored; the
    // check runs again once the list has closed.
    if (!m_dropDown || popupOpen())
        return;
    // The marker is cleared before the folder is checked or opened, so one pick opens at most one
    // folder, even when the name is not a folder or opening fails.
    m_dropDown = false;
    const QString folder = m_w.favoritesBox->currentText();
    if (!platform::isFolder(folder))
        return;
    try {
        m_w.left.folders->setDirectory(folder);
        // On Linux a folder may lie on another mount: the tab follows it.
        m_w.left.drives->SelectDrive(m_w.left.folders->drive());
    } catch (const std::exception &error) {
        // A folder that cannot be opened is only logged, and the box keeps its text.
        qCDebug(lcSearch) << "favourite not opened:" << error.what();
    }
}

bool FavoritesController::FavoritesBoxKeyPress(QChar key)
{
    if (key == QChar(13)) {
        // The list is closed before Go runs, and returning true consumes the key.
        m_w.favoritesBox->hidePopup();
        m_w.Browse->GoBtnClick();
        return true;
    }
    if (key == QChar(27))
        m_dropDown = false;
    return false;
}

void FavoritesController::setDialog(TConfFavorites *dialog)
{
    m_dialog = dialog;
}

TConfFavorites *FavoritesController::dialog()
{
    // The dialog is made on first use with the main window as its parent. m_dialog is a QPointer,
    // so a dialog deleted elsewhere reads as null here and is made again.
    if (!m_dialog)
        m_dialog = new TConfFavorites(m_w.Window);
    return m_dialog;
}

void FavoritesController::Configurefavorites1Click()
{
    const QStringList current = entries();
    // With no favourites, the dialog does not open.
    if (current.isEmpty())
        return;
    TConfFavorites *form = dialog();
    form->setEntries(current);
    // Only OK writes the edited list back; any other result leaves the box as it was.
    if (form->exec() == QDialog::Accepted)
        setEntries(form->entries());
}

bool FavoritesController::eventFilter(QObject *watched, QEvent *event)
{
    // Compares against pointers only: the watched widgets may be half
    // destroyed when the window closes.
    if (event->type() == QEvent::Show && watched == m_popup) {
        FavoritesBoxDropDown();
    } else if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Key presses on any other watched object, such as the popup, pass through untouched.
        if (watched != m_w.favoritesBox && watched != m_w.favoritesBox->lineEdit())
            return QObject::eventFilter(watched, event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            return FavoritesBoxKeyPress(QChar(13));
        if (key->key() == Qt::Key_Escape)
            return FavoritesBoxKeyPress(QChar(27));
    }
    return QObject::eventFilter(watched, event);
}

} // namespace sonavex
