#pragma once

#include "core/a_plugin.h"
#include "editor/throttle.h"

namespace velmora {

/// The steps of the arrow buttons and keys. They share one throttle, so a bouncing key steps only once. None waits for
/// the engine to take up the last program, because many hosts stop processing while nothing plays.
class Stepper {
public:
    Stepper(APlugin& plugin, Clock clock) : plugin(plugin), throttle(std::move(clock), kInterval) {}

    /// Wraps around; the other two stop at the ends.
    void stepPreset(int delta);
    void stepBank(int delta);
    void stepOscWave(int oscillator, int delta);

private:
    static constexpr std::uint32_t kInterval = 500;

    APlugin& plugin;
    Throttle throttle;
};

} // namespace velmora
