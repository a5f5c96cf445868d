/*
 * Works out each oscillator's phase increment at the reference note: tuning and vibrato scale one
 * common frequency, then the oscillator's knobs and the smoothed bend shift it by octaves.
 * Dividing by the sub-step rate keeps the pitch the same at any oversampling.
 */
#include "engine/control/master_pitch.h"

#include "engine/wave_reader.h"
#include "params/param_groups.h"

namespace velmora {
namespace {

constexpr float kReferenceNoteOverA4 = 110.0f / 440;

float knobOctaves(const ParamValues& params, const OscillatorParams& ids) {
    // Whole cents only, cut towards zero: a bipolar setting of 0.257 gives 25, or 25 / 1200
    // octave.
    const float cents = std::trunc(params.bipolar(ids.fine) * 100);
    return cents / 1200 + static_cast<float>(params.choice(ids.semi) - kSemiCentre) / 12;
}

} // namespace

void MasterPitch::update(const ParamValues& params, float pitchBendOctaves, float vibrato, float subStepRate) {
    bendSmoothed = smoothed(bendSmoothed, pitchBendOctaves, 0.9f);
    const float hertz =
        kReferenceNoteOverA4 * a4Reference * tuningRatio((params.bipolar(Param::GlobalTuning) + vibrato) / 12);
    const float increment = static_cast<float>(kPhaseMask) * hertz / subStepRate;
    for (int index = 0; index < kOscillatorCount; ++index) {
        Transposition& oscillator = oscillators[index];
        oscillator.octaves = knobOctaves(params, kOscillatorParams[index]) + bendSmoothed;
        oscillator.baseIncrement = std::trunc(increment * oscillator.ratio(oscillator.octaves));
    }
}

} // namespace velmora
