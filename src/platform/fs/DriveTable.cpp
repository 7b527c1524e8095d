/*
 * Keeps one process-wide DriveTable, a MountDriveTable unless replaced, and answers drive-letter
 * questions from its list of drives. A path maps to the drive with the longest matching root. The
 * folder last entered with setCurrentFolder is remembered per letter, so currentFolderOnDrive can
 * return to it.
 */
#include "platform/fs/DriveTable.h"

#include "platform/fs/FileName.h"
#include "platform/fs/FileSystemError.h"
#include "platform/fs/FolderReader.h"
#include "platform/fs/MountDriveTable.h"

#include <QDir>
#include <QHash>
#include <cerrno>
#include <climits>
#include <unistd.h>

namespace sonavex::platform {

namespace {

std::unique_ptr<DriveTable> &tableSlot()
{
    static std::unique_ptr<DriveTable> table = std::make_unique<MountDriveTable>();
    return table;
}

QHash<QChar, QString> &rememberedFolders()
{
    static QHash<QChar, QString> folders;
    return folders;
}

std::optional<Drive> findDrive(QChar letter)
{
    // Letters are matched upper-case, so 'd' finds D.
    const QChar upper = letter.toUpper();
    for (const Drive &drive : driveTable().drives())
        if (drive.letter == upper)
            return drive;
    return std::nullopt;
}

bool hasPrefix(const QString &path, const QString &root)
{
    // The root / contains every absolute path.
    if (root == QLatin1String("/"))
        return path.startsWith(u'/');
    // The boundary check keeps /media/cd from matching /media/cd2.
    return path == root || (path.startsWith(root) && path.at(root.size()) == u'/');
}

} // namespace

DriveTable &driveTable()
{
    return *tableSlot();
}

void refreshDrives()
{
    driveTable().refresh();
}

std::unique_ptr<DriveTable> setDriveTable(std::unique_ptr<DriveTable> table)
{
    // Remembered folders belong to the old table's letters, so they are dropped.
    rememberedFolders().clear();
    std::swap(tableSlot(), table);
    // The previous table goes back to the caller.
    return table;
}

quint32 presentDrives()
{
    quint32 mask = 0;
    for (const Drive &drive : driveTable().drives()) {
        // Bit 0 is A: drives C and D give 0b1100, which is 12.
        const int bit = drive.letter.unicode() - u'A';
        if (bit >= 0 && bit < 26)
            mask |= 1u << bit;
    }
    return mask;
}

ExcDrv driveType(QChar letter)
{
    const auto drive = findDrive(letter);
    return drive ? drive->type : dtNoDrive;
}

QString volumeLabel(QChar letter)
{
    const auto drive = findDrive(letter);
    return drive ? drive->label : QString();
}

QString driveRoot(QChar letter)
{
    const auto drive = findDrive(letter);
    return drive ? drive->root : QString();
}

QChar driveOfPath(const QString &path)
{
    QChar best;
    qsizetype bestLength = -1;
    for (const Drive &drive : driveTable().drives()) {
        // The longest root wins: for /media/usb/a, the root /media/usb beats /. With no match, the
        // result is a null QChar.
        if (hasPrefix(path, drive.root) && drive.root.size() > bestLength) {
            best = drive.letter;
            bestLength = drive.root.size();
        }
    }
    return best;
}

QString currentFolder()
{
    QByteArray buffer(PATH_MAX, Qt::Uninitialized);
    // The buffer doubles on ERANGE; any other failure gives an empty string.
    while (!getcwd(buffer.data(), size_t(buffer.size()))) {
        if (errno != ERANGE)
            return QString();
        buffer.resize(buffer.size() * 2);
    }
    // Reads up to the terminating NUL, not the whole buffer.
    return decodeName(QByteArrayView(buffer.constData()));
}

void setCurrentFolder(const QString &path)
{
    if (chdir(encodeName(path).constData()) != 0)
        throw FileSystemError::fromErrno("Cannot change to folder", path, errno);
    // The folder as the user reached it: the system's own name for it has
    // every symbolic link resolved and may lie on another drive.
    const QString folder = QDir::cleanPath(path.startsWith(u'/') ? path : joinPath(currentFolder(), path));
    const QChar drive = driveOfPath(folder);
    // A folder on no drive is not remembered.
    if (!drive.isNull())
        rememberedFolders().insert(drive, folder);
}

QString currentFolderOnDrive(QChar letter)
{
    const auto drive = findDrive(letter);
    if (!drive)
        throw FileSystemError(QStringLiteral("Drive %1: is not present").arg(letter.toUpper()));
    // A remembered folder that has gone leaves the drive's root.
    const QString remembered = rememberedFolders().value(drive->letter);
    // The table may have changed since then: the folder must still map to this letter and still
    // exist.
    const bool onItsDrive = driveOfPath(remembered) == drive->letter;
    return onItsDrive && isFolder(remembered) ? remembered : drive->root;
}

} // namespace sonavex::platform
