#pragma once

#include "platform/tags/TrackTags.h"

#include <QString>
#include <QUrl>

namespace sonavex::mpris {

// Where the desktop's player widget finds pictures carried inside files:
// $XDG_CACHE_HOME/sonavex/covers.
QString coverCacheFolder();

// The picture the desktop shows for a file: the file's own picture `own`,
// written once to `cacheFolder` under a name made from a hash of its bytes;
// else cover.jpg, folder.jpg, front.jpg or cover.png beside the file (in
// that order, any letter case); else an empty URL.
QUrl coverArtUrl(const QString &mediaPath, const tags::CoverPicture &own, const QString &cacheFolder);

} // namespace sonavex::mpris
