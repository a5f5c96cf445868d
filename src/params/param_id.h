#pragma once

namespace velmora {

inline constexpr int kParameterCount = 800;
inline constexpr int kProgramCount = 128;
inline constexpr int kFactoryBankCount = 4;

inline constexpr int kOscillatorCount = 3;
inline constexpr int kFxSlotCount = 3;
inline constexpr int kFxKnobCount = 8;
inline constexpr int kArpStepCount = 16;
inline constexpr int kChordNoteCount = 9;
inline constexpr int kSampleNameLength = 256;
inline constexpr int kTuningNameLength = 40;

/// The index by which hosts and saved programs know a parameter, so no number may ever change.
/// Where only the first of a run is named, the others are reached by addition: `Param::ArpStepActive + step`.
enum class Param : int {
    None = 0, // carries the program number under KORE
    MainVolume = 1,
    MainPanning,
    VelocityToVolume,
    PortSpeed,
    PortMode,
    PlayMode,
    UnisonAmount,
    ChordMode,
    AnalogDrift,
    CrossAmount = 10,
    CrossProgramA,
    CrossProgramB,
    UnisonSpread = 16,

    Osc1On = 17,
    Osc2On,
    Osc3On,
    Osc1Type = 20,
    Osc1Volume,
    Osc1Semi,
    Osc1Fine,
    Osc1Symmetry,
    Osc1SubVolume,
    Osc1Spread,
    Osc1Pwm,
    Osc1PwmSpeed,
    Osc1Output,
    Osc1Tracking,
    Osc2Type = 31,
    Osc2Volume,
    Osc2Semi,
    Osc2Fine,
    Osc2Symmetry,
    Osc2SubVolume,
    Osc2Spread,
    Osc2Pwm,
    Osc2PwmSpeed,
    Osc2Output,
    Osc2FmAmount,
    Osc2FmMode,
    Osc2Sync,
    Osc2Tracking,
    Osc3Type = 45,
    Osc3Volume,
    Osc3Semi,
    Osc3Fine,
    Osc3Symmetry,
    Osc3SubVolume,
    Osc3Spread,
    Osc3Pwm,
    Osc3PwmSpeed,
    Osc3FmAmount = 55,
    Osc3FmMode,
    Osc3Sync,
    Osc3Tracking,

    FilterType = 60,
    FilterFrequency,
    FilterResonance,
    FilterDistortion,
    FilterEnvAmount,
    FilterVelocityAmount,
    FilterKeyTracking,
    FilterModWheelAmount,
    FilterLfoAmount,
    FilterAttack = 69,
    FilterDecay,
    FilterSustain,
    FilterFade,
    FilterRelease,
    FilterSmoothing = 77,
    Filter2Frequency,
    Filter2Resonance,
    Filter2Type,
    FxPath,
    InputVolume,
    FilterLfoWave = 85,
    FilterLfoMode,
    FilterLfoSync,
    FilterLfoSpeed,
    FilterLfoAmountControl,
    FilterLfoModSource,

    AmpAttack = 91,
    AmpDecay,
    AmpSustain,
    AmpFade,
    AmpRelease,
    EnvelopeHold,

    PitchLfoAmount = 99,
    PitchLfoAmountControl,
    PitchLfoModSource,
    PitchLfoSpeed,
    PitchLfoSync,
    PitchLfoWave,
    PitchBendDown,
    PitchBendUp,
    Osc1FreeRunning = 107,
    Osc2FreeRunning,
    Osc3FreeRunning,

    Env1Attack = 111,
    Env2Attack,
    Env1Decay,
    Env2Decay,
    Env1Sustain,
    Env2Sustain,
    Env1Fade,
    Env2Fade,
    Env1Release,
    Env2Release,
    Env1KeyToSpeed = 123,
    Env2KeyToSpeed,
    Env1VelocityToSpeed,
    Env2VelocityToSpeed,
    Env1Amount,
    Env2Amount,
    EnvAmountControl,
    Env1Destination,
    Env2Destination,
    EnvModSource,

