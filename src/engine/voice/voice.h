#pragma once

#include "engine/voice/glide.h"
#include "engine/voice/note.h"
#include "engine/voice/voice_envelopes.h"
#include "engine/voice/voice_filters.h"
#include "engine/voice/voice_lfos.h"

namespace velmora {

/// What the voices of an instance share.
struct VoiceContext {
    const Controls& controls;
    Random& random;
    OscillatorNoise& noise;
    int soundingVoiceCount = 0; // the voices that were gated when the latest key was pressed
};

/// The sound of one note: three oscillators into two filters, with the envelopes, LFOs and matrix that steer them.
class Voice {
public:
    static constexpr int kNoNote = -1;

    // A start is `gateOn` for a new key, `aim`, `restart` or `retrigger` unless it is legato, and then `prime`.

    void gateOn(const Note& note, int noteSerial);
    void aim(const Controls& controls, const Note& note, const Glide& newGlide);
    void restart(const VoiceContext& context, const FreeRunPhases& freeRun);
    void retrigger() { envelopes.retrigger(voiceControlCounter); }

    /// Runs all of the voice's control work at once, so that the next frame is right.
    void prime(const VoiceContext& context, bool isNewNote);

    void release();
    void releaseQuickly();
    void cancelQuickRelease() { envelopes.voiceQuickRelease = false; }
    void silence();

    /// Velocities of 0..127 for the level and for the filter, which the arpeggiator moves during a tied note.
    void setVelocity(const Controls& controls, float forLevel, float forFilter);

    /// How the key and the velocity scale the speeds of the free envelopes.
    FreeEnvelopeSpeeds freeEnvelopeSpeeds(const ParamValues& params) const;

    /// Counts off one frame of a strum's delay. False once the voice may sound.
    bool waitsThisFrame() { return strumWait > 0 && strumWait-- > 0; }

    // The stages of a frame, in their order. `VoicePool::renderFrame` has the schedule.

    void stepPulseWidths();

    /// The control tick and the filters' tuning, which count their frames from the start of the voice.
    void runOwnTicks(const VoiceContext& context);

    void updateVoiceLfoRates(const VoiceContext& context);
    void renderOscillators(OscillatorNoise& noise) { oscillators.tick(noise); }
    Stereo filterAndAmplify(const Controls& controls);

    /// Makes the latest frame's signals the voice's sources "Osc 1" to "Filter Out".
    void sampleOutputs();

    bool isGated() const { return voiceOn; }
    bool isAudible() const { return voiceOn || envelopes.ampRamp.value > kAudibleLevel; }
    bool isReleasing() const { return !voiceOn && envelopes.ampRamp.value > kReleasingLevel; }
    bool isKeyHeld() const { return voiceKeyHeld; }
    int key() const { return voiceKey; }
    float level() const { return envelopes.output(kAmpEnvelope); }
    std::uint32_t syncMasterPhase() const { return oscillators.syncMasterPhase(); }

    /// The same for all voices of one key press, and `kNoNote` after the release.
    int noteSerial() const { return voiceNote; }

    bool voiceSustainHold = false;
    SourceRecord voiceModSource;

private:
    static constexpr float kAudibleLevel = 0.0001f;
    static constexpr float kReleasingLevel = 0.001f;

    void voiceControlTick(const VoiceContext& context);
    void stepEnvelopes(const Controls& controls);
    void tuneFilters(const FilterSwitches& switches, float envelope);
    float panTarget(const ParamValues& params) const;

    ModBlock mod{kVoiceModRules};
    VoiceLfos lfos;
    Glide glide;
    TickGuard rampGuard;
    int voiceKey = 0;
    int voiceNote = kNoNote;
    bool voiceOn = false;
    bool voiceKeyHeld = false;
    float velocityCurve = 0;
    float voiceVelocityGain = 0;
    float panSmoothed = 0.5f;
    Stereo unisonPan{1, 1};
    int strumWait = 0;

    // What every frame touches lies together.
    std::uint32_t voiceControlCounter = 0;
    Stereo voiceGain{};
    VoiceEnvelopes envelopes;
    OscillatorBank oscillators;
    VoiceFilters filters;
};

inline void Voice::stepPulseWidths() {
    for (VoiceOscillator& oscillator : oscillators)
        oscillator.stepPulseWidth();
}

inline void Voice::runOwnTicks(const VoiceContext& context) {
    if (isDue(voiceControlCounter, kFastPeriod)) {
        if (isDue(voiceControlCounter, kControlPeriod))
            voiceControlTick(context);
        tuneFilters(context.controls.switches().filters, envelopes.filterRamp.advance());
    }
    ++voiceControlCounter;
}

inline Stereo Voice::filterAndAmplify(const Controls& controls) {
    const Stereo filtered = filters.tick(controls, mod, oscillators);
    return filtered * (voiceGain * envelopes.ampRamp.advance());
}

inline void Voice::sampleOutputs() {
    oscillators.writeSources(voiceModSource);
    voiceModSource[ModSource::FilterOut] = toUnipolar(filters.filterOut());
}

} // namespace velmora
