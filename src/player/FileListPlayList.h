#pragma once

#include "player/PlayList.h"

class QLineEdit;

namespace sonavex {

class FileListBox;

// The left file list and its echo edit as the list play runs through.
// Connect the echo's textChanged to PlayerController::SelectionAutoPlay.
class FileListPlayList : public PlayList {
public:
    FileListPlayList(FileListBox &list, QLineEdit &echo);

    int count() const override;
    int selectedIndex() const override;
    void select(int index) override;
    QString itemText(int index) const override;
    QString itemPath(int index) const override;
    quint64 readSerial() const override;
    QString selectedPath() const override;
    QString echoText() const override;
    void setEchoText(const QString &text) override;

private:
    FileListBox &m_list;
    QLineEdit &m_echo;
};

} // namespace sonavex