    Lfo1Wave = 134,
    Lfo2Wave,
    Lfo1Mode,
    Lfo2Mode,
    Lfo1Sync,
    Lfo2Sync,
    Lfo1Speed,
    Lfo2Speed,
    Lfo1Amount,
    Lfo2Amount,
    LfoAmountControl,
    Lfo1Destination,
    Lfo2Destination,
    LfoModSource,

    // Runs of four: modulation slots 1 to 4.
    Mod1Source = 149,
    Mod1AmountControl = 153,
    Mod1Destination = 157,
    Mod1Amount = 161,
    Mod1ModSource = 165,

    // Runs of three, one for each effect slot; the eight knobs are eight such runs.
    FxType = 170,
    FxMix = 173,
    FxPan = 176,
    FxKnobs = 179,
    FxMod1Source = 204,
    FxMod1Amount,
    FxMod1Destination,
    FxMod2Source,
    FxMod2Amount,
    FxMod2Destination,

    ArpSteps = 210,
    ArpMode,
    ArpOctaves,
    ArpNoteLength,
    ArpSwing,
    ArpSlide,
    ArpVelocityMix,
    ArpSpeed,
    ArpSync,
    ArpTieMode,
    // The rows of the pattern, sixteen steps each.
    ArpStepTie = 220,
    ArpStepActive = 236,
    ArpStepSlide = 252,
    ArpStepVelocity = 268,
    ArpStepTranspose = 284,
    ArpStepFree = 300,
    ArpLatch = 319,

    VocoderSource = 320,
    VocoderMode,
    SampleLooping,
    SampleReset,
    Oversampling,
    SampleChosen,
    SamplePathMode,
    SampleFileType,
    ArpKeyEntry,
    FilterPan,
    SampleName = 330, // one character in each

    ChordNotes = 600,
    ChordLastIndex = 610,
    FxSlotBypass = 620,       // run of three
    FxSlotBypassButton = 623, // run of three, written by the editor's slot switches
    StrumTime = 626,
    StrumSync,

    // Runs of four: modulation slots 5 to 8.
    Mod5Source = 679,
    Mod5AmountControl = 683,
    Mod5Destination = 687,
    Mod5Amount = 691,
    Mod5ModSource = 695,
    ModBypass = 700, // run of eight
    Env1Bypass = 708,
    Env2Bypass,
    Lfo1Bypass,
    Lfo2Bypass,
    FxDelayFree = 712, // run of three: delay times in milliseconds, not in note values
    Env1Sync = 715,
    Env2Sync,
    TuningLoaded = 717,
    TuningName = 718, // one character in each

    FactoryBank = 775,
    OscOctaveUp = 777,   // run of three
    OscOctaveDown = 780, // run of three
    VariationAmount = 784,
    GlobalTuning = 786,
    VelocityShape,
    AttackShape,
    DecayReleaseShape,
    FxBypass = 791,
    OversamplingFilter,
    ReloadProgram = 799,
};

constexpr int indexOf(Param param) {
    return static_cast<int>(param);
}
constexpr Param operator+(Param first, int offset) {
    return static_cast<Param>(indexOf(first) + offset);
}
constexpr bool isParameterIndex(int index) {
    return index >= 0 && index < kParameterCount;
}

/// Whether `param` is one of the `count` parameters from `first` on.
constexpr bool isInRun(Param param, Param first, int count) {
    return param >= first && param < first + count;
}

constexpr Param fxKnob(int slot, int knob) {
    return Param::FxKnobs + (kFxSlotCount * knob + slot);
}

constexpr bool isFxKnob(Param param) {
    return isInRun(param, Param::FxKnobs, kFxSlotCount * kFxKnobCount);
}
constexpr int fxSlotOf(Param knob) {
    return (indexOf(knob) - indexOf(Param::FxKnobs)) % kFxSlotCount;
}
constexpr int fxKnobOf(Param knob) {
    return (indexOf(knob) - indexOf(Param::FxKnobs)) / kFxSlotCount;
}

} // namespace velmora
