/*
 * Lists folders through opendir/readdir on the encoded name, so names that are not UTF-8 are read
 * as they are. readFolderNative tests each name against the mask first, then works out its
 * attributes and applies the attribute set, gathering kept names into a NativeListing. readFolder
 * decodes that listing into FolderEntry values. readFolderForWalk marks only real folders as
 * Directory. DirHandle closes the folder on every exit, thrown errors included.
 */
#include "platform/fs/FolderReader.h"

#include "platform/fs/FileName.h"
#include "platform/fs/FileSystemError.h"
#include "platform/fs/NameOrder.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sonavex::platform {

FileSystemError FileSystemError::fromErrno(const char *what, const QString &path, int error)
{
    // displayName shows escaped bytes as U+FFFD, so the message stays printable.
    return FileSystemError(QStringLiteral("%1 %2: %3")
                               .arg(QLatin1String(what), displayName(path),
                                    QString::fromLocal8Bit(std::strerror(error))));
}

namespace {

FileAttributeSet typeAttributes(mode_t mode)
{
    if (S_ISREG(mode))
        return FileAttribute::Archive;
    if (S_ISDIR(mode))
        return FileAttribute::Directory;
    return FileAttribute::System;
}

// Type from the directory entry when it says; links and unknown types are
// followed, and a link that leads nowhere counts as System.
FileAttributeSet typeAttributes(int dirFd, const dirent *entry)
{
    switch (entry->d_type) {
    case DT_REG:
        return FileAttribute::Archive;
    case DT_DIR:
        return FileAttribute::Directory;
    case DT_LNK:
    case DT_UNKNOWN: {
        struct stat st;
        // Flags 0 follow links, so a link to a folder counts as Directory; a link that leads
        // nowhere fails here and counts as System.
        if (fstatat(dirFd, entry->d_name, &st, 0) != 0)
            return FileAttribute::System;
        return typeAttributes(st.st_mode);
    }
    default:
        return FileAttribute::System;
    }
}

// Write-protected: the mode has no write bit, whoever asks (root too), or
// the user may not write the entry. Links are followed.
bool readOnlyAt(int dirFd, const char *name)
{
    struct stat st;
    // The mode bits are checked first because for root the access check can succeed whatever they
    // say.
    if (fstatat(dirFd, name, &st, 0) == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return true;
    // When stat fails this still runs, and it also fails for a missing entry, which then counts as
    // ReadOnly.
    return faccessat(dirFd, name, W_OK, 0) != 0;
}

class DirHandle {
public:
    explicit DirHandle(const QString &folder) : m_dir(opendir(encodeName(folder).constData()))
    {
        if (!m_dir)
            throw FileSystemError::fromErrno("Cannot read folder", folder, errno);
    }
    ~DirHandle() { closedir(m_dir); }
    DirHandle(const DirHandle &) = delete;
    DirHandle &operator=(const DirHandle &) = delete;
    DIR *get() const { return m_dir; }

private:
    DIR *m_dir;
};

bool isDotOrDotDot(const char *name)
{
    // Stops at the terminator, so it never reads past the end of a short name.
    return name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0));
}

} // namespace

void NativeListing::append(QByteArrayView name, FileAttributeSet attributes)
{
    // The offset is taken before the bytes are appended, so it points at this name's first byte.
    m_entries.append({quint32(m_names.size()), quint32(name.size()), attributes});
    m_names.append(name);
}

void NativeListing::reorder(const QList<qsizetype> &order)
{
    // A gather into a new list: its loads do not wait on each other, where
    // following the permutation's cycles in place would wait on a cache
    // miss per entry.
    QList<Entry> sorted(order.size());
    Entry *out = sorted.data();
    // order[k] is the current position of the entry that goes to place k; the names are not moved,
    // and each Entry keeps its offset into m_names.
    for (qsizetype i : order)
        *out++ = m_entries.at(i);
    m_entries = std::move(sorted);
}

