#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>

class QMainWindow;
class QMenu;
class QWidget;

namespace sonavex {

class StatusLine;
struct MainWindowUi;
struct Settings;

// The hints of the main window: every control's and menu item's hint goes to
// the status line; a few controls also show it in the pop-up hint window.
class HintController : public QObject {
    Q_OBJECT
public:
    // `idleStatusText` is the form's line shown when no hint is active; it is
    // read each time, so the form may change it.
    HintController(const Settings &settings, const QString &idleStatusText, MainWindowUi &ui,
                   QObject *parent = nullptr);

    // Start-up: becomes the hint handler of `form` and its pop-up menus, and
    // sets the pop-up hint colour and timing for the application.
    void install(QMainWindow *form);
    // The application's style (the pop-up hint's timing among its touches)
    // and the pop-up hint colour. Set before the window's controls are made,
    // it spares restyling every one of them.
    static void installLook();

    // The hint under the mouse (or of the highlighted menu item) changed.
    void ShowHintInStatusBar(const QString &hint);
    // Before a pop-up hint shows: its text and where it shows.
    QString AdjustHintText(const QString &hint, QPoint &position) const;

    // Pop-up hint timing (milliseconds).
    static constexpr int HintPause = 300;
    static constexpr int HintHidePause = 2500;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool showPopupHint(QWidget *widget, const QPoint &globalPos);

    const Settings &m_settings;
    const QString &m_idleStatusText;
    MainWindowUi &m_ui;
    QList<QPointer<QWidget>> m_popupHintWidgets;
};

} // namespace sonavex
