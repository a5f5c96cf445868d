/*
 * Turns the reading of a parameter into the text shown for it. The functions in `format` share one
 * signature, so that a table row can point to them, and take the value to show from the reading
 * itself. Some also consult the current values of other parameters, such as a sync switch, the
 * filter type, the sustain level or a modulation destination, so their text can change while their
 * own value does not. `amountUnit` also serves the typed entry, which keeps shown and typed units
 * alike.
 */
#include "params/value_formats.h"

#include "params/names.h"
#include "params/param_groups.h"
#include "params/value_text.h"

#include <cmath>

namespace velmora {
namespace {

constexpr int kDelayNoteCount = 15;

int truncated(float number) {
    return static_cast<int>(number);
}

// The limit is tested before rounding: 999 gives "999 ms" and 1500 gives "1.5 sec".
ValueText timeText(float milliseconds) {
    return milliseconds < 1000 ? numberText(milliseconds) + " ms" : numberText(milliseconds / 1000, 1) + " sec";
}

ValueText stageTimeText(float value) {
    // The value 0 gives 1 ms, 0.5 gives 128 ms and 1 gives 16384 ms, shown as "16.4 sec".
    return timeText(std::floor(std::exp2(14 * value)));
}

/// Both sides are at full level in the middle; each falls to 0 towards the other's end.
ValueText balanceText(float value, std::string_view low, std::string_view high) {
    // With pan's letters, 0.25 gives "100L/50R" and 0.75 gives "50L/100R".
    const float lowLevel = value < 0.5f ? 100 : (1 - value) * 200;
    const float highLevel = value < 0.5f ? value * 200 : 100;
    return numberText(lowLevel) + low + "/" + numberText(highLevel) + high;
}

/// The time that the fade takes from the sustain level to the top or to the bottom.
ValueText formatFadeText(float fade, float sustain) {
    // A narrow band around the middle counts as off; next to it the fade is at its slowest.
    if (std::abs(fade - 0.5f) < 0.002f)
        return "Off";
    const float direction = 2 * fade - 1;
    // The time for the full way from bottom to top halves with each 1/18 of deflection. A fade of
    // 0.75 has a deflection of 0.5 and takes 2 to the 9th, 512 ms; with a sustain of 0.25, three
    // quarters of the way remain, so it shows "up 384 ms".
    const float fullSwing = std::floor(std::exp2(18 - 18 * std::abs(direction)));
    return direction > 0 ? ValueText("up ") + timeText(fullSwing * (1 - sustain))
                         : ValueText("down ") + timeText(fullSwing * sustain);
}

/// The note lengths rise from both ends towards "Off" in the middle.
ValueText syncedFadeText(float fade) {
    constexpr int middle = EnvelopeSyncNames.size();
    // The list is laid out twice around one "Off" entry, hence the odd count. The upper half is
    // mirrored: the last entry, 2 * `middle`, takes name 0, and `middle` + 1 takes the last name.
    const int entry = selectorOf(2 * middle + 1).index(fade);
    if (entry == middle)
        return "Off";
    return entry < middle ? ValueText("Down ") + EnvelopeSyncNames[entry]
                          : ValueText("Up ") + EnvelopeSyncNames[2 * middle - entry];
}

// Call this only with an attack, decay, fade or release that is in the table, since the search
// result is dereferenced directly.
const EnvelopeParams& envelopeOf(Param param) {
    return *std::ranges::find_if(kEnvelopeParams, [param](const EnvelopeParams& envelope) {
        return param == envelope.attack || param == envelope.decay || param == envelope.fade ||
               param == envelope.release;
    });
}

bool isSynced(const EnvelopeParams& envelope, const ParamValues& params) {
    // `None` is ruled out first, so that it is not used to read a value.
    return envelope.sync != Param::None && params.isOn(envelope.sync);
}

// Both amounts of a slot lead to the same destination. Whatever matches neither a slot nor a case
// falls through to the second LFO, so pass modulation amounts only.
Param destinationOf(Param amount) {
    for (int slot = 0; slot < kModSlotCount; ++slot)
        if (const auto ids = modSlotParams(slot); amount == ids.amount || amount == ids.amountControl)
            return ids.destination;
    switch (amount) {
    case Param::Env1Amount: return Param::Env1Destination;
    case Param::Env2Amount: return Param::Env2Destination;
    case Param::Lfo1Amount: return Param::Lfo1Destination;
    default: return Param::Lfo2Destination;
    }
}

/// Unlike the selector, this does not fold the values beyond the list back into it.
int unlimitedEntry(Param param, float value) {
    return truncated(value * paramInfo(param).selector.factor);
}

} // namespace

AmountUnit amountUnit(Param amount, const ParamValues& params) {
    using enum ModDest;
    const Param destination = destinationOf(amount);
    // An entry without a case of its own, even a number beyond the list, counts as percent; the
    // selector's `index` could instead fold it back onto a listed entry.
    switch (static_cast<ModDest>(unlimitedEntry(destination, params[destination]))) {
    case None: return AmountUnit::None;
    case MainPitch:
    case Semi1:
    case Semi2:
    case Semi3: return AmountUnit::Semitones;
    case Panning: return AmountUnit::DoublePercent;
    case PitchLfoSpeed:
    case FilterEnvSpeed:
    case FilterLfoSpeed:
    case AmpEnvSpeed:
    case Env1Speed:
    case Env2Speed:
    case Lfo1Speed:
    case Lfo2Speed: return AmountUnit::Speed;
    default: return AmountUnit::Percent;
    }
}

namespace format {

ValueText entry(const Reading& reading) {
    const auto entries = paramInfo(reading.param).entries;
    const int index = unlimitedEntry(reading.param, reading.value);
    // An index past the end gives an empty text, as does a parameter without entries.
    return index < std::ssize(entries) ? entries[index] : "";
}

ValueText placeholder(const Reading&) {
    return "Don't Use";
}
ValueText onOff(const Reading& reading) {
    return reading.value > 0.5f ? "ON" : "OFF";
}
// Unlike `onOff`, this counts exactly 0.5 as on, as `ParamValues::isOn` does.
ValueText arpSync(const Reading& reading) {
    return reading.value < 0.5f ? "OFF" : "ON";
}
ValueText filterSmoothing(const Reading& reading) {
    return reading.value > 0.5f ? "Smooth" : "Edgy";
}
ValueText fxPath(const Reading& reading) {
    return reading.value > 0.5f ? "> FX" : "> Filter";
}
ValueText vocoderSource(const Reading& reading) {
    return reading.value > 0.5f ? "Input" : "Sample";
}
ValueText vocoderMode(const Reading& reading) {
    return reading.value < 0.5f ? "Normal" : "Swapped";
}

ValueText percent(const Reading& reading) {
    // Cuts instead of rounding, so 0.999 still shows "99 %".
    return numberText(truncated(reading.value * 100)) + " %";
}
ValueText signedPercent(const Reading& reading) {
    // Cuts before subtracting, while the number is still positive. Cutting afterwards would go
    // towards zero from both sides and make the step at 0 twice as wide.
    return signedNumberText(truncated(reading.value * 200) - 100) + " %";
}
ValueText volume(const Reading& reading) {
    return signedNumberText(60 * reading.value - 60, 1) + " dB";
}
ValueText inputVolume(const Reading& reading) {
    return signedNumberText(40 * reading.value - 20, 1) + " dB";
}
ValueText pan(const Reading& reading) {
    return balanceText(reading.value, "L", "R");
}
ValueText dryWet(const Reading& reading) {
    return balanceText(reading.value, "D", "W");
}

ValueText semitones(const Reading& reading) {
    // The middle, 0.5, selects entry 48 and shows "+0 semi"; the ends give -48 and +48.
    return signedNumberText(kSemiSelector.index(reading.value) - kSemiCentre) + " semi";
}
ValueText cents(const Reading& reading) {
    return signedNumberText(truncated(reading.value * 200) - 100) + " cents";
}
ValueText bendRange(const Reading& reading) {
    return entry(reading) + " sm";
}
ValueText globalTuning(const Reading& reading) {
    // Spans one semitone to each side of 440: the ends show "+415 hz" and "+466 hz".
    return signedNumberText(440 * std::exp2((2 * reading.value - 1) / 12)) + " hz";
}

ValueText cutoff(const Reading& reading) {
    // 0.5 shows "640 Hz", and 1 gives 20480, shown as "20.5 kHz".
    const float hertz = 20 * std::exp2(10 * reading.value);
    return hertz < 1000 ? numberText(hertz) + " Hz" : numberText(hertz / 1000, 1) + " kHz";
}

ValueText distortionOrVowel(const Reading& reading) {
    // The same value reads as a vowel or as a percentage, depending on the filter type set at that
    // moment.
    const bool isVocal = reading.params.choice<FilterType>(Param::FilterType) == FilterType::Vocal;
    return isVocal ? entryOf<VowelNames>(reading) : percent(reading);
}

ValueText slowRate(const Reading& reading) {
    return formatRateText(reading.value, 4096, 10, true);
}

ValueText lfoSpeed(const Reading& reading) {
    // Dereferenced without a check for the end, so the parameter must be the speed of an LFO in
    // the table.
    const LfoParams& lfo = *std::ranges::find(kLfoParams, reading.param, &LfoParams::speed);
    return reading.params.isOn(lfo.sync) ? entryOf<SyncNoteNames>(reading)
                                         : formatRateText(reading.value, 2048, 10, true);
}

ValueText envelopeTime(const Reading& reading) {
    return isSynced(envelopeOf(reading.param), reading.params) ? entryOf<EnvelopeSyncNames>(reading)
                                                               : stageTimeText(reading.value);
}

ValueText envelopeFade(const Reading& reading) {
    const EnvelopeParams& envelope = envelopeOf(reading.param);
    // Only the unsynced text needs the sustain level, which sets how far the fade has to go.
    return isSynced(envelope, reading.params) ? syncedFadeText(reading.value)
                                              : formatFadeText(reading.value, reading.params[envelope.sustain]);
}

ValueText delayNote(const Reading& reading) {
    // Uses just the first 15 of the envelope's note names: the value 1 gives 14.99, hence entry
    // 14.
    return EnvelopeSyncNames[selectorOf(kDelayNoteCount).index(reading.value)];
}

ValueText strumTime(const Reading& reading) {
    return reading.params.isOn(Param::StrumSync) ? delayNote(reading) : stageTimeText(reading.value);
}

ValueText modAmount(const Reading& reading) {
    const float amount = reading.value;
    switch (amountUnit(reading.param, reading.params)) {
    case AmountUnit::None: return " None";
    // Cuts to whole hundredths of a semitone before scaling: 0.75 gives 5400 - 3600 = 1800, shown
    // as "+18.00 semi".
    case AmountUnit::Semitones: return signedNumberText(truncated(amount * 36 * 200 - 3600) * 0.01, 2) + " semi";
    case AmountUnit::DoublePercent: return signedNumberText(truncated(amount * 400) - 200) + " %";
    // The middle is normal speed, "+100 %"; the ends are two octaves away, at 25 and 400.
    case AmountUnit::Speed: return signedNumberText(std::floor(std::exp2(4 * amount - 2) * 100)) + " %";
    case AmountUnit::Percent: break;
    }
    return signedPercent(reading);
}

} // namespace format
} // namespace velmora
