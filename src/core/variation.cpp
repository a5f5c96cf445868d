/*
 * Moves a chosen set of parameters at random. Modes 1 to 3 each walk a table of rows, where the
 * reach of a row decides how far its parameter may go; mode 4 instead draws a new type for each
 * effect slot and varies the mix and knobs around that type's defaults. Both paths end in
 * `varyContinuous()` or `varyStepped()`, which clamp what they move and store it as generated,
 * apart from the user's edits.
 */
#include "core/variation.h"

#include "core/fx_variation_defaults.h"

#include <span>

namespace velmora {
namespace {

/// How far a parameter may move.
enum class Reach {
    Wide,
    Narrow,
    Detune, // as wide, up to a limit
    Full,   // whatever the amount
    Mix,    // as narrow, and the effect stays audible without taking over
    Octave, // exactly one up or down, or not at all
};

struct Row {
    Param param;
    Reach reach;
};

using enum Reach;

// clang-format off
constexpr Row kVariationA[] = {
    {Param::Osc1Fine, Detune}, {Param::Osc1Type, Wide}, {Param::Osc1Pwm, Wide}, {Param::Osc1PwmSpeed, Narrow},
    {Param::Osc3Fine, Detune}, {Param::Osc3Type, Wide}, {Param::Osc3Pwm, Wide}, {Param::Osc3PwmSpeed, Narrow},
    {Param::FilterFrequency, Wide}, {Param::FilterEnvAmount, Wide}, {Param::FilterAttack, Wide},
    {Param::FilterDecay, Wide}, {Param::FilterSustain, Wide}, {Param::FilterRelease, Narrow},
    {Param::FilterLfoSpeed, Wide},
    {Param::AmpDecay, Wide}, {Param::AmpSustain, Wide}, {Param::AmpRelease, Narrow},
    {Param::Env1Decay, Wide}, {Param::Env1Sustain, Wide}, {Param::Lfo1Amount, Narrow}, {Param::Lfo2Amount, Narrow},
    {Param::Env2Decay, Wide}, {Param::Env2Sustain, Wide}, {Param::Lfo1Speed, Wide}, {Param::Lfo2Speed, Wide},
    {Param::Mod1Amount, Wide}, {Param::Mod1Amount + 1, Wide}, {Param::Mod1Amount + 2, Wide},
    {Param::Mod1Amount + 3, Wide},
    {Param::PortSpeed, Wide}, {Param::UnisonAmount, Wide},
    {Param::FxMix, Mix}, {Param::FxMix + 1, Mix}, {Param::FxMix + 2, Mix},
};

// Several parameters of the first table return with the opposite reach: the filter and amp
// releases and the LFO amounts are wide here, the mod amounts narrow.
constexpr Row kVariationB[] = {
    {Param::Osc1Semi, Octave}, {Param::Osc1Symmetry, Narrow},
    {Param::Osc2Fine, Detune}, {Param::Osc2Type, Wide},
    {Param::Osc3Semi, Octave}, {Param::Osc3SubVolume, Wide},
    {Param::FilterResonance, Wide}, {Param::FilterVelocityAmount, Narrow},
    {Param::FilterAttack, Wide}, {Param::FilterRelease, Wide}, {Param::AmpAttack, Wide}, {Param::AmpRelease, Wide},
    {Param::Env1Attack, Wide}, {Param::Env1Release, Wide}, {Param::Env2Attack, Wide}, {Param::Env2Release, Wide},
    {Param::Lfo1Amount, Wide}, {Param::Lfo2Amount, Wide},
    {Param::Mod1Amount, Narrow}, {Param::Mod1Amount + 1, Narrow}, {Param::Mod1Amount + 2, Narrow},
    {Param::Mod1Amount + 3, Narrow},
};

// `Osc1On` and `Osc2On` can cross the middle at the smallest amount, because `Full` ignores it.
// `Osc3On` is `Wide`, so from 0 it gets past 0.5 only with an amount above about 0.71.
constexpr Row kVariationC[] = {
    {Param::Osc1On, Full}, {Param::Osc1Fine, Detune}, {Param::Osc1Spread, Wide}, {Param::Osc1Semi, Octave},
    {Param::Osc2On, Full}, {Param::Osc2Spread, Wide}, {Param::Osc2FmMode, Wide}, {Param::Osc2FmAmount, Wide},
    {Param::Osc2Symmetry, Narrow},
    {Param::Osc3On, Wide}, {Param::Osc3Spread, Wide}, {Param::Osc3FmAmount, Wide}, {Param::Osc3FmMode, Wide},
    {Param::Osc3Symmetry, Wide},
    {Param::FilterType, Wide}, {Param::FilterDistortion, Wide}, {Param::FilterDecay, Wide},
    {Param::FilterRelease, Narrow}, {Param::Filter2Frequency, Wide}, {Param::FilterLfoWave, Wide},
    {Param::AmpDecay, Wide}, {Param::AmpSustain, Wide}, {Param::AmpRelease, Narrow},
    {Param::UnisonAmount, Wide},
    {Param::FxMix, Mix}, {Param::FxMix + 1, Mix}, {Param::FxMix + 2, Mix},
};
// clang-format on

constexpr float kDetuneLimit = 0.075f;
constexpr float kLowestMix = 0.065f;
constexpr float kHighestMix = 0.5f;
constexpr float kHighestKnob = 0.99f;
constexpr float kFxTypeRange = 0.6f; // up to "MultiDist"

class Variation {
public:
    // The amount is copied once, so one run uses the same reach for all its parameters.
    Variation(ParameterModel& model, Random& generator)
        : parameters(model), random(generator), amount(model.values()[Param::VariationAmount]) {}

