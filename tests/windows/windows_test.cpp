// What only Windows has: the registry, the child window and the system's dialogs. GoogleTest does not build with
// this compiler's thread model, so this is a plain program. It writes to the registry, so run it in a Wine prefix.

#include "editor/layout/about_screen.h"
#include "editor/layout/filter_section.h"
#include "editor/layout/main_screen.h"
#include "host/plugin_instance.h"
#include "host/top_window.h"

#include <windows.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <utility>

namespace velmora {
namespace {

constexpr const char* kSettingsKey = "SOFTWARE\\Kelvro\\Velmora-7NX";
constexpr const char* kWindowClass = "Velmora-7NX editor";
constexpr int kCutoff = indexOf(Param::FilterFrequency);
constexpr int kController = 74;
constexpr int kControlChange = 0xB0;
constexpr int kProgramChange = 0xC0;

// Entries of the parameter menu, counted from its end.
constexpr int kLatchToMidi = 4;
constexpr int kSetValue = 5;

int passed = 0;
int failed = 0;

// Counts and prints a check but does not stop the program, so the checks after a failed one still
// run.
void expect(bool holds, const char* what) {
    ++(holds ? passed : failed);
    std::printf("%s  %s\n", holds ? "ok    " : "FAILED", what);
}

template <typename Value>
Value storedSetting(const std::string& subkey, const char* name) {
    // Stays zero if the setting is missing, as the result of the call below is not looked at.
    Value value{};
    DWORD size = sizeof value;
    RegGetValueA(HKEY_CURRENT_USER, (kSettingsKey + subkey).c_str(), name, RRF_RT_ANY, nullptr, &value, &size);
    return value;
}

// Set while a dialog is due and emptied by the timer callback that finds it, so an empty function
// afterwards shows that the dialog appeared.
std::function<void(HWND)> waitingForDialog;

void CALLBACK lookForDialog(HWND, UINT, UINT_PTR, DWORD) {
    // The function is emptied before it is called, so a further tick during the call cannot run it
    // twice.
    if (const HWND dialog = FindWindowA(nullptr, "Filter Frequency"); dialog && waitingForDialog)
        std::exchange(waitingForDialog, {})(dialog);
}

/// An open editor, operated by window messages.
class Editor {
public:
    explicit Editor(host::PluginInstance& plugin) : plugin(plugin) {
        plugin.openEditor(top.handle());
        window = FindWindowExA(static_cast<HWND>(top.handle()), nullptr, kWindowClass, nullptr);
        settle();
    }
    // Runs before the members are destroyed, so the plug-in closes its editor while the parent
    // window still exists.
    ~Editor() { plugin.closeEditor(); }

    // Samples every second column along a falling line, for example (200, 100), and counts the
    // distinct colours; a blank window would give very few.
    std::size_t coloursShown() const {
        std::set<COLORREF> colours;
        const HDC context = GetDC(window);
        for (int x = 0; x < layout::kWindowExtent.width; x += 2)
            colours.insert(GetPixel(context, x, x / 2));
        ReleaseDC(window, context);
        return colours.size();
    }

    void click(const layout::LayoutEntry& control, UINT down = WM_LBUTTONDOWN, UINT up = WM_LBUTTONUP) {
        const auto extent = layout::framePixels(control.image, layout::SkinSize::Normal);
        // Half the size of one frame of the image is added to its corner, so the messages hit the
        // middle of the control.
        const LPARAM middle = MAKELPARAM(control.x + extent.width / 2, control.y + extent.height / 2);
        for (const UINT message : {UINT{WM_MOUSEMOVE}, down, up})
            SendMessageA(window, message, 0, middle);
        settle();
    }

    /// `inDialog` runs within the message loop of the text dialog that the entry opens, if it opens one.
    void chooseForCutoff(int entryFromEnd, std::function<void(HWND dialog)> inDialog = {}) {
        click(layout::filterKnobLayout[1], WM_RBUTTONDOWN, WM_RBUTTONUP);
        // Up walks the menu from its end, so `kSetValue` takes five presses.
        for (int step = 0; step < entryFromEnd; ++step)
            SendMessageA(window, WM_KEYDOWN, VK_UP, 0);
        SendMessageA(window, WM_KEYDOWN, VK_RETURN, 0);
        if (!inDialog)
            return settle();

        // The handler and the timer must be in place before settle(), which does not return while
        // the dialog runs its own message loop. The timer belongs to no window, so that loop
        // dispatches it as well.
        waitingForDialog = std::move(inDialog);
        const UINT_PTR timer = SetTimer(nullptr, 0, 20, lookForDialog);
        settle();
        KillTimer(nullptr, timer);
        expect(!waitingForDialog, "the menu entry opens the text dialog");
    }

