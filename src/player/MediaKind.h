#pragma once

#include <QString>

namespace sonavex {

enum MediaKind { mkCDTrack, mkPicture, mkVideo, mkSound };

// The text of the file name from its last dot on, dot included, upper-cased;
// empty when the name has no dot. Dots in folder names do not count.
QString upperExtension(const QString &fileName);

bool isCDTrackExtension(const QString &upperExt);
bool isPictureExtension(const QString &upperExt);
// ".JPG" and its longer spellings.
bool isJpegExtension(const QString &upperExt);
// Pictures read by Qt's image readers (".PNG", ".WEBP").
bool isReadablePictureExtension(const QString &upperExt);
bool isVideoExtension(const QString &upperExt);

MediaKind mediaKind(const QString &fileName);

} // namespace sonavex
