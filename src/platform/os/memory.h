#pragma once

#include <cstddef>
#include <span>

namespace velmora {

/// Asks for large pages behind `block`, before it is first written. Megabytes of tables then cost a few page faults in
/// place of thousands. It is only a hint: the contents are the same whether or not the system follows it.
void preferLargePages(std::span<std::byte> block);

} // namespace velmora
