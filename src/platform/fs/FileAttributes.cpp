/*
 * Computes, from flag bits alone, which entries a folder search returns and which a file list
 * keeps. attributeSetKeeps first runs searchReturns with Normal taken out of the set.
 */
#include "platform/fs/FileAttributes.h"

namespace sonavex::platform {

namespace {
constexpr FileAttributeSet restricting = FileAttribute::Hidden | FileAttribute::System
                                         | FileAttribute::VolumeID | FileAttribute::Directory;
}

bool searchReturns(FileAttributeSet entry, FileAttributeSet searchMask)
{
    // Example: a hidden folder (Hidden|Directory) searched with mask Directory leaves Hidden
    // outside the mask, so it is not returned.
    return (entry & restricting & ~searchMask) == FileAttributeSet();
}

bool attributeSetKeeps(FileAttributeSet entry, FileAttributeSet set)
{
    const FileAttributeSet searchMask = set & ~FileAttributeSet(FileAttribute::Normal);
    if (!searchReturns(entry, searchMask))
        return false;
    return set.testFlag(FileAttribute::Normal) || (entry & searchMask) != FileAttributeSet();
}

} // namespace sonavex::platform
