#pragma once

#include <cstdint>
#include <functional>

namespace velmora {

/// Milliseconds that may wrap. Tests bring their own.
using Clock = std::function<std::uint32_t()>;

/// Lets something happen at most once in an interval. The first interval begins at construction.
class Throttle {
public:
    Throttle(Clock clock, std::uint32_t interval) : clock(std::move(clock)), interval(interval), last(this->clock()) {}

    bool admit() {
        const std::uint32_t now = clock();
        if (now - last < interval)
            return false;
        last = now;
        return true;
    }

private:
    Clock clock;
    std::uint32_t interval;
    std::uint32_t last;
};

} // namespace velmora
