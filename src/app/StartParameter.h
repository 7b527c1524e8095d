#pragma once

#include <QString>
#include <QStringList>

namespace sonavex {

// What the first command-line parameter names. Only its presence counts
// for the settings (the left pane's last folder is neither restored nor
// saved); beyond that a folder opens the left pane on it and a media file
// opens its folder and plays it, so "Open with" from the desktop works.
// Several media files (a file manager opening a selection) are listed
// together and the first of them plays.
struct StartParameter {
    enum Kind { NoParameter, Folder, MediaFile, MediaFiles, Other };
    Kind kind = NoParameter;
    QString path; // absolute: the folder or the (first) media file
    QStringList files; // MediaFiles: every media file named, in order, absolute

    // The folder the left pane starts in when a parameter was given: the
    // named folder, the media file's folder, or else the current folder.
    QString startFolder(const QString &currentFolder) const;
};

// `arguments` as the process got them, the program first; raw bytes so
// that names which are not UTF-8 survive. A relative path is taken from
// `currentFolder`. A media file is a file that one of the filter entries lists.
StartParameter readStartParameter(const QList<QByteArray> &arguments, const QString &currentFolder);

// Removes the "--new-instance" switch from `arguments`; true when it was
// there. With it a start runs on its own rather than handing its parameters
// to a Sonavex already running.
bool takeNewInstanceSwitch(QList<QByteArray> &arguments);

} // namespace sonavex
