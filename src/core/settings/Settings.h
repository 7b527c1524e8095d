#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace sonavex::platform {
class SettingsStore;
}

namespace sonavex {

// The values of WinStartState, the items of the Options dialog's "Window
// state at start:" group; wsLastSaved uses the first three. Both fields stay
// plain integers: any other stored value keeps its meaning (for
// WinStartState: start as last saved) and is saved back as it was read.
enum WindowStartState : int {
    wssMaximized = 0,
    wssMinimized = 1,
    wssNormal = 2,
    wssLastSaved = 3,
};

// The filter entry ("All") selected when no Filter value is stored.
constexpr int FirstStartFilter = 11;

// The program-wide settings record. Field names are the stored value names.
// Before loading every field is false, 0 or empty; load() gives the defaults.
struct Settings {
    // Section Options.
    bool AutoPlay = false;
    bool AutoStart = false;
    bool AutoDetect = false;
    bool ExitAfterLast = false;
    bool DeleteConfirm = false;
    bool DelToRecycle = false;
    bool AutoRepeat = false;
    bool RepeatPlayNext = false;
    bool AutoResume = false;
    bool StartUpDir = false;
    bool AutoDown = false;
    bool AutoLoop = false;
    bool IntroPlay = false;
    bool Shuffle = false;
    bool ReverseOrder = false;
    bool ShowHints = false;
    bool ConfirmExit = false;
    bool ConfirmOverWrite = false;
    bool RestorePos = false;
    bool RestoreSize = false;
    bool ShowShortCut = false;
    bool SkipBad = false;
    bool EnableDrop = false;
    bool EnableDrag = false;
    bool StopCDexit = false;
    bool AutoEject = false;
    bool ClearConsole = false;
    bool AlwaysVideoPanel = false;
    bool AlwaysOnTop = false;
    bool ShowMSec = false;
    bool ShowMMConsole = false;
    bool ShowFloppy = false;
    bool TimeEstimated = false;
    QString Volumer;
    int ConfirmDrag = 0;
    int Filter = 0;
    int WinStartState = 0; // WindowStartState, or any other value read
    int wsLastSaved = 0;   // wssMaximized to wssNormal, or any other value read
    int SkipBadAfter = 0;
    int PlayDelay = 0;
    int TimeRefreshRate = 0;
    int IntroLength = 0;
    int CyclePause = 0;
    int SlidePause = 0;
    int DragDropMode = 0;
    bool IncrementalDisplay = false;
    bool Stretch = false;
    bool Centered = false;
    bool ConfirmStopPlaying = false;
    bool SaveHistory = false;
    int DeviceType = 0;
    bool IsFirst = false;
    QString CopyPath;
    QString LastDirectory;
    bool AcceptDropped = false;
    int DropAction = 0;
    int RepeatN = 0;
    int Volume = 0; // the player's own output level, 0-100
    bool Gapless = false; // play moving on by itself hands the next sound file over without a gap
    int ReplayGain = 0;   // 0 off, 1 track gain, 2 album gain
    int ResumeLonger = 0; // minutes; longer items resume where they were left, 0 = never
    QString AudioOutput;  // the chosen output's stored identity; empty for the system default

    // Never stored: folder list columns, applied when the Options dialog is confirmed.
    int ColumnsDir1 = 0;
    int ColumnsDir2 = 0;

    // Section MainWindow.
    int MainLeft = 0;
    int MainTop = 0;
    int MainWidth = 0;
    int MainHeight = 0;
    bool Panel1 = false;
    bool Panel2 = false;
    bool Panel3 = false;
    bool SecondPanel = false;
    int Dir1Width = 0;
    int Dir2Width = 0;
    int Page2Width = 0;
    bool Details = false; // the left file list shows tag columns

    // Section AviWindow.
    int AviLeft = 0;
    int AviTop = 0;
};

// The four persisted string lists.
struct PersistedLists {
    QStringList Favorites;
    QStringList History;
    QStringList FindMask;
    QStringList FindPath;
};

// Reads every field and list; anything missing or unreadable takes its
// default. `currentFolder` is the process's current folder, used for
// LastDirectory when the stored one is not to be used.
void LoadSettings(const platform::SettingsStore &store, bool noParams, const QString &currentFolder,
                  Settings &settings, PersistedLists &lists);

// Writes every field and list, then commits. The caller has already taken
// the values that live in controls (folders, boxes, geometry, lists) into
// `settings` and `lists`. Throws platform::SettingsWriteError.
void SaveSettings(platform::SettingsStore &store, bool noParams, const Settings &settings,
                  const PersistedLists &lists);

// Integer text as stored: decimal, or hexadecimal after "0x"/"0X" when
// longer than two characters. Anything else is not a number.
std::optional<int> parseStoredInt(const QString &text);

} // namespace sonavex
