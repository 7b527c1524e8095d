#pragma once

#include "platform/fs/FileAttributes.h"
#include "platform/fs/FileMask.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace sonavex::platform {

struct FolderEntry {
    QString name; // as decodeName() gives it
    FileAttributeSet attributes;
};

// Entries with their names' bytes as the system gives them, all names in
// one buffer: a folder of many thousand files costs one allocation, not one per name.
class NativeListing {
public:
    struct Entry {
        quint32 offset;
        quint32 size;
        FileAttributeSet attributes;
    };

    void append(QByteArrayView name, FileAttributeSet attributes);
    qsizetype count() const { return m_entries.size(); }
    QByteArrayView name(qsizetype i) const { return QByteArrayView(m_names).sliced(m_entries[i].offset, m_entries[i].size); }
    FileAttributeSet attributes(qsizetype i) const { return m_entries[i].attributes; }
    // Puts the entries in this order (positions of the current entries).
    void reorder(const QList<qsizetype> &order);

private:
    QByteArray m_names;
    QList<Entry> m_entries;
};

// The entries of `folder` whose names match `mask` and that the attribute set
// keeps, unsorted; "." and ".." are never returned. `onManyEntries` runs once
// when the 101st entry has been kept. Throws FileSystemError when the folder
// cannot be read.
QList<FolderEntry> readFolder(const QString &folder, const FileMask &mask, FileAttributeSet set,
                              const std::function<void()> &onManyEntries = {});
NativeListing readFolderNative(const QString &folder, const FileMask &mask, FileAttributeSet set,
                                          const std::function<void()> &onManyEntries = {});

// Every entry of `folder` but "." and "..", unsorted, for a walk down the
// tree: only folders the walk may enter carry Directory, and links to folders
// do not, so it cannot go round in a circle. Costs one system call per
// folder where the file system gives entry types. Throws FileSystemError
// when the folder cannot be read.
NativeListing readFolderForWalk(const QString &folder);

// Whether a walk goes into the entry `name` of the open folder `folderFd`,
// whose directory entry gives `type` (a DT_ value): a folder, never a link
// to one. DT_UNKNOWN, which some file systems give for every entry, costs a
// look at the entry itself.
bool isEnterableFolder(int folderFd, const char *name, unsigned char type);

// The folders inside `folder` that a search for folders returns (not hidden),
// in alphabetical order. Throws FileSystemError when the folder cannot be read.
QStringList subfoldersOf(const QString &folder);

// The attributes of one entry; empty when it does not exist at all.
FileAttributeSet attributesOf(const QString &path);

bool isFolder(const QString &path);
bool isFile(const QString &path);

} // namespace sonavex::platform
