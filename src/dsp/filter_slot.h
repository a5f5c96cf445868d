#pragma once

#include "dsp/biquad.h"
#include "dsp/comb.h"
#include "dsp/formant_bank.h"
#include "dsp/ladder.h"
#include "dsp/one_pole.h"
#include "dsp/state_variable.h"
#include "params/choices.h"

#include <array>
#include <cstdint>

namespace velmora {

struct FilterSettings {
    FilterType type = FilterType::Bypass;
    float cutoff = 0;    // Hz
    float resonance = 0; // 0..1
    float vowel = 0;     // 0..FormantBank::kVowelRange, for the last three types

    bool operator==(const FilterSettings&) const = default;
};

/// What all filters of an instance share.
struct FilterContext {
    float sampleRate = 44100;
    /// With no oscillator on, the voice filters resonate by themselves and every `filterTick` is louder.
    bool oscillatorsOff = false;

    bool operator==(const FilterContext&) const = default;
};

/// One filter of any type, for one channel. It recovers by itself from any overload.
class FilterSlot {
public:
    /// A voice's filter takes two sub-steps for each sample, and so reaches twice as high as an effect's.
    enum class Use { Effect, Voice };

    FilterSlot() : FilterSlot(Use::Effect) {}
    explicit FilterSlot(Use use) : use(use), kernels(&kKernelsByUse[static_cast<int>(use)]) {}

    /// Costs only a comparison while nothing changes. A new type starts from rest; `Bypass` changes nothing.
    void updateFilterCoefficients(const FilterSettings& newSettings, const FilterContext& newContext) {
        if (newSettings.type != FilterType::Bypass && (newSettings != settings || newContext != context))
            retune(newSettings, newContext);
    }

    /// One sample through the gate, the drive, the filter and the final clip. `level` is the size of the signal: near
    /// 0 it closes the gate, and with `divideByLevel` the drive and the filter see the signal at full size.
    float filterTick(FilterType type, float input, const FilterContext& now, float level = 1,
                     bool divideByLevel = false) {
        if (level < kGateLevel && (!now.oscillatorsOff || level == 0)) [[unlikely]]
            return 0;
        if (now.oscillatorsOff) [[unlikely]]
            return tickSelfOscillating(type, input, level, divideByLevel);
        return divideByLevel ? level * clipped(runDriven(type, input / level)) : clipped(runDriven(type, input));
    }

    /// One sample through the bare filter.
    float filterTickPlain(FilterType type, float input) { return recovered(run(type, input)); }

    /// One step of the state-variable section alone, as tuned by one of the types `LowPass12` to `Notch12`.
    StateVariable::Outputs stepStateVariable(float input) {
        const StateVariable::Outputs outputs = stateVariable.step(input);
        if (std::abs(outputs.low) < kRunawayLevel) [[likely]]
            return outputs;
        stateVariable.clear();
        return {};
    }

    /// Brings the filter to rest for a new note. The comb line and the formant bank ring on.
    void clearMemories();

    /// Makes the comb types start from a burst of noise. Costs nothing while another type runs.
    void exciteComb(std::uint32_t seed) { comb.excite(seed); }

    /// Makes the next coefficient update treat its type as new.
    void forgetType() { settings.type = FilterType::Bypass; }

    /// A sixteenth of the angle that a sine at the cutoff turns through in one frame.
    double cutoffPhaseStep() const { return 0.39269876 * limitedCutoff() / context.sampleRate; }

    float filterDrive = 0;
    bool filterDriveOn = false;

private:
    static constexpr float kGateLevel = 0.001f;
    static constexpr float kSelfOscillationGain = 8;
    static constexpr float kRunawayLevel = 1e9f;

    using Kernel = float (*)(FilterSlot&, float input);
    using Kernels = std::array<Kernel, kFilterTypeCount>;
    static const std::array<Kernels, 2> kKernelsByUse;
    friend struct FilterStructures;

    float run(FilterType type, float input) { return (*kernels)[static_cast<int>(type)](*this, input); }

    float runDriven(FilterType type, float input) {
        return run(type, filterDriveOn ? clip(saturated(input, filterDrive), -1, 1) : input);
    }

    float clipped(float output) {
        if (std::abs(output) <= kClipLevel) [[likely]]
            return output;
        return clip10(recovered(output));
    }

    float recovered(float output) {
        if (std::abs(output) < kRunawayLevel) [[likely]]
            return output;
        clearEverything();
        return 0;
    }

    float tickSelfOscillating(FilterType type, float input, float level, bool divideByLevel);
    void retune(FilterSettings newSettings, FilterContext newContext);
    void clearEverything();
    float subSteps() const { return use == Use::Voice ? 2 : 1; }
    float limitedCutoff() const;
    float limitedResonance() const;

    Use use;
    const Kernels* kernels;
    FilterSettings settings;
    FilterContext context;
    Biquad biquad;
    StateVariable stateVariable;
    OnePole onePole;
    Ladder ladder;
    FormantBank formants;
    Comb comb; // last, so that its long line does not come between the others in the cache
};

} // namespace velmora
