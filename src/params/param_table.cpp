/*
 * Builds the table that gives each parameter index its name, default value, text format,
 * typed-input rule and selector, and copies the defaults out as a fresh set of program values.
 * Small helper functions put together reusable kinds, and the rows pair a parameter with a name, a
 * default and one of those kinds. tableByIndex() then spreads the rows over an array in index
 * order, so a lookup is a plain array access although the rows may stand in any order. The work is
 * done at compile time, and defaultProgramValues() reads only the finished table.
 */
#include "params/param_table.h"

#include "params/names.h"
#include "params/value_formats.h"

namespace velmora {
namespace {

using Names = std::span<const std::string_view>;

// Starting point of the kinds below: it sets just the text format and the typed-input rule. The
// selector, entries and switch flag stay as ParamInfo initialises them until selecting() or
// snapped() adds them. Name and default value are filled in later by tableByIndex().
constexpr ParamInfo shown(ValueFormat format, Typing typing = Typing::None) {
    ParamInfo kind;
    kind.format = format;
    kind.typing = typing;
    return kind;
}

// Adds a selector and its entry names to a kind. They are separate arguments because they need not
// match: kSemi and kProgramNumber have a selector with no entries, and kModDestination has a list
// cut short. The kind is taken by value, so a shared constant passed in stays unchanged. The span
// does not own the names, so the array behind it must live as long as the table.
constexpr ParamInfo selecting(Selector selector, Names entries, ParamInfo kind) {
    kind.selector = selector;
    kind.entries = entries;
    return kind;
}

// For parameters whose positions are exactly the given entries. The number of positions is counted
// from the span, so adding a name to a list also changes which stored values select which entry.
// The second argument replaces the whole default kind, so a caller that passes one must bring its
// own format.
constexpr ParamInfo list(Names entries, ParamInfo kind = shown(format::entry)) {
    return selecting(selectorOf(static_cast<int>(entries.size())), entries, kind);
}

// Sets the switch flag on a copy and leaves format, typing, selector and entries alone, so it can
// wrap any other kind. kSnappedSwitch and the row for the filter smoothing both use it this way.
constexpr ParamInfo snapped(ParamInfo kind) {
    kind.switchParameter = true;
    return kind;
}

// A null format means that there is no function to turn the value into text, so code that calls
// through the field has to allow for null.
constexpr ParamInfo kNotShown = shown(nullptr);
// Same content as kNotShown under a second name, used by the octave up and down rows. A change to
// kNotShown therefore reaches these buttons too.
constexpr ParamInfo kButton = kNotShown;
// Reads as on or off but accepts no typed text and does not set the switch flag. The next two
// constants add these one at a time, so choosing among the three decides how a switch behaves, not
// how it looks.
constexpr ParamInfo kSwitch = shown(format::onOff);
constexpr ParamInfo kTypedSwitch = shown(format::onOff, Typing::OnOff);
constexpr ParamInfo kSnappedSwitch = snapped(kTypedSwitch);
constexpr ParamInfo kPercent = shown(format::percent, Typing::Percent);
constexpr ParamInfo kSignedPercent = shown(format::signedPercent, Typing::SignedPercent);
constexpr ParamInfo kVolume = shown(format::volume, Typing::Decibels);
constexpr ParamInfo kPan = shown(format::pan, Typing::SignedPercent);
// Has fixed positions but no entry names, because format::semitones produces the text from the
// value.
constexpr ParamInfo kSemi = selecting(kSemiSelector, {}, shown(format::semitones, Typing::Semitones));
constexpr ParamInfo kFine = shown(format::cents, Typing::Cents);
// Shown and typed in different terms: the text comes from format::slowRate, while typed input is
// read as a percentage.
constexpr ParamInfo kPwmSpeed = shown(format::slowRate, Typing::Percent);
// Oscillator 2 offers only the first nine modes. Because list() counts the shortened span, its
// selector also has nine positions, so a stored value is divided by nine here and by the full list
// for oscillator 3. The same value can thus mean different modes on the two oscillators if the
// full list is longer.
constexpr ParamInfo kOsc2ModMode = list(Names(OscModModeNames).first(9), shown(format::entry, Typing::Percent));
constexpr ParamInfo kOsc3ModMode = list(OscModModeNames, shown(format::entry, Typing::Percent));
// The names set the number of positions, but the text comes from format::bendRange, since the
// second argument replaces the default format::entry.
constexpr ParamInfo kBendRange = list(PitchBendRangeNames, shown(format::bendRange));
constexpr ParamInfo kCutoff = shown(format::cutoff, Typing::Hertz);
constexpr ParamInfo kEnvelopeTime = shown(format::envelopeTime, Typing::Milliseconds);
constexpr ParamInfo kEnvelopeFade = shown(format::envelopeFade, Typing::SignedPercent);
constexpr ParamInfo kLfoSpeed = shown(format::lfoSpeed);
// Takes the shared modulation source selector instead of having list() count the names.
// kFxModSource uses the same pair, so a value picks the same source in both.
constexpr ParamInfo kModSource = selecting(kModSourceSelector, ModSourceNames, shown(format::entry));
// The entries stop one short of kModDestCount, so index kModDestCount - 1 has no name here. The
// selector is passed explicitly, because list() would count the shortened span and shift the
// mapping from value to destination.
constexpr ParamInfo kModDestination =
    selecting(kModDestSelector, Names(ModDestNames).first(kModDestCount - 1), shown(format::entry));
constexpr ParamInfo kModAmount = shown(format::modAmount, Typing::ModAmount);
constexpr ParamInfo kFxType = selecting(kFxTypeSelector, FxTypeLongNames, shown(format::fxType));
constexpr ParamInfo kFxMix = shown(format::dryWet, Typing::SignedPercent);
// One kind serves all the effect knobs in every slot, so the table alone cannot tell what a knob
// means under a given effect type.
constexpr ParamInfo kFxKnob = shown(format::fxKnob, Typing::Percent);
// Keeps the selector and the names although there is no format, so a value can still be resolved
// to a named source.
constexpr ParamInfo kFxModSource = selecting(kModSourceSelector, ModSourceNames, kNotShown);
// Only the selector is filled in: the same positions as kModDestination, with neither entries nor
// value text.
constexpr ParamInfo kFxModDestination = selecting(kModDestSelector, {}, kNotShown);
// The selector and entries come from the tie mode names, while text and typed input remain those
// of an on/off switch.
constexpr ParamInfo kTieMode = list(TieModeNames, kTypedSwitch);
// One position for each program of a bank, 128 in all, with no fixed names to list.
constexpr ParamInfo kProgramNumber = selecting(selectorOf(kProgramCount), {}, kNotShown);

// One line of the source data for the table. Members are set by position, so a new one belongs at
// the end with a default value, or the existing rows would need changing.
struct Row {
    Param param;
    // Empty for parameters without a name of their own. The view points at a string literal, which
    // lasts for the whole run of the program.
    std::string_view name;
    // The raw stored value, kept between 0 and 1 in these rows, even for lists, where it is not an
    // entry number.
    float defaultValue;
    // Shared by many rows; any name or default value inside it is overwritten when the table is
    // built.
    ParamInfo kind;
    // All members of such a run get the same name, default and kind, so members that differ, such
    // as the names of the modulation slots, need a row each. The effect knobs use 3 * 8 = 24 and
    // cover indexes 179 to 202.
    int count = 1; // the row stands for this many parameters from `param` on
};

using enum Param;

// Row order does not affect the result as long as no two rows cover the same index; if they did,
// the later one would win. An index without a row is allowed and keeps the ParamInfo defaults, as
// with the sample name characters from 330 on. The defaults are part of what a new program
// contains, so editing one changes the sound or state that defaultProgramValues() hands out.
constexpr Row kRows[] = {
    {None, "None", 0.045f, shown(format::placeholder)},
    {MainVolume, "Main Volume", 0.75f, kVolume},
    {MainPanning, "Main Panning", 0.5f, kPan},
    {VelocityToVolume, "Velocity > Volume", 0.37f, kPercent},
    {PortSpeed, "Port Speed", 0.445f, kPercent},
    {PortMode, "Port Mode", 0, list(PortModeNames)},
    {PlayMode, "Play Mode", 0.06258f, list(PlayModeNames)},
    {UnisonAmount, "Unison Amount", 0.4f, kPercent},
    {ChordMode, "Chord Mode", 0.16722f, list(ChordModeNames)},
    {AnalogDrift, "Analog Drift", 0.2f, kPercent},
    {CrossAmount, "Cross Amount", 0, kPercent},
    {CrossProgramA, "Cross Pr A", 0, kProgramNumber},
    {CrossProgramB, "Cross Pr B", 0, kProgramNumber},
    {UnisonSpread, "Unison Spread", 0, kPercent},

    {Osc1On, "Osc 1 On", 1, kSnappedSwitch},
    {Osc2On, "Osc 2 On", 0, kSnappedSwitch},
    {Osc3On, "Osc 3 On", 0, kSnappedSwitch},

    {Osc1Type, "Osc 1 Type", 0, list(OscWaveNames)},
    {Osc1Volume, "Osc 1 Volume", 0.748f, kVolume},
    {Osc1Semi, "Osc 1 Semi", 0.5f, kSemi},
    {Osc1Fine, "Osc 1 Fine", 0.5f, kFine},
    {Osc1Symmetry, "Osc 1 Symmetry", 0.5f, kPercent},
    {Osc1SubVolume, "Osc 1 Sub-Osc Vol", 0, kVolume},
    {Osc1Spread, "Osc 1 Spread", 0, kPercent},
    {Osc1Pwm, "Osc 1 PWM", 0, kPercent},
    {Osc1PwmSpeed, "Osc 1 PWM Speed", 0.505f, kPwmSpeed},
    {Osc1Output, "Osc 1 Output", 0.9f, kSnappedSwitch},
    {Osc1Tracking, "Osc 1 Tracking", 1, kSnappedSwitch},

    {Osc2Type, "Osc 2 Type", 0, list(OscWaveNames)},
    {Osc2Volume, "Osc 2 Volume", 0.749f, kVolume},
    {Osc2Semi, "Osc 2 Semi", 0.5f, kSemi},
    {Osc2Fine, "Osc 2 Fine", 0.5f, kFine},
    {Osc2Symmetry, "Osc 2 Symmetry", 0.5f, kPercent},
    {Osc2SubVolume, "Osc 2 Sub-Osc Vol", 0, kVolume},
    {Osc2Spread, "Osc 2 Spread", 0, kPercent},
    {Osc2Pwm, "Osc 2 PWM", 0, kPercent},
    {Osc2PwmSpeed, "Osc 2 PWM Speed", 0.535f, kPwmSpeed},
    {Osc2Output, "Osc 2 Output", 1, kSnappedSwitch},
    {Osc2FmAmount, "Osc 2 FM Amount", 0, kPercent},
    {Osc2FmMode, "Osc 2 FM Mode", 0, kOsc2ModMode},
    {Osc2Sync, "Osc 2 Sync", 0, kSnappedSwitch},
    {Osc2Tracking, "Osc 2 Tracking", 1, kSnappedSwitch},

    {Osc3Type, "Osc 3 Type", 0, list(OscWaveNames)},
    {Osc3Volume, "Osc 3 Volume", 0.715f, kVolume},
    {Osc3Semi, "Osc 3 Semi", 0.5f, kSemi},
    {Osc3Fine, "Osc 3 Fine", 0.5f, kFine},
    {Osc3Symmetry, "Osc 3 Symmetry", 0.5f, kPercent},
    {Osc3SubVolume, "Osc 3 Sub-Osc Vol", 0, kVolume},
    {Osc3Spread, "Osc 3 Spread", 0, kPercent},
    {Osc3Pwm, "Osc 3 PWM", 0, kPercent},
    {Osc3PwmSpeed, "Osc 3 PWM Speed", 0.52f, kPwmSpeed},
    {Osc3FmAmount, "Osc 3 FM Amount", 0, kPercent},
    {Osc3FmMode, "Osc 3 FM Mode", 0, kOsc3ModMode},
    {Osc3Sync, "Osc 3 Sync", 0, kSnappedSwitch},
    {Osc3Tracking, "Osc 3 Tracking", 1, kSnappedSwitch},

    {FilterType, "Filter Type", 0.48231512f, list(FilterTypeLongNames)},
    {FilterFrequency, "Filter Frequency", 1, kCutoff},
    {FilterResonance, "Filter Resonance", 0, kPercent},
    {FilterDistortion, "Filter Distortion / Vowel ", 0, shown(format::distortionOrVowel, Typing::Percent)},
    {FilterEnvAmount, "Filter Envelope Amt", 0.5f, kSignedPercent},
    {FilterVelocityAmount, "Vel > Filter Frequency Amt", 0.5f, kSignedPercent},
    {FilterKeyTracking, "Filter keytracking", 0.877f, kSignedPercent},
    {FilterModWheelAmount, "Mod > Filter Frequency Amt", 0.5f, kSignedPercent},
    {FilterLfoAmount, "Filter LFO Amt", 0.5f, kSignedPercent},
    {FilterAttack, "Filter Envelope Attack", 0, kEnvelopeTime},
    {FilterDecay, "Filter Envelope Decay", 0.715f, kEnvelopeTime},
    {FilterSustain, "Filter Envelope Sustain ", 1, kPercent},
    {FilterFade, "Filter Envelope Fade", 0.5f, kEnvelopeFade},
    {FilterRelease, "Filter Envelope Release", 0.59f, kEnvelopeTime},

    {FilterSmoothing, "Filter Smoothing", 0.09380863f, snapped(shown(format::filterSmoothing))},
    {Filter2Frequency, "Filter 2 Frequency", 0, kCutoff},
    {Filter2Resonance, "Filter 2 Resonance", 0, shown(format::percent)},
    {Filter2Type, "Filter 2 Type", 0, list(Filter2TypeLongNames)},
    {FxPath, "Fx Path", 0, shown(format::fxPath)},
    {InputVolume, "In volume", 0.5f, shown(format::inputVolume)},

    {FilterLfoWave, "Filter LFO Wave", 0, list(LfoShapeNames)},
    {FilterLfoMode, "Filter LFO Mode", 0.50167f, list(LfoModeNames)},
    {FilterLfoSync, "Filter LFO Sync", 1, kTypedSwitch},
    {FilterLfoSpeed, "Filter LFO Speed", 0.48f, kLfoSpeed},
    {FilterLfoAmountControl, "Filter LFO Amount Control", 0.5f, kSignedPercent},
    {FilterLfoModSource, "Filter LFO Mod Src", 0.015f, kModSource},

    {AmpAttack, "Volume Envelope Attack", 0, kEnvelopeTime},
    {AmpDecay, "Volume Envelope Decay", 0.715f, kEnvelopeTime},
    {AmpSustain, "Volume Envelope Sustain ", 1, kPercent},
    {AmpFade, "Volume Envelope Fade", 0.5f, kEnvelopeFade},
    {AmpRelease, "Volume Envelope Release", 0.52f, kEnvelopeTime},
    {EnvelopeHold, "Envelope Hold ", 0, kSwitch},

    {PitchLfoAmount, "Pitch LFO Amt", 0, kPercent},
    {PitchLfoAmountControl, "Pitch LFO Amount Control", 0.5f, kSignedPercent},
    {PitchLfoModSource, "Pitch LFO Mod Src", 0.025f, kModSource},
    {PitchLfoSpeed, "Pitch LFO Speed", 0.83f, kLfoSpeed},
    {PitchLfoSync, "Pitch LFO Sync", 0, kTypedSwitch},
    {PitchLfoWave, "Pitch LFO Wave", 0.08347f, list(LfoShapeNames)},
    {PitchBendDown, "Pitch Bend Down ", 0.15635f, kBendRange},
    {PitchBendUp, "Pitch Bend Up ", 0.15635f, kBendRange},
    {Osc1FreeRunning, "Osc 1 Free Running", 1, kSnappedSwitch},
    {Osc2FreeRunning, "Osc 2 Free Running", 1, kSnappedSwitch},
    {Osc3FreeRunning, "Osc 3 Free Running", 1, kSnappedSwitch},

    {Env1Attack, "Free Envelope 1 Attack", 0, kEnvelopeTime},
    {Env2Attack, "Free Envelope 2 Attack", 0, kEnvelopeTime},
    {Env1Decay, "Free Envelope 1 Decay", 0.605f, kEnvelopeTime},
    {Env2Decay, "Free Envelope 2 Decay", 0.715f, kEnvelopeTime},
    {Env1Sustain, "Free Envelope 1 Sustain ", 1, kPercent},
    {Env2Sustain, "Free Envelope 2 Sustain ", 1, kPercent},
    {Env1Fade, "Free Envelope 1 Fade", 0.5f, kEnvelopeFade},
    {Env2Fade, "Free Envelope 2 Fade", 0.5f, kEnvelopeFade},
    {Env1Release, "Free Envelope 1 Release", 0.59f, kEnvelopeTime},
    {Env2Release, "Free Envelope 2 Release", 0.59f, kEnvelopeTime},
    {Env1KeyToSpeed, "Key > Free Envelope 1 Speed", 0.5f, kSignedPercent},
    {Env2KeyToSpeed, "Key > Free Envelope 2 Speed", 0.5f, kSignedPercent},
    {Env1VelocityToSpeed, "Vel > Free Envelope 1 Speed", 0.5f, kSignedPercent},
    {Env2VelocityToSpeed, "Vel > Free Envelope 2 Speed", 0.5f, kSignedPercent},
    {Env1Amount, "Free Envelope 1 Amount", 0.5f, kModAmount},
    {Env2Amount, "Free Envelope 2 Amount", 0.5f, kModAmount},
    {EnvAmountControl, "Free Envelope Amount Control", 0.5f, kSignedPercent},
    {Env1Destination, "Free Envelope 1 Dest.", 0, kModDestination},
    {Env2Destination, "Free Envelope 2 Dest.", 0, kModDestination},
    {EnvModSource, "Free Envelope Mod Src.", 0, kModSource},

    {Lfo1Wave, "Free LFO 1 Wave", 0, list(LfoShapeNames)},
    {Lfo2Wave, "Free LFO 2 Wave", 0, list(LfoShapeNames)},
    {Lfo1Mode, "Free LFO 1 Mode", 0, list(LfoModeNames)},
    {Lfo2Mode, "Free LFO 2 Mode", 0, list(LfoModeNames)},
    {Lfo1Sync, "Free LFO 1 Sync", 0, kTypedSwitch},
    {Lfo2Sync, "Free LFO 2 Sync", 0, kTypedSwitch},
    {Lfo1Speed, "Free LFO 1 Speed", 0, kLfoSpeed},
    {Lfo2Speed, "Free LFO 2 Speed", 0, kLfoSpeed},
    {Lfo1Amount, "Free LFO 1 Mod Amt", 0.5f, kModAmount},
    {Lfo2Amount, "Free LFO 2 Mod Amt", 0.5f, kModAmount},
    {LfoAmountControl, "Free LFO Amount Control", 0.5f, kSignedPercent},
    {Lfo1Destination, "Free LFO 1 Dest.", 0, kModDestination},
    {Lfo2Destination, "Free LFO 2 Dest.", 0, kModDestination},
    {LfoModSource, "Free LFO Mod Src.", 0, kModSource},

    {Mod1Source, "Mod 1 Source", 0, kModSource},
    {Mod1Source + 1, "Mod 2 Source", 0, kModSource},
    {Mod1Source + 2, "Mod 3 Source", 0, kModSource},
    {Mod1Source + 3, "Mod 4 Source", 0, kModSource},
    {Mod1AmountControl, "Mod 1 Amount Control", 0.5f, kModAmount},
    {Mod1AmountControl + 1, "Mod 2 Amount Control", 0.5f, kModAmount},
    {Mod1AmountControl + 2, "Mod 3 Amount Control", 0.5f, kModAmount},
    {Mod1AmountControl + 3, "Mod 4 Amount Control", 0.5f, kModAmount},
    {Mod1Destination, "Mod 1 Destination", 0, kModDestination},
    {Mod1Destination + 1, "Mod 2 Destination", 0, kModDestination},
    {Mod1Destination + 2, "Mod 3 Destination", 0, kModDestination},
    {Mod1Destination + 3, "Mod 4 Destination", 0, kModDestination},
    {Mod1Amount, "Mod 1 Amt", 0.5f, kModAmount},
    {Mod1Amount + 1, "Mod 2 Amt", 0.5f, kModAmount},
    {Mod1Amount + 2, "Mod 3 Amt", 0.5f, kModAmount},
    {Mod1Amount + 3, "Mod 4 Amt", 0.5f, kModAmount},
    {Mod1ModSource, "Mod 1 Mod Source", 0, kModSource},
    {Mod1ModSource + 1, "Mod 2 Mod Source", 0, kModSource},
    {Mod1ModSource + 2, "Mod 3 Mod Source", 0, kModSource},
    {Mod1ModSource + 3, "Mod 4 Mod Source", 0, kModSource},

    {FxType, "FX 1 Type", 0, kFxType},
    {FxType + 1, "FX 2 Type", 0, kFxType},
    {FxType + 2, "FX 3 Type", 0, kFxType},
    {FxMix, "FX 1 Mix", 0.5f, kFxMix},
    {FxMix + 1, "FX 2 Mix", 0.5f, kFxMix},
    {FxMix + 2, "FX 3 Mix", 0.5f, kFxMix},
    {FxPan, "FX 1 Pan", 0.5f, kPan},
    {FxPan + 1, "FX 2 Pan", 0.5f, kPan},
    {FxPan + 2, "FX 3 Pan", 0.5f, kPan},

    {FxMod1Source, "FX Mod 1 Source", 0, kFxModSource},
    {FxMod1Amount, "FX Mod 1 Amt", 0.5f, kSignedPercent},
    {FxMod1Destination, "FX Mod 1 Destination", 0, kFxModDestination},
    {FxMod2Source, "FX Mod 2 Source", 0, kFxModSource},
    {FxMod2Amount, "FX Mod 2 Amt", 0.5f, kSignedPercent},
    {FxMod2Destination, "FX Mod 2 Destination", 0, kFxModDestination},

    {ArpSteps, "Arp Steps", 1, list(ArpStepsNames)},
    {ArpMode, "Arp Mode", 0, list(ArpModeNames)},
    {ArpOctaves, "Arp Octaves", 0, list(ArpOctavesNames)},
    {ArpNoteLength, "Arp Note Length", 1, kPercent},
    {ArpSwing, "Arp Swing", 0, kPercent},
    {ArpSlide, "Arp Slide", 0.5f, kPercent},
    {ArpVelocityMix, "Arp Vel / Keyboard  ", 0, kPercent},
    {ArpSpeed, "Arp Speed", 0.5f, list(ArpSpeedNames)},
    {ArpSync, "Arp Sync", 1, shown(format::arpSync, Typing::OnOff)},
    {ArpTieMode, "Tied Mode", 0, kTieMode},
    {ArpLatch, "Arp Latch", 0, kSnappedSwitch},

    {VocoderSource, "Vocoder Source", 0, shown(format::vocoderSource)},
    {VocoderMode, "Vocoder Mode", 0, snapped(shown(format::vocoderMode))},
    {SampleLooping, "Sample Looping", 0, snapped(kSwitch)},
    {SampleReset, "Sample Reset", 0, snapped(kSwitch)},
    {Oversampling, "Over-sampling ", 0.4f, list(OversamplingNames)},
    {ArpKeyEntry, "Arp Key Entry", 0, kSwitch},
    {FilterPan, "Filter Pan", 0.5f, kPercent},

    {StrumTime, "Strum Time", 0, shown(format::strumTime)},
    {StrumSync, "Strum Sync", 0, kSwitch},

    {Mod5Source, "Mod 5 Source", 0, kModSource},
    {Mod5Source + 1, "Mod 6 Source", 0, kModSource},
    {Mod5Source + 2, "Mod 7 Source", 0, kModSource},
    {Mod5Source + 3, "Mod 8 Source", 0, kModSource},
    {Mod5AmountControl, "Mod 5 Amount Control", 0.5f, kModAmount},
    {Mod5AmountControl + 1, "Mod 6 Amount Control", 0.5f, kModAmount},
    {Mod5AmountControl + 2, "Mod 7 Amount Control", 0.5f, kModAmount},
    {Mod5AmountControl + 3, "Mod 8 Amount Control", 0.5f, kModAmount},
    {Mod5Destination, "Mod 5 Destination", 0, kModDestination},
    {Mod5Destination + 1, "Mod 6 Destination", 0, kModDestination},
    {Mod5Destination + 2, "Mod 7 Destination", 0, kModDestination},
    {Mod5Destination + 3, "Mod 8 Destination", 0, kModDestination},
    {Mod5Amount, "Mod 5 Amt", 0.5f, kModAmount},
    {Mod5Amount + 1, "Mod 6 Amt", 0.5f, kModAmount},
    {Mod5Amount + 2, "Mod 7 Amt", 0.5f, kModAmount},
    {Mod5Amount + 3, "Mod 8 Amt", 0.5f, kModAmount},
    {Mod5ModSource, "Mod 5 Mod Source", 0, kModSource},
    {Mod5ModSource + 1, "Mod 6 Mod Source", 0, kModSource},
    {Mod5ModSource + 2, "Mod 7 Mod Source", 0, kModSource},
    {Mod5ModSource + 3, "Mod 8 Mod Source", 0, kModSource},

    {ModBypass, "Bypass Mod", 0, kSwitch},
    {ModBypass + 1, "Bypass Mod", 0, kSwitch},
    {ModBypass + 2, "Bypass Mod", 0, kSwitch},
    {ModBypass + 3, "Bypass Mod", 0, kSwitch},
    {ModBypass + 4, "Bypass Mod", 0, kSwitch},
    {ModBypass + 5, "Bypass Mod", 0, kSwitch},
    {ModBypass + 6, "Bypass Mod", 0, kSwitch},
    {ModBypass + 7, "Bypass Mod", 0, kSwitch},
    {Env1Bypass, "Bypass Envelope 1", 0, kSwitch},
    {Env2Bypass, "Bypass Envelope 2", 0, kSwitch},
    {Lfo1Bypass, "Bypass LFO 1", 0, kSwitch},
    {Lfo2Bypass, "Bypass LFO 2", 0, kSwitch},
    {Env1Sync, "Free Envelope 1 Sync", 0, kSwitch},
    {Env2Sync, "Free Envelope 2 Sync", 0, kSwitch},

    {OscOctaveUp, "Osc 1 Up 1 Octave ", 0, kButton},
    {OscOctaveUp + 1, "Osc 2 Up 1 Octave ", 0, kButton},
    {OscOctaveUp + 2, "Osc 3 Up 1 Octave ", 0, kButton},
    {OscOctaveDown, "Osc 1 Down 1 Octave ", 0, kButton},
    {OscOctaveDown + 1, "Osc 2 Down 1 Octave ", 0, kButton},
    {OscOctaveDown + 2, "Osc 3 Down 1 Octave ", 0, kButton},
    {VariationAmount, "Variation Amount", 0, kPercent},
    {GlobalTuning, "Global Tuning", 0.5f, shown(format::globalTuning)},
    {VelocityShape, "Velocity Shape", 0.5f, kSignedPercent},
    {AttackShape, "Attack Shape", 0.5f, kSignedPercent},
    {DecayReleaseShape, "Decay / Release Shape", 0.4f, kSignedPercent},
    {FxBypass, "FX Bypass", 0, kTypedSwitch},
    {OversamplingFilter, "Over-sampling Filter", 0, kTypedSwitch},

    // Without names of their own.
    {FxKnobs, "", 0, kFxKnob, kFxSlotCount* kFxKnobCount},
    {ArpStepActive, "", 1, kNotShown, kArpStepCount},
    {ArpStepVelocity, "", 1, kNotShown, kArpStepCount},
    {ArpStepTranspose, "", 0.5f, kNotShown, kArpStepCount},
    {ArpStepFree, "", 0.5f, kNotShown, kArpStepCount},
    {ChordNotes, "", 0.5f, kNotShown},
    {ChordNotes + 1, "", 0.51373f, kNotShown},
    {ChordNotes + 2, "", 0.52941f, kNotShown},
    {ChordLastIndex, "", 0.25025f, selecting(selectorOf(10), {}, kNotShown)},
    {FactoryBank, "", 0, selecting(kFactoryBankSelector, FactoryBankNames, kNotShown)},

    // Nothing reads these, but saved programs carry their defaults.
    {Param{13}, "", 0.16722f, kNotShown},
    {Param{75}, "", 0.5f, kNotShown, 2},
    {Param{97}, "", 0.5f, kNotShown, 2},
    {Param{133}, "", 0.25126f, kNotShown},
    {Param{773}, "", 0.92f, kNotShown},
    {Param{785}, "", 1, kPercent},
    {Param{794}, "", 1, kNotShown, 2},
};

// Turns the rows into an array where position i describes the parameter with index i. It is
// evaluated at compile time, so a row whose run went past kParameterCount would stop the build
// instead of writing outside the array.
constexpr std::array<ParamInfo, kParameterCount> tableByIndex() {
    // The empty braces give every element its ParamInfo defaults first, which is what indexes
    // without a row end up with.
    std::array<ParamInfo, kParameterCount> table{};
    for (const Row& row : kRows) {
        // Works on a copy because the rows are constant and their kinds carry no name or default
        // of their own.
        ParamInfo info = row.kind;
        info.name = row.name;
        info.defaultValue = row.defaultValue;
        // Writes the same entry to each index of the run. The row for ArpStepVelocity starts at
        // 268 with a count of 16 and so fills 268 to 283, ending just before ArpStepTranspose at
        // 284.
        std::fill_n(table.begin() + indexOf(row.param), row.count, info);
    }
    return table;
}

} // namespace

// constinit makes the build fail if the table cannot be computed at compile time. It also means
// that the table is complete before any start-up code runs, so static objects in other source
// files can read it whatever their order of construction.
constinit const std::array<ParamInfo, kParameterCount> kParamTable = tableByIndex();

// Returns a new set by value on each call, so a caller can change its copy without touching the
// table or another caller's values.
ProgramValues defaultProgramValues() {
    ProgramValues values;
    // The pointer to member acts as the function that picks the default out of each entry. Both
    // sides run in index order, so position 60, the filter type, receives 0.48231512. Exactly
    // kParameterCount values are written, and the target must have room for all of them.
    std::ranges::transform(kParamTable, values.begin(), &ParamInfo::defaultValue);
    return values;
}

} // namespace velmora
