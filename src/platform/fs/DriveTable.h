#pragma once

#include "platform/fs/DriveTypes.h"

#include <QChar>
#include <QList>
#include <QString>
#include <memory>

namespace sonavex::platform {

// A drive: an upper-case letter, its kind, the folder it is mounted on and
// its volume label.
struct Drive {
    QChar letter;
    ExcDrv type = dtUnknown;
    QString root;
    QString label;
};

// Where the drives come from. The program reads the mounted filesystems;
// tests put a table of their own in its place.
class DriveTable {
public:
    virtual ~DriveTable() = default;
    // Ordered by letter.
    virtual QList<Drive> drives() const = 0;
    // Reads the drives anew (the "Refresh drives" command).
    virtual void refresh() {}
};

class FixedDriveTable : public DriveTable {
public:
    explicit FixedDriveTable(QList<Drive> drives) : m_drives(std::move(drives)) {}
    QList<Drive> drives() const override { return m_drives; }

private:
    QList<Drive> m_drives;
};

// The process-wide table (mounted filesystems unless replaced). Replacing it
// forgets the remembered current folders; returns the previous table.
DriveTable &driveTable();
std::unique_ptr<DriveTable> setDriveTable(std::unique_ptr<DriveTable> table);

// Reads the process-wide table anew; letters stay with their mount points.
void refreshDrives();

// Queries answered from the process-wide table. Letters are taken without
// regard to case.
quint32 presentDrives(); // bit 0 = A ... bit 25 = Z
ExcDrv driveType(QChar letter); // dtNoDrive for a letter without a drive
QString volumeLabel(QChar letter);
QString driveRoot(QChar letter); // empty for a letter without a drive
// The drive whose root is the longest prefix of `path`; a null QChar when none.
QChar driveOfPath(const QString &path);

// The process's current folder.
QString currentFolder();
// Makes `path` the process's current folder and remembers it, as given (a
// folder reached through a symbolic link stays that folder), as the current
// folder of the drive its path lies on. Throws FileSystemError.
void setCurrentFolder(const QString &path);
// The folder most recently made current on that drive; its root at first,
// when that folder has gone and when it no longer lies on that drive.
// Throws FileSystemError for a letter without a drive.
QString currentFolderOnDrive(QChar letter);

} // namespace sonavex::platform
