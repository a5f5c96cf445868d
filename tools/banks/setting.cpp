/*
 * Turns one setting of a program, a name and its text, into the parameter values that it stands
 * for. readSetting tries the special forms first, such as the chord, the step rows and the gate
 * rows, and then the plain parameters. Several readers add a fraction to a whole number, so that
 * scaling the value back and cutting it gives that number again. Names and texts are read against
 * params, so it must already hold the settings on which they depend.
 */
#include "setting.h"

#include "params/names.h"
#include "params/value_text.h"
#include "value_scale.h"
#include "words.h"

#include <optional>

namespace velmora::banks {
namespace {

constexpr int kChordRoot = 60;

template <typename NameOf>
std::optional<int> findEntry(std::string_view text, int count, NameOf nameOf) {
    const std::string wanted = simplified(text);
    for (int entry = 0; entry < count; ++entry)
        if (simplified(nameOf(entry)) == wanted)
            return entry;
    return std::nullopt;
}

float either(std::string_view text, std::string_view off, std::string_view on) {
    if (text != off && text != on)
        throw Mistake(quoted(text) + " is neither " + quoted(off) + " nor " + quoted(on));
    return text == on ? 1 : 0;
}

float stepSwitch(std::string_view text) {
    return either(text, ".", "x");
}
float stepVelocity(std::string_view text) {
    // For 100, value * 127 gives 100.25, which cutting and rounding both bring back to 100. For
    // 127 the sum would pass the top of the range, hence the limit of 1.
    return std::min((integerIn(text, 0, 127) + 0.25f) / 127, 1.0f);
}
float stepFree(std::string_view text) {
    return integerIn(text, -100, 100) / 200.0f + 0.5f;
}

/// The engine cuts towards zero, so the middle of a step lies further out.
float stepTune(std::string_view text) {
    const int semitones = integerIn(text, -36, 36);
    // Undone by value * 72.99 - 36: 1 becomes 37.5 / 72.99 and comes back as 1.5, -1 comes back as
    // -1.5, and cutting gives the right semitone for both. -36 would fall below 0 and is held
    // there, which still comes back as -36.
    return semitones == 0 ? 0.5f : std::max((semitones + (semitones < 0 ? 35.5f : 36.5f)) / 72.99f, 0.0f);
}

struct PatternRow {
    std::string_view name;
    Param first;
    float (*read)(std::string_view);
};

constexpr std::array<PatternRow, 6> kPatternRows{{
    {"Step On", Param::ArpStepActive, stepSwitch},
    {"Step Tie", Param::ArpStepTie, stepSwitch},
    {"Step Slide", Param::ArpStepSlide, stepSwitch},
    {"Step Tune", Param::ArpStepTranspose, stepTune},
    {"Step Velocity", Param::ArpStepVelocity, stepVelocity},
    {"Step Free", Param::ArpStepFree, stepFree},
}};

constexpr std::array kGateRows{" Gate Left", " Gate Right"};
constexpr int kFirstGateKnob = 4;

/// A row shorter than the pattern repeats.
std::vector<Assignment> readRow(const PatternRow& row, std::string_view text) {
    const auto cells = split(text, ' ');
    // An empty row must stop here, because the step number is divided by the count of cells below.
    if (cells.empty() || cells.size() > kArpStepCount)
        throw Mistake("a row has 1 to 16 steps");
    std::vector<Assignment> steps;
    for (int step = 0; step < kArpStepCount; ++step)
        steps.push_back({row.first + step, row.read(cells[step % cells.size()])});
    return steps;
}

/// The gate keeps its sixteen steps in one knob, a bit for each.
Assignment readGateRow(Param knob, std::string_view text) {
    // Just the 0 or 1 of each step is used; the parameters that readRow counts up from the knob
    // are dropped.
    const auto steps = readRow({"", knob, stepSwitch}, text);
    float mask = 0;
    for (int step = 0; step < kArpStepCount; ++step)
        mask += steps[step].value * static_cast<float>(1 << step);
    // Step 0 is the lowest bit. The row "x . . ." sets bits 0, 4, 8 and 12, a mask of 4369, stored
    // as 4369.5 / 65536; the half keeps a small rounding error from changing a bit.
    return {knob, (mask + 0.5f) / (1 << kArpStepCount)};
}

std::vector<Assignment> readChord(std::string_view text) {
    const auto intervals = split(text, ' ');
    if (intervals.empty() || intervals.size() > kChordNoteCount || intervals.front() != "0")
        throw Mistake("a chord has 1 to 9 intervals and begins with 0");
    std::vector<Assignment> notes;
    // Intervals count from key 60, so 7 becomes 67.5 / 255, the middle of its step. Notes past the
    // given ones are not assigned; the last index, 2 for "0 4 7", tells where the chord ends.
    for (int note = 0; note < std::ssize(intervals); ++note)
        notes.push_back({Param::ChordNotes + note, (kChordRoot + integerIn(intervals[note], -48, 48) + 0.5f) / 255});
    notes.push_back({Param::ChordLastIndex, choiceValue(Param::ChordLastIndex, intervals.size() - 1)});
    return notes;
}

std::string slotName(int slot) {
    return "FX " + std::to_string(slot + 1);
}

/// The knobs have a heading of their own, because some are called "Type", "Mix" or "Pan" like their slot's controls.
std::string settingName(Param param, const ParamValues& params) {
    const std::string name(parameterName(indexOf(param), params));
    return isFxKnob(param) ? slotName(fxSlotOf(param)) + " Knobs " + name : name;
}

float readValue(Param param, std::string_view text, const ParamValues& params) {
    // The knob glides from vowel to vowel, and each is pure where its letter begins.
    if (param == Param::FilterDistortion && params.choice<FilterType>(Param::FilterType) == FilterType::Vocal)
        if (const auto vowel = std::ranges::find(VowelNames, text); vowel != VowelNames.end())
            return static_cast<float>(vowel - VowelNames.begin()) * 1.0001f / selectorOf(VowelNames.size()).factor;

    const ParamInfo& info = paramInfo(param);
    const bool isFxModDestination = param == Param::FxMod1Destination || param == Param::FxMod2Destination;
    const auto entry = isFxModDestination
                           ? findEntry(text, kFxModDestCount, [&](int index) { return fxModDestName(index, params); })
                           : findEntry(text, std::ssize(info.entries), [&](int index) { return info.entries[index]; });
    if (entry)
        return info.selector.value(*entry);
    // A parameter with a list takes nothing but its entries, and one without a list needs a format
    // from which its scale can be learnt.
    if (!info.format || !info.entries.empty())
        throw Mistake(quoted(text) + " is not in the list of " + quoted(info.name));
    return ValueScale::of(param, params).valueOf(text);
}

} // namespace

std::vector<Assignment> readSetting(std::string_view name, std::string_view text, const ParamValues& params) {
    // This name and those of the step rows must match exactly; the ones below are compared in
    // simplified form.
    if (name == "Chord")
        return readChord(text);
    if (const auto row = std::ranges::find(kPatternRows, name, &PatternRow::name); row != kPatternRows.end())
        return readRow(*row, text);
    if (const auto slot = findEntry(name, kFxSlotCount, [](int index) { return slotName(index) + " Times"; }))
        return {{Param::FxDelayFree + *slot, either(text, "notes", "ms")}};
    for (const int side : {0, 1})
        if (const auto slot =
                findEntry(name, kFxSlotCount, [&](int index) { return slotName(index) + kGateRows[side]; }))
            return {readGateRow(fxKnob(*slot, kFirstGateKnob + side), text)};

    const auto index = findEntry(name, kParameterCount, [&](int each) { return settingName(Param{each}, params); });
    if (!index)
        throw Mistake("nothing is called " + quoted(name));
    return {{Param{*index}, readValue(Param{*index}, text, params)}};
}

} // namespace velmora::banks
