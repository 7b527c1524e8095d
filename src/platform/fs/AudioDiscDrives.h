#pragma once

#include "platform/fs/DriveTable.h"
#include "platform/media/AudioDiscFolders.h"

namespace sonavex::platform {

// An audio disc is no mount: each optical drive holding one is a CD-ROM drive
// whose root is its folder of track files, on the next free letter from D on.
// Discs beyond Z get no letter.
void appendAudioDiscDrives(QList<Drive> &drives, const QList<media::AudioDisc> &discs);

} // namespace sonavex::platform
