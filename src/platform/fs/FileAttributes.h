#pragma once

#include <QFlags>

namespace sonavex {

// File attribute flags as bits of one byte. On Linux: ReadOnly = the entry's
// mode has no write bit (whoever runs the program) or the user may not write
// it, Hidden = the name starts with ".", System = neither a
// regular file nor a folder, VolumeID = never, Directory = folder, Archive =
// regular file; Normal selects plain entries in a list's attribute set.
enum class FileAttribute : quint8 {
    ReadOnly = 1,
    Hidden = 2,
    System = 4,
    VolumeID = 8,
    Directory = 16,
    Archive = 32,
    Normal = 64,
};
Q_DECLARE_FLAGS(FileAttributeSet, FileAttribute)
Q_DECLARE_OPERATORS_FOR_FLAGS(FileAttributeSet)

namespace platform {

// What a folder search with `searchMask` returns: plain entries, and entries
// whose Hidden, System, VolumeID and Directory flags all lie in the mask.
bool searchReturns(FileAttributeSet entry, FileAttributeSet searchMask);

// How a file list applies its attribute set: the search mask is the set
// without Normal; a returned entry is kept when Normal is in the set or the
// entry carries one of the requested flags.
bool attributeSetKeeps(FileAttributeSet entry, FileAttributeSet set);

} // namespace platform
} // namespace sonavex
