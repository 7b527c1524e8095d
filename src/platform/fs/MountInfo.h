#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace sonavex::platform {

// One line of /proc/<pid>/mountinfo. Paths have their octal escapes
// ("\040" for a blank) undone and stay bytes.
struct MountInfoEntry {
    int mountId = 0;
    int parentId = 0;
    unsigned major = 0;
    unsigned minor = 0;
    QByteArray root;
    QByteArray mountPoint;
    QByteArray fsType;
    QByteArray source;

    friend bool operator==(const MountInfoEntry &, const MountInfoEntry &) = default;
};

// Parses the whole text; a line that does not have the mountinfo shape is skipped.
QList<MountInfoEntry> parseMountInfo(QByteArrayView text);

} // namespace sonavex::platform
