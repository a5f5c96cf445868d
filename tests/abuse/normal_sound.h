#pragma once

#include "abuse/abuse_rig.h"

namespace velmora::test {

/// What "Default" sounds like at 48 kHz on a fresh instance, to hold a maltreated one against.
class NormalSound {
public:
    explicit NormalSound(const host::PluginLibrary& library);

    /// Puts the rate, the transport and the keyboard's controls back to rest, selects the program, and listens.
    [[nodiscard]] testing::AssertionResult comesFrom(PluginInstance& synth) const;

private:
    std::vector<double> levels;
};

} // namespace velmora::test
