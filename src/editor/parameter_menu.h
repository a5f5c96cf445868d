#pragma once

#include "core/a_plugin.h"
#include "dsp/random.h"
#include "editor/help/help_screen.h"
#include "platform/gui/frame.h"

namespace velmora {

/// The menu of a right click: what the parameter is, its help page, set values and MIDI learning.
class ParameterMenu {
public:
    ParameterMenu(APlugin& plugin, CFrame& frame, velmoraHelpScreen& helpScreen, std::uint32_t seed)
        : plugin(plugin), frame(frame), helpScreen(helpScreen), random(seed) {}

    void show(int tag, CPoint where);

private:
    std::vector<MenuItem> informationItems(int tag, CPoint where);
    std::vector<MenuItem> valueItems(int index);
    std::vector<MenuItem> midiItems(int index);
    void edit(int index, float value);

    APlugin& plugin;
    CFrame& frame;
    velmoraHelpScreen& helpScreen;
    Random random;
};

} // namespace velmora
