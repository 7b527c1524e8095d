/*
 * Adapts a FileListBox and a QLineEdit to the PlayList interface by forwarding each call to one of
 * them. It holds references, so both widgets must outlive it. Writing the echo through setEchoText
 * emits the edit's textChanged whenever the text really changes.
 */
#include "player/FileListPlayList.h"

#include "browse/FileListBox.h"

#include <QLineEdit>

namespace sonavex {

FileListPlayList::FileListPlayList(FileListBox &list, QLineEdit &echo) : m_list(list), m_echo(echo) {}

int FileListPlayList::count() const
{
    return m_list.count();
}

int FileListPlayList::selectedIndex() const
{
    return m_list.itemIndex();
}

void FileListPlayList::select(int index)
{
    m_list.setItemIndex(index);
}

QString FileListPlayList::itemText(int index) const
{
    return m_list.itemText(index);
}

QString FileListPlayList::itemPath(int index) const
{
    return m_list.filePath(index);
}

quint64 FileListPlayList::readSerial() const
{
    return m_list.readSerial();
}

QString FileListPlayList::selectedPath() const
{
    // The list's fileName is the joined folder and item path that PlayList asks for.
    return m_list.fileName();
}

QString FileListPlayList::echoText() const
{
    return m_echo.text();
}

void FileListPlayList::setEchoText(const QString &text)
{
    m_echo.setText(text);
}

} // namespace sonavex
