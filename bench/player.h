#pragma once

#include "figures.h"
#include "host/phrase.h"

namespace velmora::bench {

/// Our library as it was built.
inline constexpr const char* kPluginPath = VELMORA_PLUGIN_PATH;

inline constexpr int kBlockSize = 256;
inline constexpr double kSampleRate = 48000;

/// What is timed in one piece where single blocks would be too short.
inline constexpr int kBlocksInTurn = 20;
inline constexpr int kFramesInTurn = kBlocksInTurn * kBlockSize;

/// Returns the CPU time that it took.
double renderTurn(host::PluginInstance& plugin);

/// The notes start on different frames, as played notes do, so their control ticks do not coincide.
void holdNotes(host::PluginInstance& plugin, int count);

/// Four keys on the first frame of the next block.
void strikeChord(host::PluginInstance& plugin);

/// The CPU time of each block of a turn, as a share of the time that a block lasts.
using BlockLoads = std::array<double, kBlocksInTurn>;
BlockLoads renderBlocks(host::PluginInstance& plugin);

/// The load of the slowest block of a scene, which `play` plays anew at each call. Every block counts with its best of
/// three takes: what the plug-in does is in all of them, and what else the machine is doing is not.
double slowestBlock(const std::function<BlockLoads()>& play);

/// What held notes cost, in CPU seconds for each frame.
struct Cost {
    double ours = 0;
    double yardstick = 0;

    double ratio() const { return ours / yardstick; }
    double timesRealTime() const { return 1 / (ours * kSampleRate); }
};

/// Holds the notes for the benchmark's iterations, in turns with an unrelated instrument that holds the same. Against
/// that yardstick, a cost means much the same on any machine and under any load.
Cost costOfHolding(benchmark::State& state, host::PluginInstance& plugin, int notes);

/// The resident memory that no file backs, after the allocator has given back what is free.
double privateMegabytes();

/// Gives free memory back to the system, so that the next instance meets its page faults as a first one would.
void releaseFreeMemory();

} // namespace velmora::bench
