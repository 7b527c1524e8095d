#pragma once

#include <cstddef>

namespace sonavex::platform {

// Anonymous memory mapped on its own and asked for in huge pages: filling a
// block of many megabytes then costs a few page faults instead of one per
// 4 KiB, which on some machines takes longer than the work done in it.
// The memory starts zeroed and is aligned to a huge page. Null when it
// cannot be mapped.
class HugePageBlock {
public:
    static constexpr size_t HugePage = 2 << 20;
    // Whether a block of `bytes` gains from its own mapping; smaller ones
    // belong on the heap.
    static bool worthMapping(size_t bytes) { return bytes >= 2 * HugePage; }

    explicit HugePageBlock(size_t bytes);
    ~HugePageBlock();
    HugePageBlock(const HugePageBlock &) = delete;
    HugePageBlock &operator=(const HugePageBlock &) = delete;

    explicit operator bool() const { return m_data != nullptr; }
    void *data() const { return m_data; }

private:
    void *m_map = nullptr;
    size_t m_length = 0;
    void *m_data = nullptr;
};

} // namespace sonavex::platform
