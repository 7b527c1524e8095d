#pragma once

#include "platform/fs/FileAttributes.h"
#include "platform/fs/FileMask.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace sonavex::platform {

struct FolderEntry {
    QString name; // as decodeName() gives it
    FileAttributeSet attributes;
};

// The entries of `folder` whose names match `mask` and that the attribute set
// keeps, unsorted; "." and ".." are never returned. `onManyEntries` runs once
// when the 101st entry has been kept. Throws FileSystemError when the folder
// cannot be read.
QList<FolderEntry> readFolder(const QString &folder, const FileMask &mask, FileAttributeSet set,
                              const std::function<void()> &onManyEntries = {});

// The folders inside `folder` that a search for folders returns (not hidden),
// in alphabetical order. Throws FileSystemError when the folder cannot be read.
QStringList subfoldersOf(const QString &folder);

// The attributes of one entry; empty when it does not exist at all.
FileAttributeSet attributesOf(const QString &path);

bool isFolder(const QString &path);
bool isFile(const QString &path);

} // namespace sonavex::platform
