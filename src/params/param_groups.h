#pragma once

#include "params/param_id.h"

#include <array>

// The parameters of the sections that exist more than once, so that one piece of code serves them all.
// A section that lacks a control has `Param::None` in its place.

namespace velmora {

struct OscillatorParams {
    Param on, type, volume, semi, fine, symmetry, subVolume, spread, pwm, pwmSpeed;
    Param tracking, freeRunning, output, fmAmount, fmMode, sync;
};

struct EnvelopeParams {
    Param attack, decay, sustain, fade, release, sync;
};

struct LfoParams {
    Param wave, mode, sync, speed;
};

struct ModSlotParams {
    Param source, destination, amount, amountControl, modSource, bypass;
};

inline constexpr std::array<OscillatorParams, kOscillatorCount> kOscillatorParams{{
    {Param::Osc1On, Param::Osc1Type, Param::Osc1Volume, Param::Osc1Semi, Param::Osc1Fine, Param::Osc1Symmetry,
     Param::Osc1SubVolume, Param::Osc1Spread, Param::Osc1Pwm, Param::Osc1PwmSpeed, Param::Osc1Tracking,
     Param::Osc1FreeRunning, Param::Osc1Output, Param::None, Param::None, Param::None},
    {Param::Osc2On, Param::Osc2Type, Param::Osc2Volume, Param::Osc2Semi, Param::Osc2Fine, Param::Osc2Symmetry,
     Param::Osc2SubVolume, Param::Osc2Spread, Param::Osc2Pwm, Param::Osc2PwmSpeed, Param::Osc2Tracking,
     Param::Osc2FreeRunning, Param::Osc2Output, Param::Osc2FmAmount, Param::Osc2FmMode, Param::Osc2Sync},
    {Param::Osc3On, Param::Osc3Type, Param::Osc3Volume, Param::Osc3Semi, Param::Osc3Fine, Param::Osc3Symmetry,
     Param::Osc3SubVolume, Param::Osc3Spread, Param::Osc3Pwm, Param::Osc3PwmSpeed, Param::Osc3Tracking,
     Param::Osc3FreeRunning, Param::None, Param::Osc3FmAmount, Param::Osc3FmMode, Param::Osc3Sync},
}};

/// Amplitude, filter, free envelope 1, free envelope 2.
inline constexpr std::array<EnvelopeParams, 4> kEnvelopeParams{{
    {Param::AmpAttack, Param::AmpDecay, Param::AmpSustain, Param::AmpFade, Param::AmpRelease, Param::None},
    {Param::FilterAttack, Param::FilterDecay, Param::FilterSustain, Param::FilterFade, Param::FilterRelease,
     Param::None},
    {Param::Env1Attack, Param::Env1Decay, Param::Env1Sustain, Param::Env1Fade, Param::Env1Release, Param::Env1Sync},
    {Param::Env2Attack, Param::Env2Decay, Param::Env2Sustain, Param::Env2Fade, Param::Env2Release, Param::Env2Sync},
}};

/// Pitch, filter, free LFO 1, free LFO 2.
inline constexpr std::array<LfoParams, 4> kLfoParams{{
    {Param::PitchLfoWave, Param::None, Param::PitchLfoSync, Param::PitchLfoSpeed},
    {Param::FilterLfoWave, Param::FilterLfoMode, Param::FilterLfoSync, Param::FilterLfoSpeed},
    {Param::Lfo1Wave, Param::Lfo1Mode, Param::Lfo1Sync, Param::Lfo1Speed},
    {Param::Lfo2Wave, Param::Lfo2Mode, Param::Lfo2Sync, Param::Lfo2Speed},
}};

inline constexpr int kModSlotCount = 8;

/// The slots "Mod 1" to "Mod 8", numbered from 0. They lie in two runs of four.
constexpr ModSlotParams modSlotParams(int slot) {
    const int offset = slot < 4 ? slot : slot - 4 + indexOf(Param::Mod5Source) - indexOf(Param::Mod1Source);
    return {Param::Mod1Source + offset,        Param::Mod1Destination + offset, Param::Mod1Amount + offset,
            Param::Mod1AmountControl + offset, Param::Mod1ModSource + offset,   Param::ModBypass + slot};
}

} // namespace velmora
