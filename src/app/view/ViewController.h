#pragma once

#include <QObject>
#include <QPointer>

namespace sonavex {

class CommandTable;
class HelpWindow;
struct MainWindowUi;

// The View menu's toggles, the pane-switch keys, the console line's width
// and help. The visibility of each bar is the state; check marks follow it.
class ViewController : public QObject {
    Q_OBJECT
public:
    explicit ViewController(MainWindowUi &ui, QObject *parent = nullptr);

    // Binds every handler below by its name.
    void bind(CommandTable &commands);

    void View1Click();
    void PopupMenu4Popup();
    void Toolbar1Click();
    void Favourites1Click();
    void Pagetwo1Click();
    void mScrollbar1Click();
    void Details1Click();
    void leftpanel1Click();
    void rightpanel1Click();
    void Panel10Resize();
    void Context1Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MainWindowUi &m_ui;
    QPointer<HelpWindow> m_help;
};

} // namespace sonavex
