#include "platform/os/memory.h"

namespace velmora {

// Windows gives large pages only to a process that may lock memory, and a host has no such privilege.
void preferLargePages(std::span<std::byte>) {}

} // namespace velmora
