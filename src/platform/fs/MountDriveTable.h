#pragma once

#include "platform/fs/DriveTable.h"
#include "platform/fs/MountInfo.h"
#include "platform/media/AudioDiscFolders.h"

#include <QHash>
#include <functional>
#include <memory>
#include <optional>

class QSocketNotifier;

namespace sonavex::platform {

// The kind a mounted filesystem gets as a drive, or none for pseudo
// filesystems and mounts outside the places a user browses. `removable` tells
// whether a block device holds removable media.
std::optional<ExcDrv> driveKindOf(const MountInfoEntry &mount, bool removable);

// Letters that stay for the run: C is "/"; a mount point keeps the letter it
// was first given until the program ends, also while it is not mounted; a
// mount point not seen before takes the next letter never given (D to Z in
// ascending order of mount point within one reading). Mounts beyond Z get no
// letter. A mount point mounted over keeps its top mount.
// An audio disc is no mount: each optical drive holding one is a CD-ROM drive
// whose root is its folder of track files; the drive keeps its letter by the
// same rule, so a disc keeps its letter when a mount comes or goes.
class DriveLetterBook {
public:
    // The drives of one reading of the mount table and of the audio discs,
    // ordered by letter.
    QList<Drive> assign(const QList<MountInfoEntry> &mounts,
                        const std::function<bool(const MountInfoEntry &)> &isRemovable,
                        const QList<media::AudioDisc> &discs = {});

private:
    // The letter `key` holds, or a new one; null once Z is given.
    QChar letterFor(const QByteArray &key);

    QHash<QByteArray, QChar> m_letters;
    char16_t m_next = u'D';
};

// The letters a first reading gives.
QList<Drive> assignDriveLetters(const QList<MountInfoEntry> &mounts,
                                const std::function<bool(const MountInfoEntry &)> &isRemovable);

// The drives of the mounted filesystems. The mount table is read once, and
// again only when it changes (the kernel flags /proc/self/mountinfo with
// POLLPRI) or on refresh(): queries, which every folder change makes, touch
// neither the table nor any mount point, so a stalled network mount cannot
// hold up the window.
// The optical drives holding audio discs are among them, as the last refresh
// of their folders found them.
class MountDriveTable : public DriveTable {
public:
    // Gives the text of the mount table.
    using Reader = std::function<QByteArray()>;

    // Reads /proc/self/mountinfo and watches it while an application runs
    // the event loop; with a reader of the caller's, nothing is watched.
    MountDriveTable();
    explicit MountDriveTable(Reader read);
    ~MountDriveTable() override;

    QList<Drive> drives() const override { return m_drives; }
    void refresh() override;

    // What the watch runs when the kernel reports a change of the mount table.
    void mountTableChanged();

private:
    void watch();

    Reader m_read;
    DriveLetterBook m_letters;
    QList<Drive> m_drives;
    int m_watchFd = -1;
    std::unique_ptr<QSocketNotifier> m_watch;
};

} // namespace sonavex::platform
