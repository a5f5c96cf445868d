/*
 * Cuts the steady clock's milliseconds to 32 bits, which makes the count wrap.
 */
#include "platform/os/clock.h"

#include <chrono>

namespace velmora {

std::uint32_t tickCount() {
    using namespace std::chrono;
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

} // namespace velmora
