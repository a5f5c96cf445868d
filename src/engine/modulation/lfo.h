#pragma once

#include "dsp/random.h"
#include "params/param_groups.h"
#include "params/param_values.h"

namespace velmora {

class ModBlock;
class TempoClock;

/// The order of the LFOs wherever there is one of each.
enum LfoIndex { kPitchLfo, kFilterLfo, kFreeLfo1, kFreeLfo2, kLfoCount };

/// The cycles that an unmodulated LFO covers in 128 frames; 0 if it is stopped.
float lfoSpeed(const ParamValues& params, const LfoParams& lfo, const TempoClock& clock);

struct LfoSettings {
    /// For an instance of LFO `index` that takes a step every `period` frames and is modulated by `mod`.
    static LfoSettings modulated(int index, LfoShape shape, float speed, int period, const ModBlock& mod);

    bool isRunning() const { return lfoIncrement != 0; }

    LfoShape lfoShape = LfoShape::SineUp;
    float lfoIncrement = 0;
    float lfoPhaseOffset = 0;
    float lfoSkew = 0.5f; // the phase at which the wave is half through
};

class Lfo {
public:
    /// A stopped LFO keeps its phase and puts out 0.
    void step(const LfoSettings& settings, Random& random);
    void mute() { sounding = false; }
    /// Makes a sample and hold start again from 0.
    void forgetHeld() { lfoHeld = 0; }
    void restart() { lfoPhase = 0; }

    /// 0..1.
    float unipolar() const { return sounding ? lfoHeld : 0; }

    /// -1..1, and 0 while the LFO is stopped or muted.
    float swing() const { return sounding ? 2 * lfoHeld - 1 : 0; }

private:
    float lfoPhase = 0;
    float lfoHeld = 0;
    bool sounding = false;
};

} // namespace velmora
