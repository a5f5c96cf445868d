/*
 * Computes LFO speeds and steps the phase and output of single LFOs. An unmodulated speed from
 * lfoSpeed() goes into modulated(), whose settings step() then uses. The stored phase advances by
 * the increment alone; offset and skew only change where the wave is read.
 */
#include "engine/modulation/lfo.h"

#include "dsp/math.h"
#include "dsp/note_lengths.h"
#include "engine/control/schedule.h"
#include "engine/control/tempo_clock.h"
#include "engine/modulation/mod_block.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

constexpr double kLowestSpeedSetting = 0.0001; // a setting of exactly 0.0001f still stops the LFO
constexpr float kLfoRateScale = 1.71875f;
// Holds the skew within 0.005..0.995, so neither division in skewed() is by 0.
constexpr float kSkewRange = 0.495f;
// step() subtracts this again to keep the sum from going negative, because fraction() truncates
// towards 0. Phase 0.25 with offset -0.75 becomes 1.5, which reads the wave at 0.5.
constexpr float kLowestPhaseOffset = -2;

// In the order of LfoIndex. The phase and shape destinations are found by adding the index
// instead, so they must be consecutive in that order.
constexpr std::array<ModDest, kLfoCount> kSpeedDests{ModDest::PitchLfoSpeed, ModDest::FilterLfoSpeed,
                                                     ModDest::Lfo1Speed, ModDest::Lfo2Speed};

float fraction(float value) {
    return value - std::trunc(value);
}

float skewed(float phase, float skew) {
    // With skew 0.25, phase 0.25 reads the wave at 0.5 and phase 0.625 reads it at 0.75.
    return phase <= skew ? phase * 0.5f / skew : (phase - skew) * 0.5f / (1 - skew) + 0.5f;
}

float shapeAt(LfoShape shape, float phase) {
    switch (shape) {
    case LfoShape::SineUp: return 0.5f + 0.5f * std::sin(kTwoPi * phase);
    case LfoShape::SineDown: return 0.5f - 0.5f * std::sin(kTwoPi * phase);
    case LfoShape::CosUp: return 0.5f - 0.5f * std::cos(kTwoPi * phase);
    case LfoShape::CosDown: return 0.5f + 0.5f * std::cos(kTwoPi * phase);
    case LfoShape::TriangleUp: return 1 - std::abs(1 - 2 * phase);
    case LfoShape::TriangleDown: return std::abs(1 - 2 * phase);
    case LfoShape::SawUp: return phase;
    case LfoShape::SawDown: return 1 - phase;
    case LfoShape::SquareUp: return phase < 0.5f ? 0 : 1;
    case LfoShape::SquareDown: return phase < 0.5f ? 1 : 0;
    case LfoShape::SampleAndHold: break;
    }
    return 0;
}

} // namespace

float lfoSpeed(const ParamValues& params, const LfoParams& lfo, const TempoClock& clock) {
    const float setting = params[lfo.speed];
    if (setting < kLowestSpeedSetting)
        return 0;
    // Per 128 frames, so setting 1 gives 1024 * 1.71875 / 128 = 13.75 Hz at any sample rate.
    if (!params.isOn(lfo.sync))
        return std::exp2(10 * setting) * kLfoRateScale / clock.sampleRate();
    const float ticksPerWholeNote = 15 * clock.sampleRateOverTempo();
    return static_cast<float>(4 / (double{syncedSpeedLength(setting) * ticksPerWholeNote} + 1));
}

LfoSettings LfoSettings::modulated(int index, LfoShape shape, float speed, int period, const ModBlock& mod) {
    // The speed is scaled down to the instance's own period. A speed modulated to 0 stops the LFO.
    return {.lfoShape = shape,
            .lfoIncrement = speed * mod[kSpeedDests[index]] * (static_cast<float>(period) / kDecodePeriod),
            .lfoPhaseOffset = std::max(mod[ModDest::PitchLfoPhase + index], kLowestPhaseOffset),
            .lfoSkew = 0.5f + kSkewRange * std::clamp(mod[ModDest::PitchLfoShape + index], -1.0f, 1.0f)};
}

void Lfo::step(const LfoSettings& settings, Random& random) {
    sounding = settings.isRunning();
    if (!sounding)
        return;
    // Kept unwrapped because a sample and hold draws only when this reaches 1: 0.9 + 0.2 = 1.1
    // draws a value and leaves phase 0.1.
    const float advanced = lfoPhase + settings.lfoIncrement;
    lfoPhase = fraction(advanced);
    if (settings.lfoShape != LfoShape::SampleAndHold)
        lfoHeld = shapeAt(settings.lfoShape,
                          skewed(fraction(lfoPhase - kLowestPhaseOffset + settings.lfoPhaseOffset), settings.lfoSkew));
    else if (advanced >= 1)
        lfoHeld = random.randomUnit();
}

} // namespace velmora