    void varyRows(std::span<const Row> rows) {
        for (const Row& row : rows)
            vary(row.param, row.reach);
    }

    void varyEffects() {
        for (int slot = 0; slot < kFxSlotCount; ++slot)
            varyEffect(slot);
    }

private:
    // Squaring gives fine control at the low end: an amount of 0.5 moves a parameter by up to 0.25
    // when wide, and by up to 0.075 when narrow.
    float wide() const { return amount * amount; }
    float narrow() const { return 0.3f * amount * amount; }

    void vary(Param param, Reach reach) {
        switch (reach) {
        case Wide: return varyContinuous(param, wide());
        case Narrow: return varyContinuous(param, narrow());
        // The limit takes hold at an amount of about 0.27, whose square is 0.075; beyond that the
        // detuning grows no further.
        case Detune: return varyContinuous(param, std::min(wide(), kDetuneLimit));
        case Full: return varyContinuous(param, 1);
        case Mix: return varyContinuous(param, narrow(), kLowestMix, kHighestMix);
        case Octave: return varyStepped(param);
        }
    }

    void varyContinuous(Param param, float distance, float lowest = 0, float highest = 1) {
        // The draw becomes an offset on either side of the last edit. With an edit of 0.5, a
        // distance of 0.25 and a draw of 0.9, the offset is 0.8 x 0.25 = 0.2 and the value 0.7.
        const float value = (2 * random.randomUnit() - 1) * distance + parameters.edited(param);
        parameters.setGenerated(param, std::clamp(value, lowest, highest));
    }

    /// Starts from the last result, so that repeated variations can walk over several octaves.
    void varyStepped(Param param) {
        // The cast cuts 0..2.99 down to 0, 1 or 2, hence -1, 0 or 1 octave, each for about a third
        // of the draws. A factor below 3 keeps a draw of exactly 1 from giving two octaves.
        const int octaves = static_cast<int>(random.randomUnit() * 2.99) - 1;
        const float moved = parameters.generated(param) + static_cast<float>(octaves) * kSemiValuePerOctave;
        parameters.setGenerated(param, octaves == 0 ? parameters.values()[param] : std::clamp(moved, 0.0f, 1.0f));
    }

    void varyEffect(int slot) {
        // The type must be drawn before the next line, which reads it back to find the defaults
        // that belong to it.
        varyContinuous(Param::FxType + slot, kFxTypeRange, 0, kFxTypeRange);
        const FxSetting& start = fxVariationDefaults[parameters.values().choice(Param::FxType + slot)];

        // The default is set first so that the variation moves around it and not around the mix of
        // the previous effect. The knobs below follow the same order.
        parameters.set(Param::FxMix + slot, start.mix);
        vary(Param::FxMix + slot, Mix);
        for (int knob = 0; knob < kFxKnobCount; ++knob) {
            parameters.set(fxKnob(slot, knob), start.knobs[knob]);
            // At the full amount a knob that starts at 0.5 lands between 0.2 and 0.8; one that
            // starts at 0.9 is stopped at 0.99.
            varyContinuous(fxKnob(slot, knob), narrow(), 0, kHighestKnob);
        }
    }

    ParameterModel& parameters;
    Random& random;
    float amount;
};

} // namespace

void varyParameters(ParameterModel& parameters, int mode, Random& random) {
    Variation variation(parameters, random);
    switch (mode) {
    case 1: return variation.varyRows(kVariationA);
    case 2: return variation.varyRows(kVariationB);
    case 3: return variation.varyRows(kVariationC);
    case 4: return variation.varyEffects();
    }
}

} // namespace velmora
