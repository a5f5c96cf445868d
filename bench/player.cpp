/*
 * Plays plug-in instances for the benchmarks and turns the CPU time of rendering into loads and
 * costs. Whole turns, single blocks and the comparison with the yardstick all go through one timed
 * render helper with a shared buffer. Rendering only continues what an instance is already
 * playing, so notes have to be started first. Memory is read for the whole process, so a caller
 * needs the difference of two readings.
 */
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
    // Allocated once and outside the timed call. It holds one turn, so `frames` must not exceed
    // `kFramesInTurn`.
    static host::StereoAudio audio(kFramesInTurn);
    return cpuSecondsOf([&] { plugin.renderInto({audio.left.data(), frames}, {audio.right.data(), frames}); });
}

} // namespace

double renderTurn(host::PluginInstance& plugin) {
    return render(plugin, kFramesInTurn);
}

void holdNotes(host::PluginInstance& plugin, int count) {
    // Sixteen notes take the keys 40 to 85 and the frames 1 to 106, all within the first block.
    // The turn rendered afterwards keeps their start out of later measurements.
    for (int note = 0; note < count; ++note)
        plugin.noteOn(40 + 3 * note, 100, 1 + 7 * note);
    renderTurn(plugin);
}

void strikeChord(host::PluginInstance& plugin) {
    for (const int key : {48, 55, 60, 64})
        plugin.noteOn(key);
}

BlockLoads renderBlocks(host::PluginInstance& plugin) {
    BlockLoads loads;
    // CPU time divided by the block's duration: 1 ms for 256 frames at 48 kHz gives 0.1875.
    std::ranges::generate(loads, [&] { return render(plugin, kBlockSize) * kSampleRate / kBlockSize; });
    return loads;
}

double slowestBlock(const std::function<BlockLoads()>& play) {
    const BlockLoads takes[] = {play(), play(), play()};
    double slowest = 0;
    // Loads of 0.2, 0.9 and 0.3 for the same block count as 0.2; the largest of these minima is
    // the result.
    for (int block = 0; block < kBlocksInTurn; ++block)
        slowest = std::max(slowest, std::min({takes[0][block], takes[1][block], takes[2][block]}));
    return slowest;
}

Cost costOfHolding(benchmark::State& state, host::PluginInstance& plugin, int notes) {
    // Needs `XDG_CONFIG_HOME` to be set, and has to come before the yardstick is loaded.
    setenv("XDG_DATA_HOME", std::getenv("XDG_CONFIG_HOME"), 1); // the yardstick makes a folder there
    const host::PluginLibrary library(kYardstickPath);
    host::PluginInstance yardstick(library);
    holdNotes(plugin, notes);
    holdNotes(yardstick, notes);

    // Dividing each turn by the frames of the whole run makes the sums means per frame when the
    // loop ends.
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
    // The fields count pages, and the first is read only to get past it. With pages of 4096 bytes,
    // 1000 private ones give 4.096 MB.
    std::ifstream("/proc/self/statm") >> pages >> resident >> fileBacked;
    return static_cast<double>((resident - fileBacked) * sysconf(_SC_PAGESIZE)) / 1e6;
}

void releaseFreeMemory() {
    malloc_trim(0);
}

} // namespace velmora::bench
