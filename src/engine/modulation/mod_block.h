#pragma once

#include "engine/fixed_list.h"
#include "engine/modulation/mod_rules.h"

#include <span>

namespace velmora {

/// Two free envelopes, two free LFOs, "Mod 1" to "Mod 8" and the two slots of the effects.
inline constexpr int kMatrixSlotCount = 14;

/// What one slot brings to its destination.
struct ModInput {
    /// What a source means to a destination with the level rule.
    enum class Role { Scales, MovesKnob, Nothing };

    float amount = 0; // -1..1
    float value = 0;
    float secondForm = 0;
    Role role = Role::Scales;
};

/// The modulation of every destination, for one voice or for the whole instrument.
class ModBlock {
public:
    explicit ModBlock(const ModRules& rules);

    float operator[](ModDest dest) const { return modValue[static_cast<int>(dest)]; }

    /// What controllers add to the knob of a level destination, before its curve.
    float controllerSum(ModDest dest) const { return modControllerSum[static_cast<int>(dest)]; }

    template <std::size_t Count>
    std::span<const float, Count> run(ModDest first) const {
        return std::span<const float, Count>(&modValue[static_cast<int>(first)], Count);
    }

    /// The destinations that may be away from their base.
    std::span<const ModDest> targets() const { return touched; }

    /// Takes back everything that has been applied, or what was applied to `dest`.
    void clear();
    void clear(ModDest dest);

    /// At most once for each slot between two calls of `clear()`.
    void apply(ModDest dest, const ModInput& input);

private:
    void applyToLevel(int index, const ModInput& input);

    const ModRules& rules;
    FixedList<ModDest, kMatrixSlotCount> touched;
    std::array<float, kModDestCount> modValue{};
    std::array<float, kModDestCount> modControllerSum{};
};

} // namespace velmora
