#pragma once

// What the selector parameters choose from. Saved programs hold these numbers, so the orders are fixed.

namespace velmora {

enum class PlayMode { Poly, Mono, Mono2, Mono3, Legato, Legato2, Arp, Unison2, Unison4, Unison6 };
enum class PortMode { Off, ConstRate, ConstTime, HeldRate, HeldTime };
enum class ChordMode { Off, Learn, Play };
enum class ArpMode {
    Up,
    Down,
    UpDown,
    DownUp,
    Random,
    Ordered,
    ReverseOrdered,
    OrderedUpDown,
    OrderedDownUp,
    Chord,
    Mod
};
enum class TieMode { Normal, Special, Toggle1, Toggle2 };
enum class SnapshotMode { Live, Frozen, Commit };

enum class LfoShape {
    SineUp,
    SineDown,
    CosUp,
    CosDown,
    TriangleUp,
    TriangleDown,
    SawUp,
    SawDown,
    SquareUp,
    SquareDown,
    SampleAndHold
};
enum class LfoMode { Poly, Free, Mono };

/// How an oscillator is modulated by oscillator 1, 2 or both. Oscillator 2 has the entries up to `Mix1`.
enum class OscModMode {
    Off,
    Ring1,
    Pm1,
    Fm1,
    Sign1,
    Max1,
    Min1,
    SampleAndHold1,
    Mix1,
    Ring2,
    Pm2,
    Fm2,
    Sign2,
    Max2,
    Min2,
    Mix2,
    Ring12,
    Pm12,
    Fm12,
    Max12,
    Min12,
    Mix12
};

inline constexpr int kWaveCount = 128;

inline constexpr int kFilterTypeCount = 28;
/// The types ending in B are the second design of the same slope. Filter 2's selector goes on with two routings.
enum class FilterType {
    Bypass,
    LowPass6,
    HighPass6,
    LowPass12,
    HighPass12,
    BandPass12,
    Notch12,
    LowPass12B,
    HighPass12B,
    BandPass12B,
    Notch12B,
    LowPass18,
    HighPass18,
    LowPass24,
    HighPass24,
    BandPass24,
    Notch24,
    LowPass24B,
    HighPass24B,
    BandPass24B,
    Notch24B,
    LowPass36,
    HighPass36,
    CombPositive,
    CombNegative,
    Vocal,
    Formant2,
    Formant4
};

inline constexpr int kFxTypeCount = 30;
enum class FxType {
    None,
    MonoDelay,
    StereoDelay,
    Comb,
    Reverb,
    Chorus,
    ChorusDelay,
    Flanger,
    Phaser,
    WahDelay,
    Distort,
    LowFi,
    AmpSim,
    Waveshaper,
    Widener,
    AutoPan,
    Trelk,
    Vocoder,
    FxFilter,
    Equalizer,
    Compressor,
    Ensemble,
    Cabinet,
    MultiDistort,
    AutoWah,
    TapeDelay,
    TapeFlanger,
    AnaloguePhaser,
    TapeChorus,
    ClipDistort
};

inline constexpr int kModSourceCount = 41;
enum class ModSource {
    None,
    ModWheel,
    ModOrAftertouch,
    ChannelAftertouch,
    PolyAftertouch,
    Velocity,
    PitchBend,
    Breath,
    Foot,
    Expression,
    Cc16 = 10, // to CC21
    Cc84 = 16, // to CC90
    Env1 = 23,
    Env2,
    Lfo1,
    Lfo2,
    ArpFree,
    ArpVelocity,
    Note,
    Offset,
    FilterEnv,
    FilterLfo,
    WhiteNoise,
    PinkNoise,
    Input,
    Osc1,
    Osc2,
    Osc3,
    OscMix,
    FilterOut,
    Unused, // can be selected, and reads 0
};

inline constexpr int kModDestCount = 114;
enum class ModDest {
    None,
    MainPitch,
    Portamento,
    PitchLfoSpeed,
    PitchLfoAmount,
    Volume1 = 5,
    Semi1,
    Fine1,
    Symmetry1,
    Sub1,
    Pwm1,
    Pwm1Speed,
    Fm1,
    Volume2 = 13,
    Semi2,
    Fine2,
    Symmetry2,
    Sub2,
    Pwm2,
    Pwm2Speed,
    Fm2,
    Volume3 = 21,
    Semi3,
    Fine3,
    Symmetry3,
    Sub3,
    Pwm3,
    Pwm3Speed,
    Fm3,
    FilterFrequency = 29,
    FilterResonance,
    FilterDistortion,
    FilterEnvAmount,
    FilterEnvSpeed,
    FilterLfoSpeed,
    Filter2Frequency,
    Volume = 36,
    Panning,
    AmpEnvSpeed,
    Env1Speed,
    Env2Speed,
    Lfo1Amount,
    Lfo2Amount,
    Lfo1Speed,
    Lfo2Speed,
    // Ten for each effect slot: mix, pan and the eight knobs.
    Fx1Mix = 45,
    Fx2Mix = 55,
    Fx3Mix = 65,
    Env1Amount = 75,
    Env2Amount,
    // Five for each envelope: attack, decay, sustain, fade, release.
    AmpAttack = 77,
    FilterAttack = 82,
    Env1Attack = 87,
    Env2Attack = 92,
    FilterPan = 97,
    Filter2Resonance,
    Wave1,
    Wave2,
    Wave3,
    PitchLfoPhase = 102,
    FilterLfoPhase,
    Lfo1Phase,
    Lfo2Phase,
    PitchLfoShape = 106,
    FilterLfoShape,
    Lfo1Shape,
    Lfo2Shape,
    FilterLfoDelay = 110,
    Lfo1Delay,
    Lfo2Delay,
    Unused, // can be selected, and does nothing
};

constexpr ModSource operator+(ModSource first, int offset) {
    return static_cast<ModSource>(static_cast<int>(first) + offset);
}
constexpr ModDest operator+(ModDest first, int offset) {
    return static_cast<ModDest>(static_cast<int>(first) + offset);
}

} // namespace velmora
