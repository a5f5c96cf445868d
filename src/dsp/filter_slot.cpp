/*
 * Turns a filter type, cutoff, resonance and vowel into tuned sections, and provides the function
 * that runs each type for one sample. One table row describes each type; `retune` reads it at run
 * time to choose which sections to tune, while the kernels read the same row at compile time, so
 * tuning and processing stay in step. Types share the section objects of a slot, which is why a
 * change of type has to clear their state first. Results that run away or turn into NaN lead to
 * `clearEverything`.
 */
#include "dsp/filter_slot.h"

#include "dsp/biquad_design.h"

#include <utility>

namespace velmora {
namespace {

/// The section that a signal meets first. A front section makes the core's slope steeper.
enum class Front { None, OnePole, Biquad };

/// The section that resonates.
enum class Core { None, Biquad, StateVariable, Ladder3, Ladder4, Comb, Formants };

enum class Response { Low, High, Band, Notch };

// One row of the table. The defaults let a row leave out what it does not need: comb and formant
// rows give no response, as nothing reads it there.
struct Structure {
    Front front;
    Core core;
    // Shared by front and core, so a steeper low-pass is a low-pass twice over.
    Response response = Response::Low;
    // Applied once to the finished sample, after the sub-steps have been averaged.
    float gain = 1;
};

constexpr float kRoot2 = 1.4142135f;

/// In the order of `FilterType`.
constexpr std::array<Structure, kFilterTypeCount> kStructures = {{
    {Front::None, Core::None},
    {Front::OnePole, Core::None, Response::Low},
    {Front::OnePole, Core::None, Response::High},
    {Front::None, Core::StateVariable, Response::Low, kRoot2},
    {Front::None, Core::StateVariable, Response::High, kRoot2},
    {Front::None, Core::StateVariable, Response::Band, 2},
    {Front::None, Core::StateVariable, Response::Notch, kRoot2},
    {Front::None, Core::Biquad, Response::Low, kRoot2},
    {Front::None, Core::Biquad, Response::High, 2 * kRoot2},
    {Front::None, Core::Ladder3, Response::Band},
    {Front::None, Core::Ladder3, Response::Notch},
    {Front::OnePole, Core::StateVariable, Response::Low, kRoot2},
    {Front::OnePole, Core::StateVariable, Response::High, kRoot2},
    {Front::Biquad, Core::StateVariable, Response::Low, kRoot2},
    {Front::Biquad, Core::StateVariable, Response::High, kRoot2},
    {Front::None, Core::Ladder4, Response::Band},
    {Front::None, Core::Ladder4, Response::Notch},
    {Front::None, Core::Ladder4, Response::Low, 2},
    {Front::None, Core::Ladder4, Response::High, 0.5f},
    {Front::Biquad, Core::StateVariable, Response::Band, 2},
    {Front::Biquad, Core::StateVariable, Response::Notch, kRoot2},
    {Front::Biquad, Core::Ladder4, Response::Low, 2},
    {Front::Biquad, Core::Ladder4, Response::High, 2},
    {Front::None, Core::Comb},
    {Front::None, Core::Comb},
    {Front::None, Core::Formants},
    {Front::None, Core::Formants},
    {Front::None, Core::Formants},
}};

// A slot has a single biquad, so no row may use one both as front and as core. This test covers
// either place, for tuning and for stepping alike.
constexpr bool hasBiquad(const Structure& structure) {
    return structure.front == Front::Biquad || structure.core == Core::Biquad;
}

// Comb and formants are tuned against the plain sample rate, so a second step in each sample would
// move their pitch up an octave. With no core there is nothing to gain from a second step.
constexpr bool takesSubSteps(Core core) {
    return core != Core::None && core != Core::Comb && core != Core::Formants;
}

// A template because the state-variable filter and the ladder each have their own `Outputs` type
// with the same field names.
constexpr float pick(Response response, const auto& outputs) {
    switch (response) {
    case Response::Low: return outputs.low;
    case Response::High: return outputs.high;
    case Response::Band: return outputs.band;
    default: return outputs.notch;
    }
}

/// The cutoff and the resonance in the forms that the sections take.
struct Tuning {
    float frequency; // as a share of the sub-step rate
    // Of pi times `frequency`, which is half the angle that the cutoff turns through in one
    // sub-step.
    SineCosine angle;
    // Already limited, but above 1 when the filter is to oscillate by itself.
    float resonance;
};

// The band widens with resonance: 0.5 at a frequency of 0.1 gives 0.051. The cap of 0.4 keeps the
// angle near 1.26, inside the right angle that `smallAngleSineCosine` covers.
BiquadCoefficients bandPassFor(const Tuning& tuning) {
    const float bandwidth = std::min(0.4f, 0.001f + tuning.resonance * tuning.frequency);
    const SineCosine width = smallAngleSineCosine(kPi * bandwidth);
    return biquad_design::bandPass(tuning.angle, {width.sine + 0.00015f, width.cosine});
}

BiquadCoefficients biquadFor(const Structure& structure, const Tuning& tuning) {
    // In front of another section, a low-pass or high-pass adds slope only.
    const float peak = structure.core == Core::Biquad ? tuning.resonance : 0;
    // Unlike low-pass and high-pass, band-pass and notch use the resonance even in front of
    // another section.
    switch (structure.response) {
    case Response::Low: return biquad_design::lowPass(tuning.angle, peak);
    case Response::High: return biquad_design::highPass(tuning.angle, peak);
    case Response::Band: return bandPassFor(tuning);
    default: return biquad_design::notch(tuning.angle, tuning.resonance);
    }
}

FormantBank::Bands formantLayoutFor(const FilterSettings& settings) {
    switch (settings.type) {
    case FilterType::Vocal: return FormantBank::vocal(settings.vowel);
    case FilterType::Formant2: return FormantBank::twoPairs(settings.vowel);
    default: return FormantBank::evenSpread(settings.vowel);
    }
}

// The fourth root lifts small settings: 0.1 gives about 0.56 and 0.5 about 0.84. A boosted
// resonance gives a value above 1, at most about 1.11.
float combFeedbackFor(FilterType type, float resonance) {
    const float feedback = std::sqrt(std::sqrt(resonance));
    return type == FilterType::CombNegative ? -feedback : feedback;
}

} // namespace

/// Compiles each structure into a kernel of its own, so that a sample meets no decision about its type.
struct FilterStructures {
    template <std::size_t Type>
    static float subStep(FilterSlot& slot, float input) {
        // Being a constant, the row lets `if constexpr` keep just the sections this type uses.
        constexpr Structure structure = kStructures[Type];
        if constexpr (hasBiquad(structure))
            input = slot.biquad.step(input);

        if constexpr (structure.core == Core::StateVariable)
            return pick(structure.response, slot.stateVariable.step(input));
        else if constexpr (structure.core == Core::Ladder3)
            return pick(structure.response, slot.ladder.step<3>(input));
        else if constexpr (structure.core == Core::Ladder4)
            return pick(structure.response, slot.ladder.step<4>(input));
        else if constexpr (structure.core == Core::Comb)
            return slot.comb.step(input);
        else if constexpr (structure.core == Core::Formants)
            return slot.formants.step(input);
        else
            return input;
    }

