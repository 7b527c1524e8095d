#pragma once

class QObject;

namespace sonavex {

class DirectoryListBox;
class FileListBox;
class TDriveSet;

// One folder pane: its drive strip, folder list and file list.
struct Pane {
    TDriveSet *drives = nullptr;
    DirectoryListBox *folders = nullptr;
    FileListBox *files = nullptr;

    bool holds(const QObject *widget) const;
};

// The pane the user entered last, numbered as the file commands read it.
enum ActivePaneId : int { apNone = 0, apLeft = 1, apRight = 4 };

} // namespace sonavex