NativeListing readFolderNative(const QString &folder, const FileMask &mask, FileAttributeSet set,
                               const std::function<void()> &onManyEntries)
{
    DirHandle dir(folder);
    const int fd = dirfd(dir.get());
    // Write access costs a system call per entry; it can only change the
    // outcome when ReadOnly is asked for without Normal.
    const bool needReadOnly = set.testFlag(FileAttribute::ReadOnly) && !set.testFlag(FileAttribute::Normal);

    NativeListing entries;
    while (const dirent *entry = readdir(dir.get())) {
        const char *name = entry->d_name;
        if (isDotOrDotDot(name))
            continue;
        const QByteArrayView nameBytes(name, qsizetype(std::strlen(name)));
        // The mask is tested before any stat, so rejected names cost no system call.
        if (!mask.matches(nameBytes))
            continue;
        FileAttributeSet attributes = typeAttributes(fd, entry);
        if (name[0] == '.')
            attributes |= FileAttribute::Hidden;
        if (needReadOnly && readOnlyAt(fd, name))
            attributes |= FileAttribute::ReadOnly;
        if (!attributeSetKeeps(attributes, set))
            continue;
        entries.append(nameBytes, attributes);
        if (entries.count() == 101 && onManyEntries)
            onManyEntries();
    }
    return entries;
}

NativeListing readFolderForWalk(const QString &folder)
{
    DirHandle dir(folder);
    const int fd = dirfd(dir.get());
    NativeListing entries;
    while (const dirent *entry = readdir(dir.get())) {
        if (isDotOrDotDot(entry->d_name))
            continue;
        // Entries that are not enterable folders get an empty set; files and links are not told
        // apart.
        entries.append(QByteArrayView(entry->d_name, qsizetype(std::strlen(entry->d_name))),
                       isEnterableFolder(fd, entry->d_name, entry->d_type) ? FileAttribute::Directory
                                                                            : FileAttributeSet());
    }
    return entries;
}

bool isEnterableFolder(int folderFd, const char *name, unsigned char type)
{
    // A known type from readdir is trusted, so DT_LNK never counts, even for a link to a folder.
    if (type != DT_UNKNOWN)
        return type == DT_DIR;
    struct stat st;
    return fstatat(folderFd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
}

QList<FolderEntry> readFolder(const QString &folder, const FileMask &mask, FileAttributeSet set,
                              const std::function<void()> &onManyEntries)
{
    const NativeListing listing = readFolderNative(folder, mask, set, onManyEntries);
    QList<FolderEntry> entries;
    entries.reserve(listing.count());
    for (qsizetype i = 0; i < listing.count(); ++i)
        entries.append({decodeName(listing.name(i)), listing.attributes(i)});
    return entries;
}

QStringList subfoldersOf(const QString &folder)
{
    QStringList names;
    // With Directory alone as the set, a file fails because it carries no Directory flag, and a
    // dotted folder fails because Hidden lies outside the mask.
    for (const FolderEntry &entry : readFolder(folder, FileMask(QStringLiteral("*")), FileAttribute::Directory))
        names.append(entry.name);
    sortAlphabetically(names);
    return names;
}

FileAttributeSet attributesOf(const QString &path)
{
    const QByteArray native = encodeName(path);
    struct stat st;
    FileAttributeSet attributes;
    // stat follows links; when it fails but lstat works, the entry is a link that leads nowhere
    // and counts as System.
    if (stat(native.constData(), &st) == 0) {
        attributes = typeAttributes(st.st_mode);
    } else if (lstat(native.constData(), &st) == 0) {
        attributes = FileAttribute::System;
    } else {
        // Neither call succeeds, so no attributes are given, not even Hidden.
        return {};
    }
    if (nameOf(path).startsWith(u'.'))
        attributes |= FileAttribute::Hidden;
    if (readOnlyAt(AT_FDCWD, native.constData()))
        attributes |= FileAttribute::ReadOnly;
    return attributes;
}

bool isFolder(const QString &path)
{
    struct stat st;
    // An empty path is refused before stat; both checks follow links.
    return !path.isEmpty() && stat(encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isFile(const QString &path)
{
    struct stat st;
    return !path.isEmpty() && stat(encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace sonavex::platform
