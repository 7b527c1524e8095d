/*
 * Maps an anonymous private region one huge page larger than asked, rounds its start up to a huge
 * page boundary for data(), and asks the kernel for huge pages; the destructor unmaps the whole
 * region.
 */
#include "platform/HugePageBlock.h"

#include "platform/PlatformLog.h"

#include <cerrno>
#include <sys/mman.h>

namespace sonavex::platform {

HugePageBlock::HugePageBlock(size_t bytes)
{
    // One huge page more than asked, so that the block can start on one.
    const size_t length = bytes + HugePage;
    void *map = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (map == MAP_FAILED) {
        qCDebug(lcPlatform) << "no mapping of" << bytes << "bytes:" << qt_error_string(errno);
        return;
    }
    m_map = map;
    m_length = length;
    // Rounds up: a map at 0x7f0000001000 gives 0x7f0000200000, and the extra page keeps every
    // requested byte inside the mapping.
    m_data = reinterpret_cast<void *>((quintptr(map) + HugePage - 1) & ~quintptr(HugePage - 1));
    if (madvise(m_data, bytes, MADV_HUGEPAGE) != 0)
        qCDebug(lcPlatform) << "mapping without huge pages:" << qt_error_string(errno);
}

HugePageBlock::~HugePageBlock()
{
    if (m_map)
        munmap(m_map, m_length);
}

} // namespace sonavex::platform
