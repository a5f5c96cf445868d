#pragma once

#include "dsp/filter_slot.h"
#include "engine/control/arp_settings.h"
#include "engine/modulation/envelope.h"
#include "engine/modulation/lfo.h"
#include "engine/oscillator.h"

namespace velmora {

struct OscillatorSwitches {
    OscillatorSettings rendering;
    bool oscOn = false;
    bool oscOutputOn = false; // else it only modulates
    bool freeRunOn = false;
    bool oscTrack = false;
    float spreadRatioUp = 1;
    float spreadRatioDown = 1;
    float pwmSpeed = 0; // in cycles for each 16 frames
    float symmetrySetting = 0.5f;
};

enum class FilterRouting {
    Serial,
    Split1, // two filters of filter 1's type, left and right
    Split2, // the same, with oscillator 1 on the left only and oscillator 2 on the right
};

struct FilterSwitches {
    FilterContext context;
    FilterType filter1Type = FilterType::Bypass;
    FilterType filter2Type = FilterType::Bypass;
    FilterRouting filterRouting = FilterRouting::Serial;
    bool divideByLevel = false;
};

struct LfoSwitches {
    LfoShape lfoShape = LfoShape::SineUp;
    LfoMode lfoMode = LfoMode::Free;
};

/// The switches and selectors, decoded so that nothing at a faster rate has to.
struct SwitchSettings {
    static SwitchSettings decode(const ParamValues& params, float sampleRate);

    std::array<OscillatorSwitches, kOscillatorCount> oscillators;
    FilterSwitches filters;
    std::array<LfoSwitches, kLfoCount> lfos;
    EnvelopeShapes envelopeShapes;
    ArpSettings arp;
    float velocityShape = 1; // an exponent
    float portSpeed = 0;
    float pitchLfoAmount = 0;
    ModSource pitchLfoControlSource = ModSource::None;
    ModSource filterLfoControlSource = ModSource::None;
};

} // namespace velmora
