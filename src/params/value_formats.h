#pragma once

#include "params/param_values.h"
#include "params/text.h"

// The ways in which a value is shown. The parameter table names one for each parameter.

namespace velmora {

/// A parameter's value, and the other parameters, since some units follow a switch or a selector.
struct Reading {
    Param param;
    float value;
    const ParamValues& params;
};

/// What the amount of a modulation is measured in, which its destination decides.
enum class AmountUnit { None, Semitones, DoublePercent, Speed, Percent };

AmountUnit amountUnit(Param amount, const ParamValues& params);

namespace format {

/// The entry that the table's selector chooses from the table's names; empty beyond them.
ValueText entry(const Reading& reading);

template <const auto& names>
ValueText entryOf(const Reading& reading) {
    return names[selectorOf(names.size()).index(reading.value)];
}

ValueText placeholder(const Reading& reading);
ValueText onOff(const Reading& reading);
ValueText arpSync(const Reading& reading);
ValueText filterSmoothing(const Reading& reading);
ValueText fxPath(const Reading& reading);
ValueText vocoderSource(const Reading& reading);
ValueText vocoderMode(const Reading& reading);

ValueText percent(const Reading& reading);
ValueText signedPercent(const Reading& reading);
ValueText volume(const Reading& reading);
ValueText inputVolume(const Reading& reading);
ValueText pan(const Reading& reading);
ValueText dryWet(const Reading& reading);

ValueText semitones(const Reading& reading);
ValueText cents(const Reading& reading);
ValueText bendRange(const Reading& reading);
ValueText globalTuning(const Reading& reading);
ValueText cutoff(const Reading& reading);
ValueText distortionOrVowel(const Reading& reading);

ValueText slowRate(const Reading& reading);
ValueText lfoSpeed(const Reading& reading);
ValueText envelopeTime(const Reading& reading);
ValueText envelopeFade(const Reading& reading);
ValueText delayNote(const Reading& reading);
ValueText strumTime(const Reading& reading);

ValueText modAmount(const Reading& reading);
ValueText fxType(const Reading& reading);
ValueText fxKnob(const Reading& reading);

} // namespace format

} // namespace velmora
