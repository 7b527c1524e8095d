#pragma once

#include <QList>
#include <QStringList>
#include <QUrl>

namespace sonavex {

struct Settings;

// What a drop from another program comes to.
enum class DropOutcome {
    Refused,      // not taken: the drag shows that it cannot drop
    Play,         // play the first file at once
    List,         // put the files into the left list
    Copy,         // copy each file into the right pane's folder
    Move,         // move each file there
    Unavailable,  // the "unavailable" message; nothing changes
    ShowInFolder, // open the first file's folder in the left pane and select it
};

struct ExternalDrop {
    DropOutcome outcome = DropOutcome::Refused;
    QStringList files; // what the outcome acts on, in the order dropped
};

// The local file a URL names, byte for byte, when it is there and a media
// file (one that a filter entry lists); else empty.
QString mediaFileOf(const QUrl &url);

// Decides a drop of `urls` from another program by AcceptDropped, DropAction
// and DragDropMode (2 and above: unavailable). Only local files count, named
// byte for byte; folders, missing files and other URLs are left out. Playing,
// listing and showing take the media files only, as the left list does;
// copying and moving take every file. Nothing left, or a DropAction outside
// 0 to 3: refused.
ExternalDrop decideExternalDrop(const QList<QUrl> &urls, const Settings &settings);

} // namespace sonavex
