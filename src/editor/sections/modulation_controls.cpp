/*
 * Builds the modulation menus and words the LFO speeds. The source and destination menus list
 * choices in an order of their own, so an entry's position says nothing about its choice: a pick
 * is traced back by looking its title up in the names table, and a refresh goes from the
 * parameter's number to the name. The effect destination menu keeps the order of the choices, but
 * its titles depend on the effect types and are written anew on each refresh.
 */
#include "editor/sections/modulation_controls.h"

#include "params/names.h"
#include "params/value_text.h"

#include <initializer_list>

namespace velmora {
namespace {

// A range of choices with both ends included. Given only a first choice, it covers that one alone,
// as in {Note}.
template <typename Choice>
struct Run {
    Choice first;
    Choice last = first;
};

template <typename Choice>
using Runs = std::initializer_list<Run<Choice>>;

// The names are indexed by the choice's number, so the table has to be in the order of the enum.
// The runs may come in any order, and that is the order of the menu.
template <typename Choice>
void addEntries(COptionMenu& menu, Texts names, Runs<Choice> runs) {
    for (const auto [first, last] : runs)
        for (auto number = static_cast<std::size_t>(first); number <= static_cast<std::size_t>(last); ++number)
            menu.addEntry(names[number]);
}

// A choice outside these runs cannot be picked, but if the parameter holds one, the refresh in
// createNamedMenu() still shows its name.
void addSources(COptionMenu& menu) {
    using enum ModSource;
    addEntries<ModSource>(
        menu, ModSourceNames,
        {{None, PitchBend}, {Note}, {Breath, ArpVelocity}, {FilterEnv, FilterLfo}, {Offset}, {WhiteNoise, FilterOut}});
}

void addDestinations(COptionMenu& menu) {
    using enum ModDest;
    const auto addSubmenu = [&menu](std::string_view title, Runs<ModDest> runs) {
        addEntries(menu.addSubmenu(title), ModDestNames, runs);
    };
    addEntries<ModDest>(menu, ModDestNames, {{None}});
    addSubmenu("Global >>", {{MainPitch, PitchLfoAmount}, {PitchLfoPhase}, {PitchLfoShape}});
    addSubmenu("Osc 1 >>", {{Volume1, Pwm1Speed}, {Wave1}});
    addSubmenu("Osc 2 >>", {{Volume2, Fm2}, {Wave2}});
    addSubmenu("Osc 3 >>", {{Volume3, Fm3}, {Wave3}});
    // clang-format off
    addSubmenu("Filter >>", {{FilterFrequency, FilterLfoSpeed}, {FilterLfoPhase}, {FilterLfoShape}, {FilterLfoDelay},
                             {FilterAttack, FilterAttack + 4}, {Filter2Frequency}, {FilterPan, Filter2Resonance}});
    // AmpAttack + 4 ends a run of five entries, AmpAttack included.
    addSubmenu("Amp >> ", {{Volume, AmpEnvSpeed}, {AmpAttack, AmpAttack + 4}});
    addSubmenu("Free Env/LFO >>", {{Env1Speed, Env2Speed}, {Env1Amount, Env2Amount}, {Env1Attack, Env2Attack + 4},
                                   {Lfo1Speed, Lfo2Speed}, {Lfo1Amount, Lfo2Amount}, {Lfo1Phase, Lfo2Phase},
                                   {Lfo1Shape, Lfo2Shape}, {Lfo1Delay, Lfo2Delay}});
    // clang-format on
}

// When the current entry of the main menu opens a submenu, the pick is the current entry of that
// submenu.
std::string_view pickedTitle(const COptionMenu& menu) {
    const COptionMenu* submenu = menu.getSubmenu(menu.getCurrent());
    return submenu ? submenu->getCurrentText() : menu.getCurrentText();
}

/// Binds a menu that has an order of its own. Its titles, looked up in `names`, say which choice an entry is.
Bound<zephOptionMenu>& createNamedMenu(Section& section, const layout::LayoutBox& box, Texts names,
                                       std::string_view beyondLast) {
    const Selector selector = paramInfo(box.tag.param()).selector;
    return section.createMenu(box)
        .onChange([=, &section](COptionMenu& menu) {
            // The entries were added from this same table, which is what makes the search work. If
            // two names were equal, the first would win.
            const auto number = std::ranges::find(names, pickedTitle(menu)) - names.begin();
            section.automate(paramOf(menu), selector.value(static_cast<int>(number)));
        })
        .onRefresh([=, &section](zephOptionMenu& menu) {
            // The cast rounds down: with a factor of 10, a value of 0.35 gives entry 3. A number
            // past the end of the table shows beyondLast, which is a blank for sources and "None"
            // for destinations.
            const auto number = static_cast<std::size_t>(section.params()[paramOf(menu)] * selector.factor);
            menu.setDisplayText(number < names.size() ? names[number] : beyondLast);
        });
}

} // namespace

Bound<zephOptionMenu>& createModSourceMenu(Section& section, const layout::LayoutBox& box) {
    auto& menu = createNamedMenu(section, box, ModSourceNames, " ");
    addSources(*menu);
    return menu;
}

Bound<zephOptionMenu>& createModDestinationMenu(Section& section, const layout::LayoutBox& box) {
    auto& menu = createNamedMenu(section, box, ModDestNames, "None");
    addDestinations(*menu);
    return menu;
}

Bound<zephOptionMenu>& createFxModDestinationMenu(Section& section, const layout::LayoutBox& box) {
    // The empty titles only fix the number of entries, so that an entry's position equals its
    // choice number. The refresh below fills them in.
    const std::array<std::string_view, kFxModDestCount> untitled{};
    return section.createMenu(box, untitled)
        .onChange([&section](COptionMenu& menu) {
            // The knobs that a type lacks share one title, which stands for the first of them.
            const std::string_view title = menu.getCurrentText();
            menu.setValue(0);
            menu.selectTitle(title);
            // Reads the position back after the search: if entries 5 and 6 share a title, picking
            // 6 stores 5.
            section.automate(paramOf(menu), kModDestSelector.value(menu.getCurrent()));
        })
        .onRefresh([&section](zephOptionMenu& menu) {
            const ParamValues& params = section.params();
            for (int entry = 0; entry < kFxModDestCount; ++entry)
                menu.setEntryText(entry, fxModDestName(entry, params));
            menu.setDisplayText(fxModDestName(params.choice(paramOf(menu)), params));
        });
}

// The speed parameter has two readings. With sync on, its value selects one of SyncNoteNames, and
// with sync off the same value is worded as a rate.
std::string lfoSpeedText(const ParamValues& params, Param sync, Param speed) {
    constexpr float kDivisor = 2048;
    constexpr float kOctaves = 10;
    if (params.isOn(sync))
        return std::string(SyncNoteNames[selectorOf(SyncNoteNames.size()).index(params[speed])]);
    return std::string(formatRateText(params[speed], kDivisor, kOctaves, true));
}

} // namespace velmora
