#pragma once

#include "browse/Pane.h"

#include <QObject>
#include <QPointer>

class QComboBox;
class QWidget;

namespace sonavex {

class BrowseController;
class CommandTable;
class TConfFavorites;

// The favourites box and what it works on.
struct FavoritesWidgets {
    QComboBox *favoritesBox = nullptr; // editable; its items are the favourites
    Pane left; // a picked favourite opens here
    BrowseController *Browse = nullptr; // runs the Go command
    QWidget *Window = nullptr;          // parent of a dialog made on first use
};

// Favourite folders: adding the shown folder, opening a picked one in the
// left pane, Enter and Esc in the box, and the "Configure favorites" dialog.
class FavoritesController : public QObject {
    Q_OBJECT
public:
    explicit FavoritesController(const FavoritesWidgets &widgets, QObject *parent = nullptr);

    void bind(CommandTable &commands);
    void setDialog(TConfFavorites *dialog);

    QStringList entries() const;
    void setEntries(const QStringList &entries);

    void AddBtnClick();
    void FavoritesBoxDropDown();
    void FavoritesBoxChange();
    // Enter (13) and Esc (27); true when the key was used up.
    bool FavoritesBoxKeyPress(QChar key);
    void Configurefavorites1Click();

    // Set while the drop-down list is open and until the next change.
    bool dropDownMarker() const { return m_dropDown; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TConfFavorites *dialog();
    bool popupOpen() const;

    FavoritesWidgets m_w;
    QPointer<TConfFavorites> m_dialog;
    QObject *m_popup = nullptr;
    bool m_dropDown = false;
};

} // namespace sonavex
