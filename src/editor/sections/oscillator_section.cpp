/*
 * Creates the oscillators' controls from layout tables and finds each oscillator's parameters in
 * kOscillatorParams. The wave can be set by knob or by menu, and both handlers also return that
 * oscillator's symmetry to 0.5. The wave arrows leave their work to the Stepper, while the octave
 * arrows change the semi parameter here.
 */
#include "editor/sections/oscillator_section.h"

#include "editor/layout/oscillator_section.h"
#include "editor/paged_menu.h"
#include "params/names.h"
#include "params/param_groups.h"

namespace velmora {

using namespace layout;

OscillatorSection::OscillatorSection(const SectionContext& context, CViewContainer& screen, Stepper& stepper)
    : Section(context, screen) {
    for (const LayoutEntry& entry : oscKnobLayout)
        createOscKnob(entry);
    for (const LayoutEntry& entry : oscSwitchLayout)
        createOnOffButton(entry);
    for (int oscillator = 0; oscillator < kOscillatorCount; ++oscillator) {
        createOscArrowButtons(oscillator, stepper);
        createOscWaveMenu(oscillator);
    }
    for (const LayoutBox& box : kOscModModeMenus)
        createOptionMenu(box);
}

void OscillatorSection::createOscKnob(const LayoutEntry& entry) {
    auto& knob = createKnob(entry);
    // Looks for the oscillator whose type this knob sets. Reaching the end means that it is no
    // wave knob and needs no handler of its own. The lambda keeps the iterator, so the table has
    // to outlive the control.
    const auto waveOf = std::ranges::find(kOscillatorParams, entry.tag.param(), &OscillatorParams::type);
    if (waveOf != kOscillatorParams.end())
        knob.onChange([this, waveOf](CControl& waveKnob) {
            setSilently(waveOf->type, waveKnob.getValue());
            centreSymmetry(waveOf->symmetry);
        });
}

void OscillatorSection::createOscArrowButtons(int oscillator, Stepper& stepper) {
    // The layout holds the arrows in runs, one entry per oscillator: octave down, octave up,
    // previous wave, next wave. With three oscillators, arrow(2) for oscillator 1 is entry 2 * 3 +
    // 1 = 7.
    const auto arrow = [oscillator](int run) { return oscArrowLayout[run * kOscillatorCount + oscillator]; };
    const Param semi = kOscillatorParams[oscillator].semi;
    createOctaveButton(arrow(0), semi, octaveDownValue);
    createOctaveButton(arrow(1), semi, octaveUpValue);
    createKickButton(arrow(2)).onPress([&stepper, oscillator] { stepper.stepOscWave(oscillator, -1); });
    createKickButton(arrow(3)).onPress([&stepper, oscillator] { stepper.stepOscWave(oscillator, 1); });
}

void OscillatorSection::createOctaveButton(const LayoutEntry& entry, Param semi, float (*transposed)(float)) {
    // The press moves semi once, and the release only sets the button's own parameter back to 0.
    // The lambda copies semi and transposed, since these arguments are gone by the time of a
    // click.
    createKickButton(entry).onChange([=, this](CControl& button) {
        if (button.getValue() > 0.5f)
            setSilently(semi, transposed(params()[semi]));
        else
            automate(paramOf(button), 0);
    });
}

void OscillatorSection::createOscWaveMenu(int oscillator) {
    // A reference into the table and not to a local copy, because the handlers below keep it after
    // this method returns.
    const OscillatorParams& own = kOscillatorParams[oscillator];
    auto& waveMenu = createMenu(kOscWaveMenus[oscillator]);
    // The waves are spread over pages, so a menu position is not a wave number. The handler gets
    // the number from pagedCurrent().
    addPages(*waveMenu, "Waves");
    setPageTitles(*waveMenu, [](int wave) { return std::string(OscWaveNames[wave]); });
    waveMenu.onChange([this, &own](COptionMenu& menu) {
        automate(own.type, choiceValue(own.type, pagedCurrent(menu)));
        centreSymmetry(own.symmetry);
    });
    waveMenu.onRefresh(
        [this, &own](zephOptionMenu& menu) { menu.setDisplayText(OscWaveNames[params().choice(own.type)]); });
}

} // namespace velmora
