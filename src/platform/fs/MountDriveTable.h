#pragma once

#include "platform/fs/DriveTable.h"
#include "platform/fs/MountInfo.h"

#include <functional>
#include <optional>

namespace sonavex::platform {

// The kind a mounted filesystem gets as a drive, or none for pseudo
// filesystems and mounts outside the places a user browses. `removable` tells
// whether a block device holds removable media.
std::optional<ExcDrv> driveKindOf(const MountInfoEntry &mount, bool removable);

// Letters for the browsable mounts: C for "/", D to Z for the others in
// ascending order of mount point; a mount point mounted over keeps its top
// mount; mounts beyond Z get no letter.
QList<Drive> assignDriveLetters(const QList<MountInfoEntry> &mounts,
                                const std::function<bool(const MountInfoEntry &)> &isRemovable);

// The drives of the mounted filesystems, read afresh on every query.
class MountDriveTable : public DriveTable {
public:
    QList<Drive> drives() const override;
};

} // namespace sonavex::platform
