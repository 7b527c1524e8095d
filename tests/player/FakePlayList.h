#pragma once

#include "player/PlayList.h"

#include <QStringList>
#include <functional>

namespace sonavex::test {

// The left file list as the player sees it: names in a folder, a selection
// and the echo whose change raises `echoChanged` (SelectionAutoPlay).
class FakePlayList : public PlayList {
public:
    QString folder;
    QStringList items;
    quint64 serial = 0; // bump when the list is read anew
    std::function<void()> echoChanged;

    int count() const override { return int(items.size()); }
    int selectedIndex() const override { return m_selected; }
    void select(int index) override { m_selected = index; }
    QString itemText(int index) const override { return items.value(index); }
    QString itemPath(int index) const override { return folder + '/' + items.value(index); }
    quint64 readSerial() const override { return serial; }
    QString selectedPath() const override
    {
        return m_selected < 0 || m_selected >= items.size() ? QString() : folder + '/' + items.at(m_selected);
    }
    QString echoText() const override { return m_echo; }
    void setEchoText(const QString &text) override
    {
        if (text == m_echo)
            return;
        m_echo = text;
        if (echoChanged)
            echoChanged();
    }

    // What a click on an item does.
    void userSelect(int index)
    {
        select(index);
        setEchoText(itemText(index));
    }

private:
    int m_selected = -1;
    QString m_echo;
};

} // namespace sonavex::test