    void typeCutoff(const char* text, int button) {
        // The button press is posted, not sent, so this handler returns before the dialog's loop
        // acts on it and closes the dialog.
        chooseForCutoff(kSetValue, [=](HWND dialog) {
            SetDlgItemTextA(dialog, 1001, text);
            PostMessageA(dialog, WM_COMMAND, button, 0);
        });
    }

    // Alternates idling and serving events, so that what one of them sets off can be taken up by
    // the other in the same or the next round.
    void settle() {
        for (int round = 0; round < 5; ++round) {
            plugin.idleEditor();
            top.serveEvents(20);
        }
    }

private:
    host::PluginInstance& plugin;
    host::TopWindow top{"Test", layout::kWindowExtent.width, layout::kWindowExtent.height};
    HWND window = nullptr;
};

// Renders after the event, so that the plug-in has processed a block with it before a check reads
// the result.
void play(host::PluginInstance& plugin, int status, int data1, int data2 = 0) {
    plugin.sendMidi(status, data1, data2);
    plugin.render(4096);
}

// Looks the class up under the library's own module, so the answer only tells something about the
// library while it is loaded.
bool isWindowClassRegistered(const char* path) {
    WNDCLASSA windowClass;
    return GetClassInfoA(GetModuleHandleA(path), kWindowClass, &windowClass);
}

void useTheEditor(const char* path) {
    const host::PluginLibrary library(path);
    host::PluginInstance plugin(library);
    {
        Editor editor(plugin);
        expect(editor.coloursShown() > 20, "the editor paints");

        editor.typeCutoff("640", IDOK);
        expect(std::abs(plugin.getParameter(kCutoff) - 0.5f) < 1e-4f, "OK sets the typed value");
        // A text other than the first, so a dialog that took it in spite of Cancel would move the
        // parameter off 0.5.
        editor.typeCutoff("20", IDCANCEL);
        expect(std::abs(plugin.getParameter(kCutoff) - 0.5f) < 1e-4f, "Cancel leaves it");

        // Latching comes before the controller message, as the next controller to arrive is the
        // one that is learned.
        editor.chooseForCutoff(kLatchToMidi);
        play(plugin, kControlChange, kController, 1);
        editor.click(layout::kAboutButton);
        editor.click(layout::kProgramChangeSwitch);
        // The value is named after the controller number and holds the index of the parameter.
        expect(storedSetting<DWORD>("\\Midi", "74") == kCutoff, "the learned controller is in the registry");
        expect(storedSetting<std::array<char, 8>>("", "PresetMidi")[0] == 'N', "the setting is in the registry");
        expect(isWindowClassRegistered(path), "the window class is registered while an editor is open");
    }
    // Checked after the block has closed the editor but before `library` goes out of scope.
    expect(!isWindowClassRegistered(path), "and goes with the last editor");
}

void findTheSettingsAgain(const char* path) {
    // In a library that was still loaded, the settings could come from memory and prove nothing
    // about the registry.
    expect(!GetModuleHandleA(path), "the library has been unloaded");
    const host::PluginLibrary library(path);
    host::PluginInstance plugin(library);
    play(plugin, kControlChange, kController, 0);
    expect(plugin.getParameter(kCutoff) == 0, "the learned controller comes back");
    play(plugin, kProgramChange, 5);
    // Program 5 was asked for, but the stored switch has the plug-in ignore program changes, so it
    // stays at 0.
    expect(plugin.getProgram() == 0, "the setting comes back");
}

void closeTheEditorUnderItsDialog(const char* path) {
    const host::PluginLibrary library(path);
    host::PluginInstance plugin(library);
    const float before = plugin.getParameter(kCutoff);
    // The temporary editor lives to the end of this statement, so its destructor calls
    // closeEditor() once more after the handler has done so from within the dialog's loop.
    Editor(plugin).chooseForCutoff(kSetValue, [&](HWND dialog) {
        SetDlgItemTextA(dialog, 1001, "20");
        plugin.closeEditor();
    });
    expect(plugin.getParameter(kCutoff) == before, "closing the editor cancels its dialog");
}

} // namespace
} // namespace velmora

int main(int argumentCount, char** arguments) {
    using namespace velmora;
    if (argumentCount != 2)
        return 2;
    // The order matters: the second step reads from the registry what the first has left there.
    useTheEditor(arguments[1]);
    findTheSettingsAgain(arguments[1]);
    closeTheEditorUnderItsDialog(arguments[1]);
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
