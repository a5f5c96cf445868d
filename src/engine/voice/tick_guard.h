#pragma once

#include "engine/control/schedule.h"

namespace velmora {

/// A voice start runs control ticks outside the schedule. This keeps them from hurrying work that is timed by ticks.
class TickGuard {
public:
    /// `now` is the voice's frame counter.
    void restart(std::uint32_t now) { last = now; }

    bool takeIfDue(std::uint32_t now) {
        const bool due = now - last >= kControlPeriod - 1;
        if (due)
            restart(now);
        return due;
    }

private:
    std::uint32_t last = 0;
};

} // namespace velmora
