/*
 * Collects the modulation of each destination, starting from the base that its rule gives and
 * changed by one slot after another, and resets only the destinations that were touched.
 */
#include "engine/modulation/mod_block.h"

#include <cmath>

namespace velmora {

ModBlock::ModBlock(const ModRules& rules) : rules(rules) {
    for (int index = 0; index < kModDestCount; ++index)
        modValue[index] = rules.base(static_cast<ModDest>(index));
}

void ModBlock::clear() {
    for (const ModDest dest : touched)
        clear(dest);
    touched.clear();
}

void ModBlock::clear(ModDest dest) {
    modValue[static_cast<int>(dest)] = rules.base(dest);
    modControllerSum[static_cast<int>(dest)] = 0;
}

void ModBlock::apply(ModDest dest, const ModInput& input) {
    constexpr float kPitchRangeInCents = 3600;
    // Two slots may add the same destination; clearing it twice does no harm. The list has room
    // for one entry per slot.
    touched.add(dest);
    const int index = static_cast<int>(dest);
    float& sum = modValue[index];
    switch (rules[dest]) {
    case ModRule::None: break;
    // Whole cents, turned into octaves: amount 1 and value 0.5 give 1800 cents, or 1.5.
    case ModRule::Pitch: sum += input.amount * 0.01f * std::trunc(input.value * kPitchRangeInCents) / 12; break;
    case ModRule::Fine: sum += input.amount * input.secondForm / 12; break;
    case ModRule::Linear: sum += input.amount * input.value; break;
    case ModRule::Bipolar: sum += input.amount * input.secondForm; break;
    case ModRule::Level: applyToLevel(index, input); break;
    // Amount 0.5 with value 1 doubles the value.
    case ModRule::Exponential: sum *= std::exp2(2 * input.amount * input.value); break;
    }
}

void ModBlock::applyToLevel(int index, const ModInput& input) {
    if (input.role == ModInput::Role::MovesKnob) {
        modControllerSum[index] += input.amount * input.value;
    } else if (input.role == ModInput::Role::Scales) {
        const float depth = std::abs(input.amount);
        // A negative amount inverts the source: -0.5 with second form 0.25 gives a factor of 0.5 +
        // 0.75 * 0.5 = 0.875.
        modValue[index] *= (1 - depth) + (input.amount > 0 ? input.secondForm : 1 - input.secondForm) * depth;
    }
}

} // namespace velmora
