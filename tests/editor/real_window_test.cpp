#include "editor_test.h"
#include "support/command.h"
#include "support/virtual_display.h"

#include <sstream>

namespace velmora::test {
namespace {

/// The host program showing the library's editor, and what it prints.
class HostProcess {
public:
    HostProcess() { std::istringstream(nextLine()) >> id; }
    HostProcess(const HostProcess&) = delete;
    ~HostProcess() {
        if (id > 0)
            kill(id, SIGTERM);
        pclose(output);
    }

    /// What follows `prefix` in the next line that begins with it. Empty once the host has run out of time.
    std::string await(const std::string& prefix) {
        for (std::string line; !(line = nextLine()).empty();)
            if (line.starts_with(prefix))
                return line.substr(prefix.size());
        return {};
    }

    bool awaitAutomation(Param param, float value) {
        for (std::string text; !(text = await("automate " + std::to_string(indexOf(param)) + " ")).empty();)
            if (std::abs(std::stof(text) - value) < 0.001f)
                return true;
        return false;
    }

private:
    std::string nextLine() {
        char line[256];
        return std::fgets(line, sizeof line, output) ? line : "";
    }

    FILE* output =
        popen("echo $$; exec '" VELMORA_HOST_PATH "' '" VELMORA_PLUGIN_PATH "' --set 61=0.25 --editor-seconds 60", "r");
    pid_t id = 0;
};

/// The editor of the fixture does everything first, which tells where the real one will put its menu entries.
class RealEditorWindow : public EditorTest {
protected:
    std::string moveTo(CPoint where) const {
        return " mousemove --window " + windowId + " " + std::to_string(where.x) + " " + std::to_string(where.y);
    }

    static void xdotool(const std::string& actions) { EXPECT_EQ(runCommand("xdotool" + actions).status, 0); }

    void pickInBoth(CPoint control, std::initializer_list<std::string_view> titles, Buttons buttons = kLeftButton) {
        click(control, buttons);
        xdotool(moveTo(control) + (buttons.right ? " click 3" : " click 1"));
        for (const std::string_view title : titles) {
            xdotool(moveTo(user().menuEntry(title)) + " click 1");
            user().choose({title});
        }
    }

    VirtualDisplay display;
    HostProcess hostProcess;
    const std::string windowLine = hostProcess.await("window ");
    const std::string windowId = windowLine.substr(0, windowLine.find(' '));
};

TEST_F(RealEditorWindow, TakesADragAPickFromASubmenuAndATypedValue) {
    ASSERT_EQ(windowLine, windowId + " 1000 600\n");

    xdotool(moveTo(cutoffKnob()) + " mousedown 1" + moveTo(cutoffKnob() - CPoint{0, 50}) + " mouseup 1");
    ASSERT_TRUE(hostProcess.awaitAutomation(Param::FilterFrequency, 0.5f));

    pickInBoth(at(kOscWaveMenus[0]), {"Waves 33-64", "Whistle"});
    ASSERT_TRUE(hostProcess.awaitAutomation(Param::Osc1Type, 41.5f / 127.99f));

    pickInBoth(at(filterKnobLayout[2]), {"Set Value"}, kRightButton);
    xdotool(" sleep 0.5 key ctrl+a 2 5 Return");
    enter("25");
    // The host is not told of a typed value, but of a step from there.
    pickInBoth(at(filterKnobLayout[2]), {"Increase"}, kRightButton);
    ASSERT_TRUE(hostProcess.awaitAutomation(Param::FilterResonance, 0.26f));
}

} // namespace
} // namespace velmora::test