    template <std::size_t Type, FilterSlot::Use U>
    [[gnu::flatten]] static float kernel(FilterSlot& slot, float input) {
        // The one-pole front runs once for each sample, outside the sub-steps, whereas a biquad
        // front runs inside `subStep`.
        constexpr Structure structure = kStructures[Type];
        if constexpr (structure.front == Front::OnePole)
            input = structure.response == Response::Low ? slot.onePole.lowPass(input) : slot.onePole.highPass(input);

        // A voice feeds the same input to both sub-steps and averages the two outputs, hence half
        // the gain on their sum.
        const float first = subStep<Type>(slot, input);
        if constexpr (U == FilterSlot::Use::Voice && takesSubSteps(structure.core))
            return (first + subStep<Type>(slot, input)) * (structure.gain / 2);
        else
            return first * structure.gain;
    }

    template <FilterSlot::Use U>
    static constexpr FilterSlot::Kernels kernels() {
        // Expands to one kernel for each type index, so the position in the array equals both the
        // table row and the `FilterType` value that `run` looks up.
        return []<std::size_t... Types>(std::index_sequence<Types...>) {
            return FilterSlot::Kernels{kernel<Types, U>...};
        }
        (std::make_index_sequence<kFilterTypeCount>());
    }
};

// Effect comes before Voice because the constructor indexes this by the value of `Use`. Constant
// initialization makes it ready for slots that are themselves built during static initialization.
constinit const std::array<FilterSlot::Kernels, 2> FilterSlot::kKernelsByUse = {
    FilterStructures::kernels<Use::Effect>(), FilterStructures::kernels<Use::Voice>()};

// With `divideByLevel` the level counts twice. At level 0.5 the filter sees twice the input, its
// output is multiplied by 4 and clipped, and the result is halved. The division is defined because
// `filterTick` returns early at level 0.
float FilterSlot::tickSelfOscillating(FilterType type, float input, float level, bool divideByLevel) {
    const float size = divideByLevel ? level : 1;
    return size * clipped(runDriven(type, input / size) * (kSelfOscillationGain * level));
}

void FilterSlot::retune(FilterSettings newSettings, FilterContext newContext) {
    // Must come before the new settings are stored. The comb is left out, so its line rings on
    // through a change of type.
    if (newSettings.type != settings.type) {
        clearMemories();
        formants.clear();
    }
    // `limitedCutoff`, `limitedResonance` and `subSteps` work from the members, so both must be
    // stored before the lines below.
    settings = newSettings;
    context = newContext;

    constexpr float kLowestCutoff = 50; // for each sub-step
    const float cutoff = limitedCutoff();
    // A voice at 1000 Hz and 44100 Hz gets 500 / 44100, about 0.0113, which is 1000 Hz as a share
    // of its 88200 sub-steps per second. The floor applies after the division, so it is 100 Hz for
    // a voice and 50 Hz for an effect.
    const float frequency = std::max(kLowestCutoff, (cutoff + 0.001f) * (1 / subSteps())) * (1 / context.sampleRate);
    const Tuning tuning{frequency, smallAngleSineCosine(kPi * frequency), limitedResonance()};
    const Structure& structure = kStructures[static_cast<int>(settings.type)];

    if (structure.front == Front::OnePole)
        onePole.setGain(2 * frequency);
    if (hasBiquad(structure))
        biquad.tune(biquadFor(structure, tuning));

    constexpr float kThreeStageResonance = 0.8f;
    switch (structure.core) {
    case Core::StateVariable: return stateVariable.tune(tuning.angle.sine, tuning.resonance);
    case Core::Ladder3: return ladder.tune(frequency, kThreeStageResonance * tuning.resonance);
    case Core::Ladder4: return ladder.tune(frequency, tuning.resonance);
    // Comb and formants take the cutoff itself, with neither the floor nor the division by
    // sub-steps.
    case Core::Comb: return comb.tune(cutoff, context.sampleRate, combFeedbackFor(settings.type, tuning.resonance));
    case Core::Formants:
        return formants.tune(formantLayoutFor(settings), cutoff / context.sampleRate, tuning.resonance);
    default: return;
    }
}

// At 44100 Hz the limit is 8820 Hz for an effect and 17640 Hz for a voice. With 0 as the first
// argument, `std::max` also turns a NaN cutoff into 0.
float FilterSlot::limitedCutoff() const {
    constexpr float kHighestShareOfStepRate = 0.2f;
    return std::min(std::max(0.0f, settings.cutoff), kHighestShareOfStepRate * context.sampleRate * subSteps());
}

// The boost comes after the limit, so the result reaches about 1.499, and settings above two
// thirds pass 1, where the state-variable filter oscillates.
float FilterSlot::limitedResonance() const {
    constexpr float kHighest = 0.9995f;
    constexpr float kSelfOscillationBoost = 1.5f;
    const float resonance = std::min(clampUnit(settings.resonance), kHighest);
    return context.oscillatorsOff && use == Use::Voice ? resonance * kSelfOscillationBoost : resonance;
}

void FilterSlot::clearMemories() {
    onePole.clear();
    biquad.clear();
    stateVariable.clear();
    ladder.clear();
}

// The comb and the formant bank feed back too, so a NaN left in either would return with the next
// sample.
void FilterSlot::clearEverything() {
    clearMemories();
    formants.clear();
    comb.clear();
}

} // namespace velmora
