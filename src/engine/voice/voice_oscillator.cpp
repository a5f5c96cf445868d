/*
 * Steers one oscillator of a voice by turning switches, parameters and modulation into increments,
 * a wave choice, a symmetry and ramp targets. restart and primeModulation set the state in which a
 * note begins, and the periodic methods keep it moving. controlTick has to come before moveRamps,
 * which relies on the on-state and the modulation mode that it has set.
 */
#include "engine/voice/voice_oscillator.h"

#include "engine/control/schedule.h"

namespace velmora {
namespace {

constexpr float kDriftOctaves = 0.00375f; // of oscillator 1; the others drift two and three times as far
constexpr float kDeepestPwm = 0.49f;
constexpr float kLowestSubVolume = 0.01f;
constexpr float kEvenSymmetryWindow = 0.01f;

} // namespace

void VoiceOscillator::restart(const Controls& controls, const StartPhases& freeRunPhases) {
    const OscillatorSwitches& switches = controls.switches().oscillators[index];
    // The symmetry jumps here, as controlTick would otherwise slide it over from the last note's
    // value.
    symmetryBase = switches.symmetrySetting;
    oscillator.clearLevels();
    oscillator.restart(switches.freeRunOn ? freeRunPhases : StartPhases{});
}

void VoiceOscillator::primeModulation(const Controls& controls, const ModBlock& mod) {
    if (ids().fmAmount == Param::None)
        return;
    const float amount = modulationAmount(controls, mod);
    oscillator.pmFmRamp.jumpTo(pmFmDepth(amount));
    oscillator.linearModRamp.jumpTo(amount);
}

void VoiceOscillator::updateRates(const Controls& controls, const ModBlock& mod, Random& random) {
    const float speed = controls.switches().oscillators[index].pwmSpeed * mod[own(ModDest::Pwm1Speed)];
    // Speed counts cycles per control period: 0.5 gives 0.125 of the table per fast step. fmod
    // drops whole cycles, so the single subtraction in stepPulseWidth is enough to wrap the phase.
    pwLfoRate = std::fmod(speed * kFastPeriod / kControlPeriod, 1.0f) * LookupTables::kSize;
    // Around a base of 0.5 the full swing reaches 0.01 and 0.99, just short of both edges.
    pwLfoDepth = clampUnit(controls.params[ids().pwm] + mod[own(ModDest::Pwm1)]) * kDeepestPwm;

    const float driftDepth = controls.params[Param::AnalogDrift] * kDriftOctaves * static_cast<float>(index + 1);
    oscDrift = driftDepth * drift.step(controls.clock.sampleRate(), random);
}

void VoiceOscillator::controlTick(const Controls& controls, const ModBlock& mod, float glidePitch) {
    const OscillatorSwitches& switches = controls.switches().oscillators[index];
    oscOn = switches.oscOn;
    isHeard = oscOn && switches.oscOutputOn;
    output = 0;
    // Oscillator 1 is updated even while it is off, since the others may sync to its frame
    // increment.
    if (!oscOn && index > 0)
        return;

    configure(controls, mod);
    const float keyPitch = (switches.oscTrack ? glidePitch : 0) + oscDrift + mod[ModDest::MainPitch];
    updateIncrement(controls, mod, keyPitch);
    updateWave(controls, mod, keyPitch);
    followSlowly(symmetryBase, clampUnit(switches.symmetrySetting + mod[own(ModDest::Symmetry1)]));
}

void VoiceOscillator::moveRamps(const Controls& controls, const ModBlock& mod) {
    if (!oscOn)
        return;
    const ModDest volume = own(ModDest::Volume1);
    // Controllers add to the setting before the curve, while mod[volume] scales the result: 0.5
    // and 0.2 make the curve at 0.7 times that factor.
    const float setting = clampUnit(controls.params[ids().volume] + mod.controllerSum(volume));
    oscillator.levelRamp.moveTo(volumeCurve(setting) * mod[volume]);

    if (isPmOrFm(oscillator.modMode()))
        oscillator.pmFmRamp.moveTo(pmFmDepth(modulationAmount(controls, mod)) * mod[own(ModDest::Fm1)]);
    else if (oscillator.modMode() != OscModMode::Off)
        oscillator.linearModRamp.moveTo(modulationAmount(controls, mod) * mod[own(ModDest::Fm1)]);
}

ModDest VoiceOscillator::own(ModDest first) const {
    // Needs the destinations of the three oscillators to lie equally far apart in ModDest:
    // oscillator 3 is two strides from oscillator 1.
    constexpr int kStride = static_cast<int>(ModDest::Volume2) - static_cast<int>(ModDest::Volume1);
    return first + kStride * index;
}

float VoiceOscillator::modulationAmount(const Controls& controls, const ModBlock& mod) const {
    return clampUnit(controls.params[ids().fmAmount] + mod.controllerSum(own(ModDest::Fm1)));
}

void VoiceOscillator::configure(const Controls& controls, const ModBlock& mod) {
    const float subVolume = clampUnit(controls.params[ids().subVolume] + mod[own(ModDest::Sub1)]);
    OscillatorSettings settings = controls.switches().oscillators[index].rendering;
    settings.oversamplingN = controls.oversamplingN();
    settings.subOn = subVolume > kLowestSubVolume;
    oscillator.configure(settings);
    oscillator.subGain = subVolumeCurve(subVolume);
}

void VoiceOscillator::updateIncrement(const Controls& controls, const ModBlock& mod, float keyPitch) {
    const OscillatorSwitches& switches = controls.switches().oscillators[index];
    const float ratio = pitchRatio(keyPitch + mod[own(ModDest::Semi1)] + mod[own(ModDest::Fine1)]);
    const std::int32_t increment = truncateToInt(ratio * controls.pitch.oscBaseIncrement(index));
    oscillator.setIncrement(increment, switches.spreadRatioUp, switches.spreadRatioDown);
    // The increment counts one sub-step, so with 4 sub-steps an increment of 1000 makes 4000 a
    // frame.
    incrementPerFrame = truncateToInt(static_cast<float>(controls.oversamplingN()) * static_cast<float>(increment));
}

void VoiceOscillator::updateWave(const Controls& controls, const ModBlock& mod, float keyPitch) {
    // Oscillator 1's pitch modulation and symmetry stand for all three: a sync sweep keeps its partials.
    const double octaves = double{keyPitch} + controls.pitch.octaves(index) + mod[ModDest::Semi1] + mod[ModDest::Fine1];
    // Octaves count from the reference note, so 0.5 gives the note 6 semitones above it. Extreme
    // modulation is held to 0..127.
    const int note = std::clamp(static_cast<int>(12 * octaves) + kReferenceNote, 0, 127);
    // The index is added without the stride of own(), so the three wave destinations must be
    // neighbours in ModDest.
    const float wave = clampUnit(controls.params[ids().type] + mod[ModDest::Wave1 + index]);
    oscillator.setWave(selectorOf(kWaveCount).index(wave), note);
    // A setting of 0.505 counts as even and 0.52 does not; modulation of the symmetry is not
    // looked at.
    oscillator.updateDcBlocker(std::abs(controls.switches().oscillators[0].symmetrySetting - 0.5f) >
                               kEvenSymmetryWindow);
}

} // namespace velmora
