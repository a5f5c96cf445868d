/*
 * Tests whether the plug-in can be unloaded without a trace, and whether it survives a host that
 * closes it or its editor from within one of its own calls. For the second, each gesture is
 * repeated on a new instance, with the interruption one host call later each time. Open file
 * descriptors are counted before and after, to show connections that were left behind.
 */
#include "abuse/desktop.h"
#include "abuse/mischief.h"
#include "editor/layout/filter_section.h"
#include "editor/layout/main_screen.h"
#include "editor/layout/preset_panel.h"
#include "support/temporary_settings.h"

#include <dlfcn.h>
#include <thread>

namespace velmora::test {
namespace {

using namespace layout;

std::ptrdiff_t openFileCount() {
    // The iterator's own descriptor is counted too, but equally in every count, so comparisons
    // hold.
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

TEST(Unloading, ManyTimesLeavesNothingBehind) {
    Desktop desktop;
    Dice dice(0);
    // Counted with the desktop already up, since its own connections last until the end of the
    // test.
    const std::ptrdiff_t openBefore = openFileCount();
    for (int round = 0; round < 24; ++round) {
        {
            const host::PluginLibrary library(VELMORA_PLUGIN_PATH);
            PluginInstance synth(library);
            // Rounds 0, 4, 8, 12, 16 and 20 leave it to the instance's destructor to clean up the
            // editor.
            if (round % 4 == 0)
                desktop.openEditor(synth); // and never closed
            // The temporary thread is joined at the end of this statement. Whatever the plug-in
            // keeps per thread is thus torn down while the library is still loaded.
            std::jthread([&] { EXPECT_TRUE(playsFinitely(synth, dice)); });
        }
        // RTLD_NOLOAD loads nothing and gives a handle only if the library is still in memory.
        ASSERT_EQ(dlopen(VELMORA_PLUGIN_PATH, RTLD_NOW | RTLD_NOLOAD), nullptr) << "still loaded in round " << round;
    }
    EXPECT_EQ(openFileCount(), openBefore);
}

constexpr LayoutEntry kCutoffKnob = filterKnobLayout[1];
constexpr Position kPresetPanel{kLowerRightPanel.x, kLowerRightPanel.y};

/// A way to make the editor call the host. The host's last call in it may be the end of the plug-in.
struct Gesture {
    const char* name;
    // Only the last use of the instance in here may lead to a call to the host, because the
    // instance may be gone when that use returns.
    void (*perform)(PluginInstance&);
};

// The editor takes no step through the programs in its first half second.
const std::string kAwaitStepping = " sleep 0.55";

void hover(PluginInstance& synth, Position where) {
    // The detour through the corner makes the pointer move onto the control even if it was resting
    // there already.
    Desktop::act(Desktop::moveTo({0, 0}) + Desktop::moveTo(where));
    synth.idleEditor();
}

const Gesture kGestures[] = {
    {"Drag",
     [](PluginInstance& synth) {
         Desktop::act(Desktop::moveTo(Desktop::at(kCutoffKnob)) + " mousedown 1" + Desktop::moveTo({500, 300}) +
                      " mouseup 1");
         synth.idleEditor();
     }},
    {"ProgramButton",
     [](PluginInstance& synth) {
         Desktop::act(kAwaitStepping + Desktop::moveTo(Desktop::at(kProgramUpButton, kPresetPanel)) + Desktop::click());
         synth.idleEditor();
     }},
    {"MenuByKeys", [](PluginInstance& synth) { Desktop::pickFromContextMenu(synth, kCutoffKnob, 6); }}, // "Decrease"
    {"HostsWheel",
     [](PluginInstance& synth) {
         hover(synth, Desktop::at(kCutoffKnob));
         synth.dispatch(EffectOpcode::VendorSpecific, fourCharacterCode("stCA"), fourCharacterCode("Whee"), nullptr, 1);
     }},
    {"HostsKey",
     [](PluginInstance& synth) {
         hover(synth, Desktop::at(kCutoffKnob));
         Desktop::act(kAwaitStepping);
         Desktop::press(synth, VirtualKey::Down);
     }},
    {"IdleAfterMidiProgramChange",
     [](PluginInstance& synth) {
         synth.sendMidi(0xC0, 1);
         synth.render(1);
         synth.idleEditor();
     }},
};

/// Some hosts react to a plug-in's call at once, and from within it.
class HostInterrupts : public AbuseTest, public testing::WithParamInterface<Gesture> {
protected:
    /// Performs the gesture again and again, with `interrupt` inside its first call to the host, its second, and so on.
    void interruptEachCall(const std::function<void()>& interrupt) {
        TemporarySettings::write("Key=\"Y\"\n");
        // A gesture with three host calls runs four times: interrupted in the first, the second
        // and the third, then not at all, which ends the loop.
        for (int chosen = 1;; ++chosen) {
            int calls = 0;
            start([&calls, &interrupt, chosen] {
                if (++calls == chosen)
                    interrupt();
            });
            GetParam().perform(*synth);
            const bool wasInterrupted = calls >= chosen;
            // Calls made while the instance closes now count from chosen + 1, so they can no
            // longer set off the interruption.
            calls = chosen;
            // Does nothing if the interruption has already destroyed the instance.
            synth.reset();
            if (!wasInterrupted) {
                EXPECT_GT(chosen, 1) << "the gesture never called the host";
                return;
            }
        }
    }

    Desktop desktop;
    // Declared after the desktop, so that the instance is destroyed before the window its editor
    // sits in.
    std::unique_ptr<PluginInstance> synth;

private:
    void start(std::function<void()> listener) {
        onCall = std::move(listener);
        synth = std::make_unique<PluginInstance>(library, kChunkHost);
        settle(*synth);
        desktop.openEditor(*synth);
        // Connected only now, so that calls made during loading, settling and opening are not
        // counted.
        synth->onAutomate = [this](int, float) { onCall(); };
        synth->onBeginEdit = synth->onEndEdit = [this](int) { onCall(); };
        synth->onUpdateDisplay = [this] { onCall(); };
    }

    // Kept here and not in the instance, so that it outlasts an instance destroyed from within it.
    std::function<void()> onCall;
};

TEST_P(HostInterrupts, ToCloseAndReopenTheEditor) {
    // All three steps enter the plug-in again while its own call to the host is still on the
    // stack.
    interruptEachCall([this] {
        synth->idleEditor();
        synth->closeEditor();
        desktop.openEditor(*synth);
    });
}

TEST_P(HostInterrupts, ToCloseThePlugIn) {
    const std::ptrdiff_t openBefore = openFileCount();
    interruptEachCall([this] { synth.reset(); });
    EXPECT_EQ(openFileCount(), openBefore) << "an editor is still connected to the screen";
}

INSTANTIATE_TEST_SUITE_P(Abuse, HostInterrupts, testing::ValuesIn(kGestures),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace velmora::test
