/*
 * Runs the plug-in's editor in a window of the editor's size and reports edits on standard output.
 * The window is made first, because the editor opens inside it by its handle; then a loop
 * alternates between window events, rendering and the editor's idle call. On a normal end the
 * editor is closed before its window goes.
 */
#include "host/editor_session.h"

#include "host/top_window.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <stdexcept>

namespace velmora::host {
namespace {

constexpr int kIdleMilliseconds = 15;
constexpr double kLongestCatchUp = 0.1; // seconds

void printAutomation(int index, float value) {
    std::cout << "automate " << index << ' ' << value << std::endl;
}

/// The plug-in keeps rendering, unheard, because what its editor shows depends on that.
void idleUntilClosed(PluginInstance& plugin, TopWindow& window, std::optional<double> timeLimit) {
    const auto start = std::chrono::steady_clock::now();
    double rendered = 0;
    while (window.serveEvents(kIdleMilliseconds) && !(timeLimit && rendered >= *timeLimit)) {
        const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // After a stall of 2 seconds just 0.1 is rendered and the rest is skipped, because
        // rendered jumps to now. Without the limit a slow plug-in could fall further behind with
        // every pass.
        const double due = std::min(now - rendered, kLongestCatchUp);
        plugin.render(static_cast<std::size_t>(due * plugin.settings().sampleRate));
        rendered = now;
        plugin.idleEditor();
    }
}

} // namespace

void runEditorSession(PluginInstance& plugin, std::optional<double> timeLimit) {
    const std::optional<ERect> rect = plugin.editorRect();
    if (!rect)
        throw std::runtime_error("the plug-in has no editor");

    const int width = rect->right - rect->left;
    const int height = rect->bottom - rect->top;
    TopWindow window(plugin.text(EffectOpcode::GetEffectName), width, height);
    // Set before the editor opens, so that edits reported during the opening are printed too.
    plugin.onAutomate = printAutomation;
    if (!plugin.openEditor(window.handle()))
        throw std::runtime_error("the editor did not open");
    plugin.idleEditor();
    std::cout << "window " << reinterpret_cast<std::uintptr_t>(window.handle()) << ' ' << width << ' ' << height
              << std::endl;

    idleUntilClosed(plugin, window, timeLimit);
    plugin.closeEditor();
}

} // namespace velmora::host
