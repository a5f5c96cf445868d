/*
 * Writes a blend of two programs into the parameter model, one table of runs after another. Values
 * in the first table move smoothly between the programs, while the other two tables choose one
 * program's value. `setEach` walks the runs and hands the results to `ParameterModel::set`, so a
 * morph counts as a series of edits. Parameters outside the tables keep their current values.
 */
#include "core/morph.h"

#include <span>

namespace velmora {
namespace {

/// Both ends are included.
struct Run {
    Param first;
    // An entry with a single name is thus a run of one parameter.
    Param last = first;
};

// clang-format off
constexpr Run kInterpolated[] = {
    {Param::MainVolume, Param::PortSpeed}, {Param::UnisonAmount}, {Param::AnalogDrift},
    {Param::Osc1Volume, Param::Osc1PwmSpeed}, {Param::Osc1Tracking},
    {Param::Osc2Volume, Param::Osc2PwmSpeed}, {Param::Osc2FmAmount, Param::Osc2Tracking},
    {Param::Osc3Volume, Param::Osc3PwmSpeed}, {Param::Osc3FmAmount, Param::Osc3Tracking},
    {Param::FilterFrequency, Param::FilterRelease}, {Param::Filter2Frequency},
    {Param::FilterLfoSpeed, Param::FilterLfoAmountControl},
    {Param::AmpAttack, Param::AmpRelease},
    {Param::PitchLfoAmount, Param::PitchLfoAmountControl}, {Param::PitchLfoSpeed},
    {Param::Env1Attack, Param::Env2Release}, {Param::Env1KeyToSpeed, Param::EnvAmountControl},
    {Param::Lfo1Speed, Param::Lfo2Speed}, {Param::LfoAmountControl, Param::Lfo2Destination},
    {Param::Mod1AmountControl, Param::Mod1AmountControl + 3}, {Param::Mod1Amount, Param::Mod1ModSource + 3},
};

/// Each is taken from one of the two programs, by a draw of its own.
constexpr Run kPicked[] = {
    {Param::PortMode, Param::PlayMode},
    {Param::Osc1On, Param::Osc3On}, {Param::Osc1FreeRunning, Param::Osc3FreeRunning},
    {Param::Osc1Type}, {Param::Osc2Type}, {Param::Osc3Type}, {Param::Osc1Output}, {Param::Osc2Output},
    {Param::FilterType}, {Param::Filter2Type},
    {Param::FilterLfoWave, Param::FilterLfoSync}, {Param::FilterLfoModSource},
    {Param::PitchLfoModSource}, {Param::PitchLfoSync, Param::PitchBendUp},
    {Param::Env1Destination, Param::EnvModSource},
    {Param::Lfo1Wave, Param::Lfo2Sync}, {Param::Lfo1Amount, Param::Lfo2Amount}, {Param::LfoModSource},
    {Param::Mod1Source, Param::Mod1Source + 3}, {Param::Mod1Destination, Param::Mod1Destination + 3},
};

/// These make sense only together, so one draw picks them all.
constexpr Run kPickedTogether[] = {
    {Param::FxType, fxKnob(kFxSlotCount - 1, kFxKnobCount - 1)}, {Param::FxMod1Source, Param::FxMod2Destination},
    {Param::ArpSteps, Param::ArpLatch},
    {Param::VocoderSource, Param::SampleName + (kSampleNameLength - 1)},
};
// clang-format on

void setEach(ParameterModel& parameters, std::span<const Run> runs, auto valueAt) {
    for (const Run& run : runs) {
        // Runs follow the numbering of `Param`, so a parameter inserted between two ends joins
        // that run.
        for (Param param = run.first; param <= run.last; param = param + 1)
            parameters.set(param, valueAt(indexOf(param)));
    }
}

} // namespace

void morphParameters(ParameterModel& parameters, const ProgramValues& a, const ProgramValues& b, float morphAmount,
                     Random& random) {
    // With `a` at 0.2, `b` at 0.6 and `morphAmount` at 0.25 this gives 0.2 + 0.4 * 0.25 = 0.3.
    const auto interpolate = [&](int index) {
        return std::clamp(a[index] + (b[index] - a[index]) * morphAmount, 0.0f, 1.0f);
    };
    // At 0.25, `b` wins only when the draw is below 0.25, so its share grows with `morphAmount`.
    const auto pickSource = [&]() -> const ProgramValues& { return morphAmount > random.randomUnit() ? b : a; };
    const auto morphPickDiscrete = [&](int index) { return pickSource()[index]; };

    setEach(parameters, kInterpolated, interpolate);
    setEach(parameters, kPicked, morphPickDiscrete);
    // The capture draws once, before the loop starts, so a single program supplies the whole
    // table.
    setEach(parameters, kPickedTogether, [&source = pickSource()](int index) { return source[index]; });
}

} // namespace velmora
