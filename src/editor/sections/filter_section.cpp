/*
 * Creates the controls of both filters and the filter LFO, after which the lambdas handed to those
 * controls do the work. They read the parameters when they are called, so what is visible, what a
 * knob edits and what a display says follow the filter types of that moment.
 */
#include "editor/sections/filter_section.h"

#include "editor/layout/filter_section.h"
#include "editor/sections/modulation_controls.h"
#include "params/names.h"

namespace velmora {

using namespace layout;

FilterSection::FilterSection(const SectionContext& context, CViewContainer& screen) : Section(context, screen) {
    for (const LayoutEntry& entry : filterKnobLayout) {
        auto& knob = createKnob(entry);
        if (entry.tag.param() == Param::FilterType)
            knob.onChange([this](CControl& typeKnob) { setSilently(Param::FilterType, typeKnob.getValue()); });
    }
    createMainFilter();
    createFilter2();
    createFilterLfo();
}

void FilterSection::createMainFilter() {
    static constexpr auto kSmoothingLabels = namesOf("Edgy", "Smooth");
    createOptionMenu(kFilterTypeMenu);
    // The smoothing button and the vowel display test isVowelFamily() in opposite senses, so
    // exactly one of them is meant to show for a given type.
    createTextArrayButton(kFilterSmoothingButton, kSmoothingLabels).visibleWhen([this] { return !isVowelFamily(); });
    createDisplay(kVowelDisplay, [this] { return vowelText(); }).visibleWhen([this] { return isVowelFamily(); });
}

void FilterSection::createFilter2() {
    // One knob edits two parameters. The choice is made on each call, so picking another type in
    // the menu below is enough to switch it.
    createKnob(kFilter2ResonanceKnob).retargetedBy([this] {
        const bool isSplit = params().choice(Param::Filter2Type) >= kFilterTypeCount;
        return isSplit ? Param::FilterPan : Param::Filter2Resonance;
    });
    createOptionMenu(kFilter2TypeMenu);
}

void FilterSection::createFilterLfo() {
    createOnOffButton(kFilterLfoSyncSwitch);
    createOptionMenu(kFilterLfoWaveMenu);
    createOptionMenu(kFilterLfoModeMenu);
    createModSourceMenu(*this, kFilterLfoModSourceMenu);
    createDisplay(kFilterLfoSpeedDisplay,
                  [this] { return lfoSpeedText(params(), Param::FilterLfoSync, Param::FilterLfoSpeed); });
}

std::string FilterSection::vowelText() const {
    const float value = params()[Param::FilterDistortion];
    if (params().choice<FilterType>(Param::FilterType) == FilterType::Vocal)
        return std::string(VowelNames[selectorOf(VowelNames.size()).index(value)]);
    // The cast cuts off the fraction and does not round: a value of 0.999 reads as 99%.
    return "Wid " + std::to_string(static_cast<int>(value * 100)) + "%";
}

} // namespace velmora
