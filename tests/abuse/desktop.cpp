/*
 * Acts as the user of an editor: mouse commands are built as strings and run by xdotool, while
 * keys go straight to the plug-in's dispatcher. Each piece of a command starts with a space, so
 * pieces can be joined with + and performed by one call of act.
 */
#include "abuse/desktop.h"

#include "support/command.h"

namespace velmora::test {

void Desktop::openEditor(PluginInstance& synth) {
    // A failure leaves only this function, and the calling test goes on.
    ASSERT_TRUE(synth.openEditor(window.handle()));
    synth.idleEditor();
}

// The closing question makes xdotool wait until the server has dealt with all the rest.
void Desktop::act(const std::string& commands) {
    const CommandResult xdotool = runCommand("xdotool" + commands + " getmouselocation");
    EXPECT_EQ(xdotool.status, 0) << xdotool.output;
}

std::string Desktop::moveTo(layout::Position where) {
    return " mousemove " + std::to_string(where.x) + " " + std::to_string(where.y);
}

std::string Desktop::click(int button) {
    return " mousedown " + std::to_string(button) + " mouseup " + std::to_string(button);
}

layout::Position Desktop::at(const layout::LayoutEntry& control, layout::Position panel) {
    const layout::PixelRect pixels = pixelsOf(control, layout::SkinSize::Normal);
    // A control with left 10 and width 40, in a panel at x = 100, gives 100 + 10 + 20 = 130.
    return {panel.x + pixels.left + pixels.width() / 2, panel.y + pixels.top + pixels.height() / 2};
}

void Desktop::pickFromContextMenu(PluginInstance& synth, const layout::LayoutEntry& control, int fromLast) {
    act(moveTo(at(control)) + click(3));
    // The editor has to see the click before the keys arrive, or there is no menu to take them.
    synth.idleEditor();
    for (int step = 0; step < fromLast; ++step)
        press(synth, VirtualKey::Up);
    press(synth, VirtualKey::Return);
}

void Desktop::press(PluginInstance& synth, VirtualKey key) {
    // A virtual key travels as the value, with 0 as the character. Typed text travels as the index
    // instead.
    synth.dispatch(EffectOpcode::EditorKeyDown, 0, static_cast<int>(key));
}

void Desktop::type(PluginInstance& synth, std::string_view text) {
    for (const char character : text)
        synth.dispatch(EffectOpcode::EditorKeyDown, character);
}

} // namespace velmora::test
