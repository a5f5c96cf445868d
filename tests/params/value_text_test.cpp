/*
 * Pins down how parameter values become names and texts, and how typed text becomes a value again.
 * Each case builds a ParamValues from the defaults plus a few settings, because a text can depend
 * on other parameters than the one shown, such as a sync switch or a modulation destination. The
 * expected strings are exact, down to blanks and capitals.
 */
#include "params/typed_entry.h"
#include "params/value_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace velmora {
namespace {

using Setting = std::pair<Param, float>;

// Starts from the defaults and stores in order, so a later setting of the same parameter wins.
ParamValues valuesWith(const std::vector<Setting>& settings) {
    ParamValues params;
    for (const auto& [param, value] : settings)
        params.store(param, value);
    return params;
}

// Turns a selector's entry into the value that selects it, so that the cases can name entries
// instead of computing positions.
template <typename Entry>
Setting choosing(Param param, Entry entry) {
    return {param, choiceValue(param, entry)};
}

TEST(ParamTable, DefaultsDescribeThePlainSound) {
    const ParamValues params;
    // These totals change when a default moves to or from zero, or when a parameter becomes a
    // switch, so such edits to the table have to be made here too.
    EXPECT_EQ(std::ranges::count_if(params.all(), [](float value) { return value != 0; }), 192);
    EXPECT_EQ(std::ranges::count_if(kParamTable, &ParamInfo::switchParameter), 18);
    EXPECT_EQ(params.choice<FilterType>(Param::FilterType), FilterType::LowPass24);
    EXPECT_EQ(params.choice<PlayMode>(Param::PlayMode), PlayMode::Poly);
}

TEST(ParamTable, EverySelectorEntrySurvivesItsValueAndNoValueLeavesTheList) {
    for (const ParamInfo& info : kParamTable) {
        // A factor of 0 marks a parameter that has no list to choose from.
        if (info.selector.factor == 0)
            continue;
        for (int entry = 0; entry <= info.selector.last; ++entry)
            EXPECT_EQ(info.selector.index(info.selector.value(entry)), entry) << info.name;
        // The top of the range is where rounding could step past the list, and an index above last
        // would point behind its end.
        EXPECT_LE(info.selector.index(1), info.selector.last) << info.name;
    }
}

TEST(ParameterName, FollowsTheIndexAndTheEffectType) {
    // The other parameters keep their defaults. Value 1 makes the third effect a Clipper
    // Distortion, as the texts further down show, which is why destination 23 reads "3 Drive".
    const ParamValues params = valuesWith({{Param::FxType + 1, 0.5f}, {Param::FxType + 2, 1}});
    const std::string_view none = "-------------------";
    // An index out of range, such as -1, gives the same row of dashes as an index inside the range
    // that has no name, such as 54.
    const std::pair<int, std::string_view> cases[] = {
        {0, "None"},         {216, "Arp Vel / Keyboard  "},
        {707, "Bypass Mod"}, {917, "To Manager"},
        {179, "FX A"},       {200, "FX H"},
        {180, "60Hz"},       {183, "200Hz"},
        {181, "Drive"},      {-1, none},
        {54, none},          {799, none},
        {899, none},         {918, none},
    };
    for (const auto& [index, name] : cases)
        EXPECT_EQ(parameterName(index, params), name) << index;

    EXPECT_EQ(fxModDestName(12, params).view(), "FX 2 Pan ");
    EXPECT_EQ(fxModDestName(23, params).view(), "3 Drive");
    EXPECT_EQ(fxModDestName(31, params).view(), "None");
}

TEST(ParameterText, ShowsTheValueInItsUnit) {
    using enum Param;
    struct Case {
        std::string_view text;
        std::vector<Setting> settings; // the first is the one shown
    };
    // One value reads differently depending on its neighbours: Lfo2Speed at 1 is "27.50 Hz" on its
    // own and "1/16T" once Lfo2Sync is on. Modulation amounts take their unit from the destination
    // and have their zero at 0.5, so 0.25 on Semi2 is "-18.00 semi".
    const Case cases[] = {
        {"+0.0 dB", {{MainVolume, 1}}},
        {"100L/50R", {{MainPanning, 0.25f}}},
        {"0D/100W", {{FxMix + 2, 1}}},
        {"-48 semi", {{Osc2Semi, 0}}},
        {"640 Hz", {{FilterFrequency, 0.5f}}},
        {"20.5 kHz", {{FilterFrequency, 1}}},
        {"16.4 sec", {{FilterAttack, 1}}},
        {"Off", {{Osc1PwmSpeed, 0}}},
        {"48 sm", {{PitchBendUp, 1}}},
        {"up 1 ms", {{FilterFade, 1}, {FilterSustain, 0}}},
        {"down 256 ms", {{AmpFade, 0.25f}, {AmpSustain, 0.5f}}},
        {"Up 1/32T", {{Env2Fade, 1}, {Env2Sync, 1}}},
        {"1/32T", {{Env1Decay, 0}, {Env1Sync, 1}}},
        {"27.50 Hz", {{Lfo2Speed, 1}}},
        {"1/16T", {{Lfo2Speed, 1}, {Lfo2Sync, 1}}},
        {"U", {{FilterDistortion, 1}, choosing(FilterType, velmora::FilterType::Vocal)}},
        {"", {{Mod1Source, 0.5f}}},
        {"Clipper Distortion", {{FxType, 1}}},
        {" None", {{Env1Amount, 1}}},
        {"+100 %", {{Mod1Amount, 0.75f}, choosing(Mod1Destination, ModDest::Panning)}},
        {"-18.00 semi", {{Mod5AmountControl + 3, 0.25f}, choosing(Mod5Destination + 3, ModDest::Semi2)}},
        {"+400 %", {{Lfo2Amount, 1}, choosing(Lfo2Destination, ModDest::Lfo1Speed)}},
        {"", {{fxKnob(0, 0), 1}}},
        {" : Limiter", {{fxKnob(0, 1), 1}, choosing(FxType, velmora::FxType::Compressor)}},
        {"1/2*", {{fxKnob(1, 0), 1}, choosing(FxType + 1, velmora::FxType::MonoDelay)}},
        {"64 ms", {{fxKnob(1, 0), 0.5f}, choosing(FxType + 1, velmora::FxType::MonoDelay), {FxDelayFree + 1, 1}}},
        {"Off", {{fxKnob(2, 3), 1}, choosing(FxType + 2, velmora::FxType::TapeDelay), {fxKnob(2, 7), 1}}},
        {"Split 1", {{Filter2Type, 0.95f}}},
        {"Split 2", {{Filter2Type, 1}}},
        {"Filt2 Pan", {choosing(Env1Destination, ModDest::FilterPan)}},
        {"LFO2 Dly", {choosing(Env1Destination, ModDest::Lfo2Delay)}},
        {"+466 hz", {{GlobalTuning, 1}}},
        {"----", {{ReloadProgram, 1}}},
    };
    for (const auto& [text, settings] : cases) {
        // All settings are stored, but the first one's parameter is the one whose text is asked
        // for.
        const int index = indexOf(settings.front().first);
        EXPECT_EQ(parameterText(index, valuesWith(settings)).view(), text) << index;
    }
    EXPECT_EQ(parameterText(800, {}).view(), "----");
    EXPECT_EQ(parameterText(801, {}).view(), "");
    EXPECT_EQ(parameterText(-1, {}).view(), "");
}

TEST(TypedEntry, ReadsTheUnitThatItOffers) {
    using enum Param;
    // The destinations decide the unit of the amounts below: semitones for Mod1Amount, where -18
    // gives 0.25, and a percentage for Env2Amount.
    const ParamValues params =
        valuesWith({choosing(Mod1Destination, ModDest::MainPitch), choosing(Env2Destination, ModDest::AmpEnvSpeed)});
    struct Case {
        Param param;
        std::string_view initialText, typed;
        float value;
    };
    // Typed text may carry blanks and a unit, and what lies outside the range ends at 0 or 1.
    // Semitones lose their fraction: "+12.9" counts as 12, and with 96 semitones from -48 upwards
    // that is (12 + 48) / 96 = 0.625. Text without a number counts as zero, which for Osc1Fine is
    // the middle, 0.5.
    const Case cases[] = {
        {MainVolume, "-15.0", " -30 dB", 0.5f}, {FilterFrequency, "20480 Hz", "640", 0.5f},
        {FilterFrequency, "20480 Hz", "-5", 0}, {FilterAttack, "1 ms", "1000", 0.7118f},
        {FilterAttack, "1 ms", "0", 0},         {Osc1On, "1.0", "0.4", 0},
        {Osc1Semi, "0", "+12.9", 0.625f},       {Osc1Semi, "0", "99999999999", 1},
        {Osc1Fine, "0", "words", 0.5f},         {FilterResonance, "0", "nan", 0},
        {Mod1Amount, "0", "-18", 0.25f},        {Env2Amount, "100", "199.5", 0.75f},
    };
    for (const auto& [param, initialText, typed, value] : cases) {
        const auto entry = typedEntry(indexOf(param), params);
        // Stops here if nothing is offered, since the next lines dereference the entry.
        ASSERT_TRUE(entry) << indexOf(param);
        EXPECT_EQ(entry->initialText.view(), initialText) << indexOf(param);
        EXPECT_NEAR(entry->toValue(typed), value, 1e-4) << typed;
    }
    // No entry is offered for an index out of range, for a choice from a list such as PlayMode, or
    // for Env1Amount, which has no destination here and so no unit to read.
    for (const int index : {-1, 0, indexOf(PlayMode), indexOf(Env1Amount), 793, 900})
        EXPECT_FALSE(typedEntry(index, params)) << index;
}

} // namespace
} // namespace velmora
