#pragma once

#include "abuse/abuse_rig.h"
#include "editor/layout/layout_entry.h"
#include "host/top_window.h"
#include "support/virtual_display.h"

namespace velmora::test {

/// A host's window in the corner of a virtual screen, and a user with a real mouse.
class Desktop {
public:
    void openEditor(PluginInstance& synth);

    /// Performs xdotool's commands. The editor hears of them when it next idles.
    static void act(const std::string& commands);

    // Commands for `act`
    static std::string moveTo(layout::Position where);
    static std::string click(int button = 1);

    /// The middle of a control of the normal skin.
    static layout::Position at(const layout::LayoutEntry& control, layout::Position panel = {});

    /// Chooses an entry of a control's context menu, counting from the last one, which is 1.
    static void pickFromContextMenu(PluginInstance& synth, const layout::LayoutEntry& control, int fromLast);

    /// Keys as a host passes them on.
    static void press(PluginInstance& synth, VirtualKey key);
    static void type(PluginInstance& synth, std::string_view text);

private:
    VirtualDisplay display;
    host::TopWindow window{"abuse", layout::kWindowExtent.width, layout::kWindowExtent.height};
};

} // namespace velmora::test
