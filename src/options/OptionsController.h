#pragma once

#include <QObject>

#include <functional>

class QTabWidget;
class QWidget;

namespace sonavex {

struct Settings;
class CommandTable;
class DirectoryListBox;
class TOptForm;

// What the Options dialog's settings are applied to once it closes with OK.
// Every target changes only what differs from its current state.
struct OptionsBundle {
    Settings &settings;
    TOptForm *OptForm = nullptr; // made on the first F9 when not given
    QWidget *window = nullptr;   // the parent of the dialog made on first use
    DirectoryListBox *leftFolders = nullptr;
    DirectoryListBox *rightFolders = nullptr;
    QTabWidget *leftPages = nullptr;
    QWidget *consolePage = nullptr; // "MMConsole"
    std::function<void()> applyTimerIntervals;
    std::function<void()> applyPictureOptions;
    std::function<void()> applyAudioOptions = {}; // ReplayGain, output, volume
    // Before the dialog shows: settings that live objects change (the
    // volume) are brought up to date.
    std::function<void()> beforeOptions = {};
    std::function<void(bool automatic)> setLeftDragMode; // within the window
    std::function<void(bool out)> setLeftDragOut = {};   // out to other programs
    // Shows the volume control program; the desktop's own when empty. False
    // when there is no such program.
    std::function<bool(const QString &program)> showVolumeControl = {};
    // The player's own volume slider, for when there is no program.
    std::function<void()> showVolumePopup = {};
};

// The Options dialog and the volume control commands of the main window.
class OptionsController : public QObject {
    Q_OBJECT
public:
    explicit OptionsController(const OptionsBundle &bundle, QObject *parent = nullptr);

    void bind(CommandTable &commands);
    void setOptForm(TOptForm *form) { m_b.OptForm = form; }

    void Options1Click();
    void VolumeBtnClick();
    // The settings bound to live objects, after the dialog closed with OK.
    void applyOptions();
    // Both drag modes of the left file list, each from its own setting:
    // EnableDrag within the window, EnableDrop out to other programs. At
    // start and after OK alike, so neither undoes the other.
    void applyDragModes();

private:
    OptionsBundle m_b;
};

} // namespace sonavex
