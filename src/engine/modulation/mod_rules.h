#pragma once

#include "params/choices.h"

#include <array>
#include <initializer_list>

namespace velmora {

/// How a slot changes its destination.
enum class ModRule : char {
    None,        // this side of the matrix does not serve the destination
    Pitch,       // adds up to three octaves, in whole cents
    Fine,        // adds up to a semitone
    Linear,      // adds the source
    Bipolar,     // adds the source in its second form
    Level,       // scales a gain; a controller moves the knob instead
    Exponential, // scales a speed by up to two octaves
};

/// The rule of each destination on one side of the matrix.
class ModRules {
public:
    constexpr ModRule operator[](ModDest dest) const { return rules[static_cast<int>(dest)]; }

    /// What a destination reads while nothing modulates it.
    constexpr float base(ModDest dest) const {
        return (*this)[dest] == ModRule::Level || (*this)[dest] == ModRule::Exponential ? 1 : 0;
    }

    constexpr void set(ModRule rule, std::initializer_list<ModDest> dests) {
        for (const ModDest dest : dests)
            setRun(rule, dest, 1);
    }

    constexpr void setRun(ModRule rule, ModDest first, int count) {
        for (int offset = 0; offset < count; ++offset)
            rules[static_cast<int>(first + offset)] = rule;
    }

private:
    std::array<ModRule, kModDestCount> rules{};
};

inline constexpr ModRules kVoiceModRules = [] {
    using enum ModDest;
    ModRules rules;
    rules.set(ModRule::Pitch, {MainPitch, Semi1, Semi2, Semi3});
    rules.set(ModRule::Fine, {Fine1, Fine2, Fine3});
    rules.set(ModRule::Level, {Volume1, Volume2, Volume3, Fm2, Fm3});
    rules.set(ModRule::Exponential, {Pwm1Speed, Pwm2Speed, Pwm3Speed, FilterLfoSpeed, Lfo1Speed, Lfo2Speed});
    rules.set(ModRule::Exponential, {AmpEnvSpeed, FilterEnvSpeed, Env1Speed, Env2Speed});
    rules.set(ModRule::Bipolar, {FilterEnvAmount, Panning});
    rules.set(ModRule::Linear, {Symmetry1, Symmetry2, Symmetry3, Sub1, Sub2, Sub3, Pwm1, Pwm2, Pwm3});
    rules.set(ModRule::Linear, {FilterFrequency, FilterResonance, FilterDistortion, FilterPan});
    rules.set(ModRule::Linear, {Filter2Frequency, Filter2Resonance, Wave1, Wave2, Wave3});
    rules.set(ModRule::Linear, {Lfo1Amount, Lfo2Amount, Env1Amount, Env2Amount});
    rules.set(ModRule::Linear, {FilterLfoPhase, Lfo1Phase, Lfo2Phase, FilterLfoShape, Lfo1Shape, Lfo2Shape});
    rules.set(ModRule::Linear, {FilterLfoDelay, Lfo1Delay, Lfo2Delay});
    return rules;
}();

inline constexpr ModRules kGlobalModRules = [] {
    using enum ModDest;
    ModRules rules;
    rules.set(ModRule::Level, {Volume});
    rules.set(ModRule::Exponential, {PitchLfoSpeed, FilterLfoSpeed, Lfo1Speed, Lfo2Speed, Env1Speed, Env2Speed});
    rules.set(ModRule::Linear, {Portamento, PitchLfoAmount});
    rules.setRun(ModRule::Linear, PitchLfoPhase, 4);
    rules.setRun(ModRule::Linear, PitchLfoShape, 4);
    for (const ModDest mix : {Fx1Mix, Fx2Mix, Fx3Mix}) {
        rules.setRun(ModRule::Linear, mix, 2);
        rules.setRun(ModRule::Bipolar, mix + 2, 8);
    }
    for (const ModDest attack : {AmpAttack, FilterAttack, Env1Attack, Env2Attack})
        rules.setRun(ModRule::Bipolar, attack, 5);
    return rules;
}();

} // namespace velmora
