/*
 * Gives the milliseconds since Windows started, wrapping after about 49.7 days.
 */
#include "platform/os/clock.h"

#include <windows.h>

namespace velmora {

std::uint32_t tickCount() {
    return GetTickCount();
}

} // namespace velmora
