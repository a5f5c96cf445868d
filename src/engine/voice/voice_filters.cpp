/*
 * Turns knobs, modulation, envelope and LFO into two filter cutoffs, and runs the routings other
 * than the plain series. The work is split by rate: updateDrive sets targets, controlTick smooths
 * the controls and aims the cutoff ramps, and tune advances those ramps and updates the
 * coefficients. restart puts the smoothed cutoffs straight at their settings, so that a new note
 * does not slide in from the last one.
 */
#include "engine/voice/voice_filters.h"

namespace velmora {
namespace {

constexpr float kLowestDrive = 0.01f;
constexpr float kHighestCutoffShare = 0.4f; // of the sample rate
constexpr float kCutoffSineGain = 0.05f;
constexpr float kCutoffSineLevel = 0.125f;

bool hasVowel(FilterType type) {
    // Relies on the order of the enum: the types from Vocal on are the ones with a vowel.
    return type >= FilterType::Vocal;
}

float distortionSetting(const ParamValues& params, const ModBlock& mod) {
    return params[Param::FilterDistortion] + mod[ModDest::FilterDistortion];
}

} // namespace

void VoiceFilters::Cutoff::restart(float knob) {
    smoothedKnob = knob;
    ramp.jumpTo(knob);
}

void VoiceFilters::Cutoff::moveTo(float knob, float lfo) {
    follow(smoothedKnob, knob);
    // The LFO joins after the smoothing, which would otherwise flatten it.
    ramp.moveTo(clampUnit(smoothedKnob + lfo));
}

void VoiceFilters::restart(const Controls& controls, const ModBlock& mod, float notePitch, Random& random) {
    const ParamValues& params = controls.params;
    filter1.filterDrive = clampUnit(distortionSetting(params, mod));
    cutoff1.restart(params[Param::FilterFrequency]);
    splitCutoff2.restart(params[Param::Filter2Frequency]);
    filter2FreqSmoothed = params[Param::Filter2Frequency];
    // Tracking of 0 gives a factor of 1, and 0.5 with a note at pitch 2 gives one octave, a factor
    // of 2.
    filterKeySmoothed = filterKeyFactor(params.bipolar(Param::FilterKeyTracking) * notePitch);
    filterEnvAmountSmoothed = params[Param::FilterEnvAmount];

    filter1.clearMemories();
    filter2.clearMemories();
    filter1.exciteComb(static_cast<std::uint32_t>(random.next()));
    cutoffSine.restart();
}

void VoiceFilters::forgetTypes() {
    filter1.forgetType();
    filter2.forgetType();
}

void VoiceFilters::updateDrive(const Controls& controls, const ModBlock& mod) {
    const float setting = distortionSetting(controls.params, mod);
    const bool isVowel = hasVowel(controls.switches().filters.filter1Type);
    filterVowel = isVowel ? setting * FormantBank::kVowelRange : 0;
    filterDriveTarget = isVowel ? 0 : drive(clampUnit(setting));
    // The drive curve is 2^(6 * setting) - 1, so 0.5 gives 7 and 1 gives 63; settings below about
    // 0.0024 stay under the threshold and leave the drive off.
    filter1.filterDriveOn = filterDriveTarget > kLowestDrive;
}

void VoiceFilters::controlTick(const Controls& controls, const ModBlock& mod, float notePitch, float velocity,
                               float lfo) {
    const ParamValues& params = controls.params;
    filterResonance1 = clampUnit(params[Param::FilterResonance] + mod[ModDest::FilterResonance]);
    filterResonance2 = clampUnit(params[Param::Filter2Resonance] + mod[ModDest::Filter2Resonance]);
    follow(filter1.filterDrive, filterDriveTarget);
    follow(filterKeySmoothed, filterKeyFactor(params.bipolar(Param::FilterKeyTracking) * notePitch));
    filterEnvAmount = clampUnit(params[Param::FilterEnvAmount] + mod[ModDest::FilterEnvAmount]);
    follow(filterEnvAmountSmoothed, filterEnvAmount);
    filterModWheel = params.bipolar(Param::FilterModWheelAmount) * controls.controllers.modWheelSmoothed();
    // A curved velocity of 0.5 is neutral; with the amount at 1, full velocity moves the cutoff up
    // by 0.5 and zero velocity moves it down by 0.5.
    filterVelocity = params.bipolar(Param::FilterVelocityAmount) * (velocity - 0.5f);

    cutoff1.moveTo(params[Param::FilterFrequency] + mod[ModDest::FilterFrequency], lfo);
    // In the split routings both cutoffs take the modulation of filter 1; that of filter 2 goes to
    // the ramp for the serial routing.
    splitCutoff2.moveTo(params[Param::Filter2Frequency] + mod[ModDest::FilterFrequency], lfo);
    follow(filter2FreqSmoothed, params[Param::Filter2Frequency]);
    filter2ModRamp.moveTo(mod[ModDest::Filter2Frequency]);
}

void VoiceFilters::tune(const FilterSwitches& switches, float envelope) {
    const float shift = envelopeShift(envelope) + filterVelocity;
    const float hertz1 = trackedHertz(cutoff1.ramp.advance() + shift + filterModWheel);
    filter1.updateFilterCoefficients({switches.filter1Type, hertz1, filterResonance1, filterVowel}, switches.context);

    if (switches.filterRouting != FilterRouting::Serial) {
        const float hertz2 = trackedHertz(splitCutoff2.ramp.advance() + shift);
        // Side by side, filter 2 has its own cutoff but borrows the type, resonance and vowel of
        // filter 1.
        filter2.updateFilterCoefficients({switches.filter1Type, hertz2, filterResonance1, filterVowel},
                                         switches.context);
    } else if (switches.filter2Type != FilterType::Bypass) {
        // In series, filter 2 follows just its knob and its modulation, without key tracking,
        // envelope, velocity or LFO.
        const float hertz2 = tables->cutoffAt(filter2ModRamp.advance() + filter2FreqSmoothed);
        filter2.updateFilterCoefficients(serialFilter2Settings(switches.filter2Type, hertz2), switches.context);
    }
}

bool VoiceFilters::isFullyOpen(const FilterSwitches& switches, float envelope) const {
    // The smoothed knob is taken without the LFO, so a passing LFO peak cannot cut the attack
    // short. At a sample rate of 48000 the limit is 19200 Hz.
    const float hertz = trackedHertz(cutoff1.smoothedKnob + envelopeShift(envelope) + filterModWheel + filterVelocity);
    return filterEnvAmount > 0 && hertz > kHighestCutoffShare * switches.context.sampleRate;
}

/// Filter 2 has no vowel knob, so its formant types take the vowel from the resonance knob.
FilterSettings VoiceFilters::serialFilter2Settings(FilterType type, float cutoff) const {
    if (!hasVowel(type))
        return {type, cutoff, filterResonance2, 0};
    return {type, cutoff, type == FilterType::Vocal ? 0.3f : 0.2f, filterResonance2 * FormantBank::kVowelRange};
}

/// The split routings, and any routing with the oscillators off.
Stereo VoiceFilters::tickSpecial(const Controls& controls, const ModBlock& mod, const OscillatorBank& oscillators) {
    const FilterSwitches& switches = controls.switches().filters;
    const bool separateSides = switches.filterRouting == FilterRouting::Split2;
    LevelledSignal input1 = separateSides ? oscillators.side(0) : oscillators.mix();
    LevelledSignal input2 = separateSides ? oscillators.side(1) : input1;
    float gain = 1;
    if (switches.context.oscillatorsOff) {
        const float resonance = controls.params[Param::FilterResonance];
        const float sine = cutoffSine.next(filter1.cutoffPhaseStep(), resonance);
        if (switches.filter1Type != FilterType::Bypass)
            input1 = input2 = {sine * kCutoffSineGain, kCutoffSineLevel};
        // Below a resonance of 0.94 the output is muted, but the filters still run, so their state
        // moves on with the input.
        gain = resonance < CutoffSine::kSelfOscillationResonance ? 0 : 1;
    }

    const float output1 = gain * run(filter1, switches, input1);
    if (switches.filterRouting == FilterRouting::Serial)
        return finishSerial(switches, output1);

    const float output2 = gain * run(filter2, switches, input2);
    latestOutput = output1;
    // A pan of 1 keeps the sides apart, 0 puts the same sum on both, and 0.75 lets a quarter of
    // each filter into the other side.
    const float bleed = 1 - clampUnit(controls.params[Param::FilterPan] + mod[ModDest::FilterPan]);
    return {output1 + output2 * bleed, output2 + output1 * bleed};
}

} // namespace velmora
