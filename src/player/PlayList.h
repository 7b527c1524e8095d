#pragma once

#include <QString>

namespace sonavex {

// The list play runs through: the left file list and its echo field (selectedFileField).
// The echo holds the selected item's name; a change of its text is what
// starts the delayed open (PlayerController::SelectionAutoPlay).
class PlayList {
public:
    virtual ~PlayList() = default;

    virtual int count() const = 0;
    virtual int selectedIndex() const = 0; // -1 when nothing is selected
    virtual void select(int index) = 0;
    virtual QString itemText(int index) const = 0;
    // The item's folder and text joined: what tells items of different
    // folders apart.
    virtual QString itemPath(int index) const = 0;
    // Changes each time the list's content is read anew (another folder or
    // mask, a reload), even when the same names come back.
    virtual quint64 readSerial() const = 0;
    // Folder and selected item joined; empty when nothing is selected.
    virtual QString selectedPath() const = 0;

    virtual QString echoText() const = 0;
    // Writes the echo; a changed text raises SelectionAutoPlay.
    virtual void setEchoText(const QString &text) = 0;
};

} // namespace sonavex
