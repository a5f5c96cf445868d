#pragma once

#include "dsp/lookup_tables.h"
#include "dsp/note_lengths.h"
#include "effects/fx_context.h"

namespace velmora {

/// The effects' sine LFO, with a phase of 24 bits.
class FxLfo {
public:
    /// How often its owner calls `advance`, in frames.
    enum class Step { EveryFrame = 1, EveryTick16 = 16 };

    /// The increment of a chorus LFO, which steps on every frame: 0.0067 Hz to 6.9 Hz.
    static float freeIncrement(float knob, const FxContext& context) {
        return std::exp2(10 * knob) * context.invSampleRate * 112640;
    }

    void setIncrement(float perStep) { increment = static_cast<std::uint32_t>(perStep); }

    /// One cycle for each note length. At "Off" the increment is all but a whole cycle, so the phase creeps backwards.
    void setSyncedSpeed(float knob, const FxContext& context, Step step) {
        const float period = syncedSpeedLength(knob) * context.samplesPerWholeNote + 1;
        setIncrement(kPhaseMask / period * static_cast<float>(step));
    }

    /// `cycles` is in 0..1.
    void restart(double cycles = 0) { fxLfoPhase = static_cast<std::uint32_t>(cycles * kPhaseMask); }
    void advance() { fxLfoPhase = (fxLfoPhase + increment) & kPhaseMask; }

    float bipolar() const { return tables.sineTable[fxLfoPhase >> kFractionBits]; }
    float unipolar() const { return tables.sineTableUnipolar[fxLfoPhase >> kFractionBits]; }

    /// A factor that swings between 1 - depth and 1.
    float dip(float depth) const { return (1 - depth) + depth * unipolar(); }

    /// A pan position that swings about the centre; at `amount` 1 from side to side.
    float panPosition(float amount) const { return 0.5f * amount * bipolar() + 0.5f; }

private:
    static constexpr std::uint32_t kPhaseMask = 0xFFFFFF;
    static constexpr int kFractionBits = 8;

    const LookupTables& tables = lookupTables();
    std::uint32_t fxLfoPhase = 0;
    std::uint32_t increment = 0;
};

/// A triangle from 0 up to 1 and back.
class TriangleLfo {
public:
    void restart() { phase = 0; }

    float next(float cyclesPerStep) {
        phase += cyclesPerStep;
        phase -= std::trunc(phase);
        return 1 - std::abs(2 * phase - 1);
    }

private:
    float phase = 0;
};

/// The slow stretch of an echo's times, by up to an eighth.
class Wobble {
public:
    /// The increment of the stereo echoes, which have no speed knob, times the sample rate: 0.107 Hz.
    static constexpr float kFixedSpeed = 28835840;

    void set(float amountKnob, float speed, const FxContext& context) {
        depth = 0.125f * std::sqrt(amountKnob);
        lfo.setIncrement(speed * context.invSampleRate);
    }

    void restart() { lfo.restart(); }

    /// The factor for the next 16 frames.
    float next() {
        lfo.advance();
        return 1 + depth * lfo.unipolar();
    }

private:
    FxLfo lfo;
    float depth = 0;
};

} // namespace velmora
