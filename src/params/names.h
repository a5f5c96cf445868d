/*
 * Holds the texts of the selectors and of the effect knobs as compile-time arrays, in which the
 * position of a text is the number it stands for. Lists that mirror an enum of choices.h must keep
 * its order, and where a long and a short list describe one selector, both must change together.
 * The two knob tables at the end are indexed by effect type and then by knob. The assertions after
 * them compare some of the lengths with the counts in choices.h; nothing here checks the order.
 */
#pragma once

#include "params/choices.h"
#include "params/param_id.h"

#include <array>
#include <string_view>

// The entries of every list, in the order of their numbers. Short names are for the editor's narrow boxes.

namespace velmora {

// The number of arguments becomes the length of the array, so nobody has to count. The views do
// not own their characters: pass string literals, which live as long as the program.
template <typename... Texts>
constexpr auto namesOf(Texts... texts) {
    return std::array<std::string_view, sizeof...(Texts)>{texts...};
}

// The number in the text is one more than the position: "01" stands at 0.
inline constexpr auto FactoryBankNames =
    namesOf("01 Element-1 2 3", "02 Element-4 part 1", "03 Element-4 part 2", "04 Velmora");

// In the order of `PlayMode`, with no assertion to tie the two: "Arp" is at 6, as `PlayMode::Arp`
// is.
inline constexpr auto PlayModeNames =
    namesOf("Poly", "Mono", "Mono2", "Mono3", "Legato", "Legato2", "Arp", "Unison 2", "Unison 4", "Unison 6");
inline constexpr auto PortModeNames = namesOf("Off", "Const Rate", "Const Time", "Held Rate", "Held Time");
// Differs from the long list at 1 and 2 only. The held modes keep their full names, which tells
// them apart from the constant ones.
inline constexpr auto PortModeShortNames = namesOf("Off", "Rate", "Time", "Held Rate", "Held Time");
inline constexpr auto ChordModeNames = namesOf("Off", "Learn", "Play");
// Position and range agree up to 12 only. After that 13 stands for 24, 14 for 36 and 15 for 48, so
// the range cannot be taken from the position directly.
inline constexpr auto PitchBendRangeNames =
    namesOf("Off", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "24", "36", "48");
// The factor is 2 to the power of the position: position 3 is 8x.
inline constexpr auto OversamplingNames = namesOf("Mode:1x", "Mode:2x", "Mode:4x", "Mode:8x", "Mode:16x", "Mode:32x");
inline constexpr auto OversamplingShortNames = namesOf("1x", "2x", "4x", "8x", "16x", "32x");

// Follows the wave numbers of wave_tables.h. Positions 0 to 13 are bank A in the order of
// `kDirectShapes`, 14 and 15 are the noises, and "Harmc1" at 16 is `kFirstBankBWave`. From "Spec
// 01" at 55 on, the position is the number in the text plus 54, which puts "Spec 73" at 127, the
// last wave.
inline constexpr auto OscWaveNames = namesOf(
    "Sine", "Saw", "Square", "Triangle", "Rez 1", "Rez 2", "Rez 3", "HalfSine", "SineSaw", "SineSqr", "SineRez",
    "SawSqr", "SawRez", "SqrRez", "W. Noise", "P. Noise", "Harmc1", "Harmc2", "Harmc3", "Harmc4", "Saw 2", "Saw 3",
    "Saw 4", "Saw 5", "Sqr 2", "Sqr 3", "Sqr 4", "Sqr 5", "Triang 2", "Triang 3", "Glass", "Hollow", "Octave",
    "Overtone", "Rez 4", "Rez 5", "Digix", "Organ 1", "Organ 2", "Organ 3", "Ch. Organ", "Whistle", "Vocal A",
    "Vocal E", "Vocal O", "Vocal U", "Vox 01", "Vox 02", "Vox 03", "Vox 04", "Vox 05", "Vox 06", "Vox 07", "Vox 08",
    "Vox 09", "Spec 01", "Spec 02", "Spec 03", "Spec 04", "Spec 05", "Spec 06", "Spec 07", "Spec 08", "Spec 09",
    "Spec 10", "Spec 11", "Spec 12", "Spec 13", "Spec 14", "Spec 15", "Spec 16", "Spec 17", "Spec 18", "Spec 19",
    "Spec 20", "Spec 21", "Spec 22", "Spec 23", "Spec 24", "Spec 25", "Spec 26", "Spec 27", "Spec 28", "Spec 29",
    "Spec 30", "Spec 31", "Spec 32", "Spec 33", "Spec 34", "Spec 35", "Spec 36", "Spec 37", "Spec 38", "Spec 39",
    "Spec 40", "Spec 41", "Spec 42", "Spec 43", "Spec 44", "Spec 45", "Spec 46", "Spec 47", "Spec 48", "Spec 49",
    "Spec 50", "Spec 51", "Spec 52", "Spec 53", "Spec 54", "Spec 55", "Spec 56", "Spec 57", "Spec 58", "Spec 59",
    "Spec 60", "Spec 61", "Spec 62", "Spec 63", "Spec 64", "Spec 65", "Spec 66", "Spec 67", "Spec 68", "Spec 69",
    "Spec 70", "Spec 71", "Spec 72", "Spec 73");

/// Oscillator 2 has the first nine.
inline constexpr auto OscModModeNames =
    namesOf("Off", "Ring 1", "PM 1", "FM 1", "Sign 1", "Max 1", "Min 1", "S&H 1", "Mix 1", "Ring 2", "PM 2", "FM 2",
            "Sign 2", "Max 2", "Min 2", "Mix 2", "Ring 12", "PM 12", "FM 12", "Max 12", "Min 12", "Mix 12");
// Stops at `OscModMode::Mix1`, the last mode that oscillator 2 offers. The positions are the same
// as in the full list, so a mode has one number for both oscillators.
inline constexpr auto Osc2ModModeShortNames =
    namesOf("Off", "Ring 1", "PM 1", "FM 1", "Sign 1", "Max 1", "Min 1", "SH 1", "Mix 1");
// All 22 modes. Sample and hold exists for oscillator 1 only, so the distance between the same
// mode of oscillators 1 and 2 is not constant: "Ring1" at 1 and "Ring2" at 9 are 8 apart, but
// "Mix1" at 8 and "Mix2" at 15 are 7 apart.
inline constexpr auto Osc3ModModeShortNames =
    namesOf("Off", "Ring1", "PM1", "FM1", "Sign1", "Max1", "Min1", "SH1", "Mix1", "Ring2", "PM2", "FM2", "Sign2",
            "Max2", "Min2", "Mix2", "Ring12", "PM12", "FM12", "Max12", "Min12", "Mix12");

// In the order of `FilterType`. A 2 after the type marks the second design, which the enum marks
// with a B: "12dB LowPass 2" at 7 is `LowPass12B`. In the two formant entries the 2 and the 4
// count bands.
inline constexpr auto FilterTypeLongNames =
    namesOf("Bypass", "6dB LowPass", "6dB HighPass", "12dB LowPass", "12dB HighPass", "12dB BandPass", "12dB Notch",
            "12dB LowPass 2", "12dB HighPass 2", "12dB BandPass 2", "12dB Notch 2", "18dB LowPass", "18dB HighPass",
            "24dB LowPass", "24dB HighPass", "24dB BandPass", "24dB Notch", "24dB LowPass 2", "24dB HighPass 2",
            "24dB BandPass 2", "24dB Notch 2", "36dB LowPass", "36db HighPass", "Comb Positive", "Comb Negative",
            "Vocal", "Formant 2 Band", "Formant 4 Band");
// The same 28 types in the same order. No assertion covers this list, so a type added to the long
// one alone would go unnoticed here.
inline constexpr auto FilterTypeShortNames =
    namesOf("Bypass", "6 LP", "6 HP", "12 LP", "12 HP", "12 BP", "12 N", "12 LP2", "12 HP2", "12 BP2", "12 N2", "18 LP",
            "18 HP", "24 LP", "24 HP", "24 BP", "24 N", "24 LP2", "24 HP2", "24 BP2", "24 N2", "36 LP", "36 HP",
            "Comb +", "Comb -", "Vox", "Form2", "Form4");
// Thirty entries: the 28 of `FilterType`, then the two routings at 28 and 29. Those two lie beyond
// `kFilterTypeCount` and have no `FilterType`, so code that turns this selector's number into a
// type has to deal with them first.
inline constexpr auto Filter2TypeLongNames =
    namesOf("Bypass", "6dB LowPass", "6dB HighPass", "12dB LowPass", "12dB HighPass", "12dB BandPass", "12dB Notch",
            "12dB LowPass 2", "12dB HighPass 2", "12dB BandPass 2", "12dB Notch 2", "18dB LowPass", "18dB HighPass",
            "24dB LowPass", "24dB HighPass", "24dB BandPass", "24dB Notch", "24dB LowPass 2", "24dB HighPass 2",
            "24dB BandPass 2", "24dB Notch 2", "36dB LowPass", "36db HighPass", "Comb Positive", "Comb Negative",
            "Vocal", "Formant 2", "Formant 4", "Split 1", "Split 2");
// Position 0 reads "Off" here and "Bypass" in the long list; it is the same choice.
inline constexpr auto Filter2TypeShortNames =
    namesOf("Off", "6 LP", "6 HP", "12 LP", "12 HP", "12 BP", "12 N", "12 LP2", "12 HP2", "12 BP2", "12 N2", "18 LP",
            "18 HP", "24 LP", "24 HP", "24 BP", "24 N", "24 LP2", "24 HP2", "24 BP2", "24 N2", "36 LP", "36 HP",
            "Comb +", "Comb -", "Vox", "Form2", "Form4", "Split1", "Split2");
inline constexpr auto VowelNames = namesOf("A", "E", "I", "O", "U");

// Up and Down alternate, so an even position below 10 is an Up shape and the next one its Down
// counterpart. "S&H" at 10 has no partner.
inline constexpr auto LfoShapeNames = namesOf("Sine Up", "Sine Down", "Cos Up", "Cos Down", "Triangle Up",
                                              "Triangle Down", "Saw Up", "Saw Down", "Square Up", "Square Down", "S&H");
inline constexpr auto LfoShapeShortNames =
    namesOf("Sin U", "Sin D", "Cos U", "Cos D", "Tri U", "Tri D", "Saw U", "Saw D", "Sqr U", "Sqr D", "S-H");
inline constexpr auto LfoModeNames = namesOf("Poly", "Free", "Mono");

// After "Off" come groups of three for each length, from long to short: with '*', plain, with 'T'.
// Plain "1/4" is therefore at 23. `EnvelopeSyncNames` runs the other way, has no "Off" and begins
// each group with 'T', which puts its plain "1/4" at 10. A number from one list means something
// else in the other.
inline constexpr auto SyncNoteNames =
    namesOf("Off", "32/1*", "32/1", "32/1T", "16/1*", "16/1", "16/1T", "8/1*", "8/1", "8/1T", "4/1*", "4/1", "4/1T",
            "2/1*", "2/1", "2/1T", "1/1*", "1/1", "1/1T", "1/2*", "1/2", "1/2T", "1/4*", "1/4", "1/4T", "1/8*", "1/8",
            "1/8T", "1/16*", "1/16", "1/16T");
/// Delay and strum times have the first fifteen.
inline constexpr auto EnvelopeSyncNames =
    namesOf("1/32T", "1/32", "1/32*", "1/16T", "1/16", "1/16*", "1/8T", "1/8", "1/8*", "1/4T", "1/4", "1/4*", "1/2T",
            "1/2", "1/2*", "1/1T", "1/1", "1/1*", "2/1T", "2/1", "2/1*", "4/1T", "4/1", "4/1*", "8/1T", "8/1", "8/1*",
            "16/1T", "16/1", "16/1*");

// The controllers form two runs: positions 10 to 15 are CC16 to CC21, so add 6, and 16 to 22 are
// CC84 to CC90, so add 68. The last text is at 40; `ModSource::Unused` comes after it and has
// none.
inline constexpr auto ModSourceNames =
    namesOf("None", "Mod Whl", "Mod/Aft.", "Ch. Aftr", "Poly Aftr", "Velocity", "Pitchbend", "Breath", "Foot",
            "Expressn", "CC16", "CC17", "CC18", "CC19", "CC20", "CC21", "CC84", "CC85", "CC86", "CC87", "CC88", "CC89",
            "CC90", "Env 1", "Env 2", "LFO 1", "LFO 2", "Arp Free", "Arp Vel", "Note", "Offset", "Filter Env",
            "Filter LFO", "White Noise", "Pink Noise", "Input", "Osc 1", "Osc 2", "Osc 3", "Osc Mix Out", "Filter Out");

// The positions must match the numbers that `ModDest` fixes for its blocks: eight entries for each
// oscillator from 5, 13 and 21, ten for each effect slot from 45, 55 and 65, and five for each
// envelope from 77, 82, 87 and 92. "FX2 c", for example, is 55 + 4 = 59, after the mix, the pan, a
// and b. "None" occurs twice, at 0 and at 113 for `ModDest::Unused`, so a text does not identify
// its destination.
inline constexpr auto ModDestNames = namesOf(
    "None", "Main Pitch", "Port.", "Pit LFO Spd", "Pit LFO Amt", "Vol 1", "Semi 1", "Fine 1", "Sym 1", "Sub 1", "PWM 1",
    "PWM 1 Spd", "FM 1", "Vol 2", "Semi 2", "Fine 2", "Sym 2", "Sub 2", "PWM 2", "PWM 2 Spd", "FM 2", "Vol 3", "Semi 3",
    "Fine 3", "Sym 3", "Sub 3", "PWM 3", "PWM 3 Spd", "FM 3", "Filt Freq", "Filt Q", "Filt Dist", "F.Env Amt",
    "F.Env Spd", "F.LFO Spd", "Filt2 Freq", "Volume", "Panning", "Amp Spd", "Env 1 Spd", "Env 2 Spd", "LFO1 Amt",
    "LFO2 Amt", "LFO1 Spd", "LFO2 Spd", "FX 1 mix", "FX 1 Pan", "FX1 a", "FX 1b", "FX1 c", "FX1 d", "FX1 e", "FX1 f",
    "FX1 G", "FX1 H", "FX 2 mix", "FX 2 Pan", "FX2 a", "FX 2b", "FX2 c", "FX2 d", "FX2 e", "FX2 f", "FX2 G", "FX2 H",
    "FX 3 mix", "FX 3 Pan", "FX3 a", "FX 3b", "FX3 c", "FX3 d", "FX3 e", "FX3 f", "FX3 G", "FX3 H", "Env 1 Amt",
    "Env 2 Amt", "Amp Att.", "Amp Dec.", "Amp Sust.", "Amp Fade", "Amp Rel.", "Flt Att.", "Flt Dec.", "Flt Sust.",
    "Flt Fade", "Flt Rel.", "Env1 Att.", "Env1 Dec.", "Env1 Sust.", "Env1 Fade", "Env1 Rel.", "Env2 Att.", "Env2 Dec.",
    "Env2 Sust.", "Env2 Fade", "Env2 Rel.", "Filt2 Pan", "Filt2 Q", "Wave 1", "Wave 2", "Wave 3", "Pit LFO Phs",
    "F.LFO Phs", "LFO1 Phs", "LFO2 Phs", "Pit LFO Shp", "F.LFO Shp", "LFO1 Shp", "LFO2 Shp", "F.LFO Dly", "LFO1 Dly",
    "LFO2 Dly", "None");

// The number of steps is the position plus 1.
inline constexpr auto ArpStepsNames =
    namesOf("1 step", "2 steps", "3 steps", "4 steps", "5 steps", "6 steps", "7 steps", "8 steps", "9 steps",
            "10 steps", "11 steps", "12 steps", "13 steps", "14 steps", "15 steps", "16 steps");
inline constexpr auto ArpModeNames = namesOf("Up", "Down", "Up/Down", "Down/Up", "Random", "Ordered", "Rev. Ord.",
                                             "O Up/Down", "O Down/Up", "Chord", "Mod");
// Shortens only the two ordered up and down modes, at 7 and 8.
inline constexpr auto ArpModeShortNames =
    namesOf("Up", "Down", "Up/Down", "Down/Up", "Random", "Ordered", "Rev. Ord.", "Ord U/D", "Ord D/U", "Chord", "Mod");
// The space at the end of the first text makes it as long as the others. A comparison with this
// text has to include it.
inline constexpr auto ArpOctavesNames = namesOf("1 Octave ", "2 Octaves", "3 Octaves", "4 Octaves");
inline constexpr auto ArpOctavesShortNames = namesOf("1 Oct", "2 Oct", "3 Oct", "4 Oct");
// Symmetrical about "1x bpm" at 4: positions that add up to 8 are reciprocal, such as 2/3 at 3 and
// 3/2 at 5.
inline constexpr auto ArpSpeedNames =
    namesOf("1/4x bpm", "1/3x bpm", "1/2x bpm", "2/3x bpm", "1x bpm", "3/2x bpm", "2x bpm", "3x bpm", "4x bpm");
inline constexpr auto TieModeNames = namesOf("Normal", "Special", "Toggle1", "Toggle2");

// The position is the `FxType` number and also the row in both knob tables below and in
// `kKnobFormats` of fx_knob_formats.cpp.
inline constexpr auto FxTypeLongNames =
    namesOf("None", "Mono Delay", "Stereo Delay", "Comb Filter", "Reverb", "Chorus", "Chorus / Delay.", "Flanger",
            "Phaser", "WahWah Delay", "Distort", "Low Fi", "Amp Sim", "Waveshaper", "Widener", "AutoPan", "Trelk",
            "Vocoder", "FX Filt", "Equalizer", "Compressor", "Ensemble", "Cabinet", "Multi Distort", "AutoWah",
            "Tape Delay", "Tape Flanger", "Analogue Phaser", "Tape Chorus", "Clipper Distortion");
// No text here is longer than nine characters. The row comments in fx_knob_formats.cpp use these
// names.
inline constexpr auto FxTypeShortNames = namesOf(
    "None", "M. Delay", "S. Delay", "Comb", "Reverb", "Chorus", "Ch./Del.", "Flanger", "Phaser", "WahDelay", "Distort",
    "Low Fi", "Amp Sim", "Waveshpr", "Widener", "AutoPan", "Trelk", "Vocoder", "FX Filt", "Equalizer", "Compresr",
    "Ensemble", "Cabinet", "MultiDist", "AutoWah", "Tp Delay", "Tp Flangr", "An Phaser", "Tp Chorus", "Clip Dist");

// The first knob of the Amp Sim chooses from this list, and that of the Cabinet from the next one.
inline constexpr auto AmpTypeNames = namesOf("None", "4x10", "4x12", "Bass", "Combo", "Radio");
inline constexpr auto CabinetTypeNames = namesOf("None", "Fender", "Marshall", "Off Axis");
// A numbering of its own, not that of `FilterType`: the second designs are left out, so the two
// agree only up to "12dB Notch" at 6. "18dB LowPass" is 7 here and 11 there.
inline constexpr auto FxFilterTypeNames =
    namesOf("Bypass", "6dB LowPass", "6dB HighPass", "12dB LowPass", "12dB HighPass", "12dB BandPass", "12dB Notch",
            "18dB LowPass", "18dB HighPass", "24dB LowPass", "24dB HighPass", "24dB BandPass", "24dB Notch", "Comb");
// Alphabetical after "None", but the position is what counts: a text inserted at its alphabetical
// place would renumber all that follow.
inline constexpr auto DistortionTypeNames = namesOf("None", "Atan", "Cos", "Cross", "Foldover", "Fuzz", "Limiter",
                                                    "Overdrive", "Power", "Rectifier", "Saturator", "Square");
// The third knob of the Trelk chooses from this list, and the fourth from `GateSyncNames`.
inline constexpr auto GateModeNames = namesOf("Left & Right", "Left only", "Right only");
inline constexpr auto GateSyncNames = namesOf("Off", "On", "Auto");

using FxKnobTexts = std::array<std::array<std::string_view, kFxKnobCount>, kFxTypeCount>;

/// What the host calls the knobs of each effect type.
inline constexpr FxKnobTexts FxKnobParameterNames{{
    {"FX A", "FX B", "FX C", "FX D", "FX E", "FX F", "FX G", "FX H"},
    {"Length", "Feedback", "LP Filter", "HP Filter", "Widen", "Mod Amt", "Mod Speed", "-"},
    {"Left Delay", "Right Delay", "Feedback", "CrossFeed", "LP Filter", "HP Filter", "Mod Amt", "Feed Equal"},
    {"Freq 1", "Feed 1", "Mod 1", "Mod Spd 1", "Freq 2", "Feed 2", "Mod 2", "Mod Spd 2"},
    {"Pre", "Size", "Damp", "LP Filter", "HP Filter", "Spread", "Length", "-"},
    {"Length", "Width", "Speed", "Spread", "LP Filter", "Widen", "HP Filter", "-"},
    {"Length", "Width", "Speed", "Spread", "Delay Len", "Delay Feed", "Delay Vol", "-"},
    {"Length", "Width", "Speed", "Feedback", "Pan Mod", "LP Filter", "HP Filter", "-"},
    {"Stages", "Pitch", "Feedback", "Width", "Speed", "Spread", "Pan", "-"},
    {"Low", "High", "Speed", "Res", "Delay Len", "Feedback", "Vol", "-"},
    {"Limit", "Rect", "Sat", "Tone", "Emp", "Boost", "Mod Whl", "-"},
    {"Bits", "Sample", "Filter", "Mod. Whl", "-", "-", "-", "-"},
    {"Type", "Distort", "Bass", "Treble", "Vol", "-", "-", "-"},
    {"Top", "Bottom", "Rect", "Low", "Mod Amt", "Mod Spd", "-", "-"},
    {"Amount", "Width", "Speed", "LP Filter", "HP Filter", "-", "-", "-"},
    {"Amount", "Speed", "-", "-", "-", "-", "-", "-"},
    {"Speed", "Smooth", "Mode", "Sync", "-", "-", "Swing", "-"},
    {"Mix ", "BandWidth", "Shift", "LP Filter", "HP Filter", "Boost", "In Vol", "In Pitch"},
    {"Type", "Frequency", "Q", "Distort", "Smooth", "-", "-", "-"},
    {"60Hz", "200Hz", "600Hz", "2000Hz", "8000Hz", "-", "-", "-"},
    {"Threshold", "Ratio", "Attack", "Release", "Volume", "-", "-", "-"},
    {"Length", "Width", "Speed", "Feedback", "Ensemble", "Spread", "LP Filter", "HP Filter"},
    {"Type", "Distort", "Bass", "Treble", "Vol", "-", "-", "-"},
    {"Type", "PreBoost", "Amount 1", "Amount 2", "Normalize", "Low Filter", "High Filter", "Boost"},
    {"Type", "Low Freq", "Hi Freq", "Amount", "Q", "Smooth", "---", "---"},
    {"Left Delay", "Right Delay", "Feedback", "CrossFeed", "LP Filter", "HP Filter", "Mod Amt", "Feed Equal"},
    {"Length", "Width", "Speed", "Feedback", "Pan Mod", "LP Filter", "HP Filter", "-"},
    {"Stages", "Pitch", "Feedback", "Width", "Speed", "Spread", "Pan", "Q"},
    {"Length", "Width", "Speed", "Spread", "LP Filter", "Widen", "HP Filter", "-"},
    {"Drive", "Tone", "Limit", "Symmetry", "LP Filter", "HP Filter", "Post-Boost", "---"},
}};

/// What the effect modulation menus call them.
inline constexpr FxKnobTexts FxKnobCaptions{{
    {"A", "B", "C", "D", "E", "F", "G", "H"},
    {"Length", "Feedback", "LP Filt", "HP Filt", "Widen", "Mod Amt", "Mod Spd", "---"},
    {"L Delay", "R Delay", "Feed", "Cross", "LP Filt", "HP Filt", "Mod Amt", "---"},
    {"Freq 1", "Feed 1", "Mod 1", "Mod Spd 1", "Freq 2", "Feed 2", "Mod 2", "Mod Spd 2"},
    {"Pre", "Size", "Damp", "Low", "High", "Spread", "Length", "---"},
    {"Length", "Width", "Speed", "Spread", "LP Filt", "Widen", "HP Filt", "---"},
    {"Length", "Width", "Speed", "Spread", "Dly Len", "Dly Fd", "Dly Vol", "---"},
    {"Length", "Width", "Speed", "Feed", "Pan Mod", "LP Filt", "HP Filt", "---"},
    {"---", "Length", "Feed", "Width", "Speed", "Spread", "Pan", "---"},
    {"Low", "High", "Speed", "Res", "Delay", "Feed", "Vol", "---"},
    {"Limit", "Rect", "Sat", "Tone", "Emp", "Boost", "---", "---"},
    {"Bits", "Sample", "Filter", "---", "---", "---", "---", "---"},
    {"---", "Distort", "Bass", "Treble", "Vol", "---", "---", "---"},
    {"Top", "Bottom", "Rect", "WD Low", "Mod Amt", "Mod Spd", "---", "---"},
    {"Amount", "Width", "Speed", "Low", "High", "---", "---", "---"},
    {"Amount", "Speed", "---", "---", "---", "---", "---", "---"},
    {"Speed", "Smooth", "---", "---", "---", "---", "Swing", "---"},
    {"Voc Mix", "BandWdth", "Shift", "LP Filt", "HP Filt", "Boost", "In Vol", "In Pitch"},
    {"Type", "Freq", "Q", "Distort", "Smooth", "---", "---", "---"},
    {"60Hz", "200Hz", "600Hz", "2000Hz", "8000Hz", "---", "---", "---"},
    {"Threshold", "Ratio", "Attack", "Release", "Volume", "---", "---", "---"},
    {"Length", "Width", "Speed", "Feed", "Ensemble", "Spread", "LP Filt", "HP Filt"},
    {"---", "Distort", "Bass", "Treble", "Vol", "---", "---", "---"},
    {"---", "PreBoost", "Amt 1", "Amt 2", "Norm", "LP", "HP", "Boost"},
    {"Type", "Low Freq", "Hi Freq", "Amount", "Q", "Smooth", "---", "---"},
    {"L Delay", "R Delay", "Feed", "Cross", "LP Filt", "HP Filt", "Mod Amt", "---"},
    {"Length", "Width", "Speed", "Feed", "Pan Mod", "LP Filt", "HP Filt", "---"},
    {"---", "Length", "Feed", "Width", "Speed", "Spread", "Pan", "Q"},
    {"Length", "Width", "Speed", "Spread", "LP Filt", "Widen", "HP Filt", "---"},
    {"Drive", "Tone", "Limit", "Sym", "LP Filt", "HP Filt", "Boost", "---"},
}};

// These compare lengths only: two texts that change places still compile. The short filter names
// and both lists of filter 2 are not covered.
static_assert(OscWaveNames.size() == kWaveCount && FilterTypeLongNames.size() == kFilterTypeCount);
// The two counts treat their last enumerator differently: `kModDestCount` includes
// `ModDest::Unused`, while `kModSourceCount` leaves out `ModSource::Unused`.
static_assert(ModSourceNames.size() == kModSourceCount && ModDestNames.size() == kModDestCount);
// The knob tables need a look by hand when `kFxTypeCount` grows. Their type already has the new
// size, so a forgotten row does not stop the build; it leaves a last row of empty texts.
static_assert(FxTypeLongNames.size() == kFxTypeCount && FxTypeShortNames.size() == kFxTypeCount);

} // namespace velmora
