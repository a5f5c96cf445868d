/*
 * Writes the value of an effect slot's type or knob as text. What a knob means depends on the type
 * chosen in its slot, so `fxKnob` reads that type first and then calls the formatter that
 * `kKnobFormats` holds for the type and the knob. Most formatters work from the knob's value,
 * 0..1, alone; `delayTime` and `crossFeed` also look at another parameter of the same slot.
 */
#include "params/names.h"
#include "params/value_formats.h"

#include <cmath>

namespace velmora::format {
namespace {

constexpr auto OffOnNames = namesOf("Off", "On");
// Counted from 0: the last knob of the tape delay's row, which shows Off or On.
constexpr int kFeedEqualKnob = 7;

ValueText decibelText(float decibels) {
    return ValueText(decibels > 0 ? "+" : "") + numberText(decibels, 1) + " dB";
}

// Fills the cells of knobs without a function, so that `fxKnob` can call any cell without a test
// for null.
ValueText unused(const Reading&) {
    return "";
}
ValueText level(const Reading& knob) {
    return numberText(knob.value * 100) + " %";
}
ValueText centredLevel(const Reading& knob) {
    return numberText(knob.value * 200 - 100) + " %";
}
ValueText signedLevel(const Reading& knob) {
    return signedNumberText(knob.value * 200 - 100) + " %";
}
ValueText gain30(const Reading& knob) {
    return decibelText(60 * knob.value - 30);
}
ValueText gain20(const Reading& knob) {
    return decibelText(40 * knob.value - 20);
}
ValueText cut40(const Reading& knob) {
    return decibelText(40 * knob.value - 40);
}
// The same -20..20 range as `gain20`, but without a fixed decimal: 0.75 is 10.
ValueText boost(const Reading& knob) {
    return signedNumberText(40 * knob.value - 20) + " db";
}

ValueText syncNote(const Reading& knob) {
    return entryOf<SyncNoteNames>(knob);
}
ValueText shortDelay(const Reading& knob) {
    return numberText(knob.value * 50, 1) + " ms";
}

// The switch is looked up for the knob's own slot, since each slot has its own. When it is on, the
// time runs exponentially from 1 to 4096 ms, with 64 ms at 0.5; otherwise the value is shown as a
// note length.
ValueText delayTime(const Reading& knob) {
    const bool inMilliseconds = knob.params.isOn(Param::FxDelayFree + fxSlotOf(knob.param));
    return inMilliseconds ? numberText(std::exp2(12 * knob.value)) + " ms" : delayNote(knob);
}

// The `velmora::` picks the function that finds a knob's parameter, not the formatter `fxKnob` of
// this namespace.
ValueText crossFeed(const Reading& knob) {
    // Equal decay, which takes the place of the cross-feed, begins above the middle.
    const bool equalDecay = knob.params[velmora::fxKnob(fxSlotOf(knob.param), kFeedEqualKnob)] > 0.5f;
    return equalDecay ? "Off" : signedLevel(knob);
}

// Taking off 1 makes the lowest value exactly 0 ms; 0.5 gives (32 - 1) / 2 = 15.5 ms and 1 gives
// 511.5 ms.
ValueText preDelay(const Reading& knob) {
    return numberText((std::exp2(10 * knob.value) - 1) * 0.5f, 1) + " ms";
}
// Quarter-metre steps from 0.25 to 7.75 m: 0.5 gives floor(16.375) = 16 quarters, so 4 m.
ValueText roomSize(const Reading& knob) {
    return numberText(std::floor(knob.value * 30.75f + 1) * 0.25f, 2) + " m";
}
// 100 % lies at 0.75, where the exponent is 0; the top is 400 %, and the bottom, 1.56 %, is cut to
// 1 %.
ValueText reverbLength(const Reading& knob) {
    return numberText(std::trunc(std::exp2(8 * knob.value - 6) * 100)) + " %";
}

ValueText stages(const Reading& knob) {
    return numberText(selectorOf(8).index(knob.value) + 1);
}
ValueText bits(const Reading& knob) {
    return numberText(16 - selectorOf(16).index(knob.value));
}
// The divisor is a whole number from 1 to 32, and the division drops the remainder: 0.5 gives
// 2^2.5 = 5.66, cut to 5, so 8820.
ValueText sampleRate(const Reading& knob) {
    return numberText(44100 / static_cast<int>(std::exp2(5 * knob.value)));
}
ValueText wahType(const Reading& knob) {
    return knob.value < 0.5f ? "LowPass" : "BandPass";
}

// The cast cuts towards 0, so 0 covers the results between -1 and 1, twice the span of another
// step. The extra 0.99 gives +36 a span of its own instead of the very end alone.
ValueText bandShift(const Reading& knob) {
    return signedNumberText(static_cast<int>(knob.value * 72.99 - 36)) + " semi";
}

// Rounds towards 0 to whole hundredths of a semitone before scaling: 0.75 gives 600.675, then 600,
// then 6.00.
ValueText inputPitch(const Reading& knob) {
    return signedNumberText(static_cast<int>(knob.value * 2400.9 - 1200) * 0.01, 2) + " semi";
}

ValueText ratio(const Reading& knob) {
    if (knob.value == 0)
        return " : None";
    return knob.value == 1 ? " : Limiter" : numberText(std::exp2(7 * knob.value)) + ":1";
}

// Rows follow `FxType` and columns the knobs A to H, as in the knob tables of names.h. A new type
// needs its row at the same place in all of them. A cell left out would be a null pointer, which
// `fxKnob` would call.
constexpr std::array<std::array<ValueFormat, kFxKnobCount>, kFxTypeCount> kKnobFormats{{
    /* None      */ {unused, unused, unused, unused, unused, unused, unused, unused},
    /* M. Delay  */ {delayTime, signedLevel, cutoff, cutoff, level, level, slowRate, unused},
    /* S. Delay  */ {delayTime, delayTime, signedLevel, signedLevel, cutoff, cutoff, level, entryOf<OffOnNames>},
    /* Comb      */ {cutoff, signedLevel, level, syncNote, cutoff, signedLevel, level, syncNote},
    /* Reverb    */ {preDelay, roomSize, level, cutoff, cutoff, level, reverbLength, unused},
    /* Chorus    */ {shortDelay, level, slowRate, level, cutoff, level, cutoff, unused},
    /* Ch./Del.  */ {shortDelay, level, slowRate, level, delayTime, level, level, unused},
    /* Flanger   */ {shortDelay, level, syncNote, signedLevel, level, cutoff, cutoff, unused},
    /* Phaser    */ {stages, cutoff, level, level, syncNote, level, level, level},
    /* WahDelay  */ {cutoff, cutoff, syncNote, level, delayTime, level, level, unused},
    /* Distort   */ {level, signedLevel, level, cutoff, level, boost, signedLevel, unused},
    /* Low Fi    */ {bits, sampleRate, cutoff, signedLevel, unused, unused, unused, unused},
    /* Amp Sim   */ {entryOf<AmpTypeNames>, level, gain20, gain20, gain20, unused, unused, unused},
    /* Waveshpr  */ {level, level, signedLevel, cutoff, level, syncNote, unused, unused},
    /* Widener   */ {level, level, slowRate, cutoff, cutoff, unused, unused, unused},
    /* AutoPan   */ {level, syncNote, unused, unused, unused, unused, unused, unused},
    /* Trelk     */ {syncNote, level, entryOf<GateModeNames>, entryOf<GateSyncNames>, unused, unused, level, unused},
    /* Vocoder   */ {level, level, bandShift, cutoff, cutoff, cut40, gain20, inputPitch},
    /* FX Filt   */ {entryOf<FxFilterTypeNames>, cutoff, level, level, unused, unused, unused, unused},
    /* Equalizer */ {gain20, gain20, gain20, gain20, gain20, gain20, gain20, gain20},
    /* Compresr  */ {cut40, ratio, level, level, gain20, unused, unused, unused},
    /* Ensemble  */ {shortDelay, level, slowRate, level, level, level, cutoff, cutoff},
    /* Cabinet   */ {entryOf<CabinetTypeNames>, level, gain20, gain20, gain20, unused, unused, unused},
    /* MultiDist */ {entryOf<DistortionTypeNames>, gain30, level, level, level, cutoff, cutoff, gain30},
    /* AutoWah   */ {wahType, cutoff, cutoff, level, level, level, unused, unused},
    /* Tp Delay  */ {delayTime, delayTime, signedLevel, crossFeed, cutoff, cutoff, level, entryOf<OffOnNames>},
    /* Tp Flangr */ {shortDelay, level, syncNote, signedLevel, level, cutoff, cutoff, unused},
    /* An Phaser */ {stages, cutoff, level, level, syncNote, level, level, level},
    /* Tp Chorus */ {shortDelay, level, slowRate, level, cutoff, level, cutoff, unused},
    /* Clip Dist */ {gain30, cutoff, level, centredLevel, cutoff, cutoff, gain30, unused},
}};

} // namespace

ValueText fxType(const Reading& reading) {
    return FxTypeLongNames[kFxTypeSelector.index(reading.value)];
}

ValueText fxKnob(const Reading& reading) {
    // The type parameters of the slots follow one another, so the slot number is added to the
    // first. The result is used as a row number without a range check.
    const int type = reading.params.choice(Param::FxType + fxSlotOf(reading.param));
    return kKnobFormats[type][fxKnobOf(reading.param)](reading);
}

} // namespace velmora::format
