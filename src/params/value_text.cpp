/*
 * Turns parameter numbers and values into the text that the editor shows. Names and formats come
 * from `paramInfo`, except that effect knobs and effect modulation destinations are named from
 * tables indexed by the slot's current type. Such a name goes stale when the type changes, so it
 * has to be asked for again.
 */
#include "params/value_text.h"

#include "params/names.h"
#include "params/value_formats.h"

#include <cmath>

namespace velmora {
namespace {

constexpr std::string_view kNoName = "-------------------";
constexpr std::string_view kNoText = "----";

// The editor's buttons and menus are numbered like parameters, so that the hint can name them.
constexpr int kFirstButton = 900;
constexpr auto kButtonNames =
    namesOf("To Mod Screen", "To Arp Screen", "To Advance Screen", "To Preset Screen", "Show Online Manual",
            "Show About Screen", "Preview Sound", "Edited Preset", "Original Preset", "Generated Preset", "Variation A",
            "Variation B", "Variation C", "Variation D", "Arp File Menu", "ECS Menu", "File Menu", "To Manager");

} // namespace

std::string_view parameterName(int index, const ParamValues& params) {
    // The eighteen names cover 900 to 917: 900 gives "To Mod Screen", while 918 falls through to
    // the parameter test.
    if (index >= kFirstButton && index < kFirstButton + std::ssize(kButtonNames))
        return kButtonNames[index - kFirstButton];
    if (!isParameterIndex(index))
        return kNoName;

    const Param param{index};
    if (isFxKnob(param))
        return FxKnobParameterNames[params.choice(Param::FxType + fxSlotOf(param))][fxKnobOf(param)];
    return paramInfo(param).name.empty() ? kNoName : paramInfo(param).name;
}

ValueText parameterText(int index, const ParamValues& params) {
    // The index just past the last parameter gives dashes; any other invalid index gives an empty
    // text.
    if (!isParameterIndex(index))
        return index == kParameterCount ? kNoText : "";

    const Param param{index};
    const ValueFormat format = paramInfo(param).format;
    return format ? format({param, params[param], params}) : ValueText(kNoText);
}

ValueText fxModDestName(int entry, const ParamValues& params) {
    if (entry <= 0 || entry >= kFxModDestCount)
        return "None";

    // Entry 0 is "None", so slots count from entry 1, each with mix, pan and then its knobs. Entry
    // 1 gives slot 0 and knob -2, "FX 1 Mix"; entry 3 gives knob 0, the first caption.
    const int slot = (entry - 1) / (2 + kFxKnobCount);
    const int knob = (entry - 1) % (2 + kFxKnobCount) - 2;
    const ValueText slotNumber = numberText(slot + 1);
    if (knob < 0)
        return ValueText("FX ") + slotNumber + (knob == -2 ? " Mix" : " Pan ");
    return slotNumber + " " + FxKnobCaptions[params.choice(Param::FxType + slot)][knob];
}

ValueText formatRateText(float value, float divisor, float exponent, bool offAtZero) {
    if (offAtZero && value == 0)
        return "Off";
    const float hertz = 55 / divisor * std::exp2(exponent * value);
    if (hertz < 1000)
        return numberText(hertz, 2) + " Hz";
    constexpr std::size_t kLeastWidth = 4;
    const ValueText kilohertz = numberText(hertz / 1000, 1);
    // Pads short numbers so that the unit stays in place: "1.5" gains a leading space, "12.5" does
    // not.
    return ValueText(kilohertz.view().size() < kLeastWidth ? " " : "") + kilohertz + " kHz";
}

} // namespace velmora
