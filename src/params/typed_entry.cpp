/*
 * Builds what a typed entry needs: a prompt, the current value as text and a function that turns
 * the typed text back into 0..1. `typedEntry` picks these by the parameter's `Typing`; for a
 * modulation amount the unit also depends on the current destination. Each conversion back undoes
 * the formula that made the initial text, so the two must change together.
 */
#include "params/typed_entry.h"

#include "params/value_formats.h"

#include <cmath>

namespace velmora {
namespace {

/// Written so that the logarithm of a negative number, and a typed "nan", give 0.
float limited(double value) {
    return value > 0 ? static_cast<float>(std::min(value, 1.0)) : 0;
}

ValueText integerText(float number) {
    return numberText(static_cast<int>(number));
}

float fromDecibels(std::string_view typed) {
    // -60 dB gives 0, -30 dB gives 0.5 and 0 dB gives 1.
    return limited(leadingNumber(typed) / 60 + 1);
}
float fromPercent(std::string_view typed) {
    return limited(leadingNumber(typed) / 100);
}
float fromOnOff(std::string_view typed) {
    return leadingNumber(typed) >= 0.5 ? 1 : 0;
}
float fromHertz(std::string_view typed) {
    // Ten octaves above 20 Hz fill the range: 640 Hz is five octaves up and gives 0.5.
    return limited(std::log2(leadingNumber(typed) / 20) / 10);
}
float fromMilliseconds(std::string_view typed) {
    // 128 ms is 2 to the 7th and gives 0.5; 1 ms and anything shorter give 0.
    return limited(std::log2(leadingNumber(typed)) / 14);
}

float fromSpeed(std::string_view typed) {
    // The added half aims at the middle of a whole percent, because the initial text is cut to
    // whole numbers: 25 gives about 0.007, which shows as 25 again.
    return limited((std::log2((leadingNumber(typed) + 0.5) / 100) + 2) / 4);
}

/// A number from -`range` to `range`.
template <int range>
TypedEntry centred(std::string_view prompt, float value) {
    // For a range of 100, the value 0.75 shows as 50, and typing 50 gives 50 / 200 + 0.5 = 0.75.
    // The lambda must capture nothing to convert to a function pointer, so the range is a template
    // argument.
    return {prompt, integerText(value * (2 * range) - range),
            [](std::string_view typed) { return limited(leadingNumber(typed) / (2 * range) + 0.5); }};
}

/// Like `centred`, but whole numbers only.
template <int range>
TypedEntry semitones(std::string_view prompt, float value) {
    TypedEntry entry = centred<range>(prompt, value);
    // "7.9" counts as 7. The 2.0 keeps the division from being done in integers, where 12 / 96
    // would be 0.
    entry.toValue = [](std::string_view typed) { return limited(leadingInteger(typed) / (2.0 * range) + 0.5); };
    return entry;
}

TypedEntry signedPercent(float value) {
    return centred<100>("-100 to 100%", value);
}

std::optional<TypedEntry> modAmountEntry(AmountUnit unit, float value) {
    switch (unit) {
    case AmountUnit::Semitones: return semitones<36>("-36 to 36 semi", value);
    case AmountUnit::DoublePercent: return centred<200>("-200 to 200%", value);
    case AmountUnit::Speed: return TypedEntry{"25% to 400%", integerText(std::exp2(4 * value - 2) * 100), fromSpeed};
    case AmountUnit::Percent: return signedPercent(value);
    case AmountUnit::None: break;
    }
    return std::nullopt;
}

} // namespace

std::optional<TypedEntry> typedEntry(int index, const ParamValues& params) {
    // Comes first because the value and the table row are then read by this index without a bounds
    // check.
    if (!isParameterIndex(index))
        return std::nullopt;

    const Param param{index};
    const float value = params[param];
    switch (paramInfo(param).typing) {
    case Typing::Decibels: return TypedEntry{"-60 to 0 db", numberText(60 * value - 60, 1), fromDecibels};
    case Typing::Percent: return TypedEntry{"0 to 100%", integerText(value * 100), fromPercent};
    case Typing::SignedPercent: return signedPercent(value);
    case Typing::Cents: return centred<100>("-100 to 100 cent", value);
    case Typing::OnOff: return TypedEntry{"0 for Off, 1 for On", numberText(value, 1), fromOnOff};
    case Typing::Semitones: return semitones<48>("-48 to 48 semi", value);
    case Typing::Hertz:
        // The unit may stay in the edited text, since `leadingNumber` stops before it.
        return TypedEntry{"20hz to 20000 hz", numberText(20 * std::exp2(10 * value)) + " Hz", fromHertz};
    case Typing::Milliseconds:
        return TypedEntry{"0 to 16000 ms", integerText(std::exp2(14 * value)) + " ms", fromMilliseconds};
    case Typing::ModAmount: return modAmountEntry(amountUnit(param, params), value);
    case Typing::None: break;
    }
    return std::nullopt;
}

} // namespace velmora
