#include "platform/os/memory.h"

#include <memory>
#include <sys/mman.h>
#include <unistd.h>

namespace velmora {

void preferLargePages(std::span<std::byte> block) {
    // Advice is given for whole pages, and those at the two ends are shared with other data.
    const auto pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* start = block.data();
    std::size_t size = block.size();
    if (std::align(pageSize, pageSize, start, size))
        madvise(start, size - size % pageSize, MADV_HUGEPAGE);
}

} // namespace velmora
