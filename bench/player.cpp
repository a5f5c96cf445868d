#include "player.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace velmora::bench {
namespace {

constexpr const char* kYardstickPath = "/usr/lib/vst/amsynth_vst.so";

double render(host::PluginInstance& plugin, std::size_t frames) {
    static host::StereoAudio audio(kFramesInTurn);
    return cpuSecondsOf([&] { plugin.renderInto({audio.left.data(), frames}, {audio.right.data(), frames}); });
}

} // namespace

double renderTurn(host::PluginInstance& plugin) {
    return render(plugin, kFramesInTurn);
}

void holdNotes(host::PluginInstance& plugin, int count) {
    for (int note = 0; note < count; ++note)
        plugin.noteOn(40 + 3 * note, 100, 1 + 7 * note);
    renderTurn(plugin);
}

double slowestBlock(host::PluginInstance& plugin) {
    double slowest = 0;
    for (int frame = 0; frame < kFramesInTurn; frame += kBlockSize)
        slowest = std::max(slowest, render(plugin, kBlockSize));
    return slowest * kSampleRate / kBlockSize;
}

Cost costOfHolding(benchmark::State& state, host::PluginInstance& plugin, int notes) {
    setenv("XDG_DATA_HOME", std::getenv("XDG_CONFIG_HOME"), 1); // the yardstick makes a folder there
    const host::PluginLibrary library(kYardstickPath);
    host::PluginInstance yardstick(library);
    holdNotes(plugin, notes);
    holdNotes(yardstick, notes);

    const double frames = static_cast<double>(state.max_iterations) * kFramesInTurn;
    Cost cost;
    for (auto _ : state) {
        cost.ours += renderTurn(plugin) / frames;
        cost.yardstick += renderTurn(yardstick) / frames;
    }
    return cost;
}

double privateMegabytes() {
    releaseFreeMemory();
    long pages = 0;
    long resident = 0;
    long fileBacked = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident >> fileBacked;
    return static_cast<double>((resident - fileBacked) * sysconf(_SC_PAGESIZE)) / 1e6;
}

void releaseFreeMemory() {
    malloc_trim(0);
}

} // namespace velmora::bench
