// The built library at 48 kHz in blocks of 256, as a host plays it. Costs are given against an unrelated instrument
// that holds the same notes in turns with ours, so that they mean the same on any machine and under any load.

#include "host/phrase.h"
#include "params/param_groups.h"
#include "params/param_table.h"
#include "support/temporary_settings.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <fstream>
#include <unistd.h>

namespace velmora {
namespace {

using host::PluginInstance;
using host::PluginLibrary;

constexpr const char* kYardstickPath = "/usr/lib/vst/amsynth_vst.so";
constexpr int kBlockSize = 256;
constexpr int kBlocksInTurn = 20;
constexpr int kFramesInTurn = kBlockSize * kBlocksInTurn;

const test::TemporarySettings settings;

double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double cpuSecondsOf(auto work) {
    const double start = cpuSeconds();
    work();
    return cpuSeconds() - start;
}

double residentMegabytes() {
    long size = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> size >> residentPages;
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / 1e6;
}

void renderTurn(PluginInstance& plugin) {
    static host::StereoAudio audio(kFramesInTurn);
    plugin.renderInto(audio.left, audio.right);
}

/// The notes start on different frames, as played notes do, so their control ticks do not coincide.
void holdNotes(PluginInstance& plugin, int count) {
    for (int note = 0; note < count; ++note)
        plugin.noteOn(40 + 3 * note, 100, 1 + 7 * note);
    renderTurn(plugin);
}

void set(ProgramValues& values, Param param, float value) {
    values[indexOf(param)] = value;
}

/// Three oscillators with Spread, sub and PWM at 32-fold, and both filters.
ProgramValues heaviestProgram() {
    ProgramValues values = defaultProgramValues();
    for (const OscillatorParams& oscillator : kOscillatorParams) {
        set(values, oscillator.on, 1);
        set(values, oscillator.type, choiceValue(oscillator.type, 1));
        for (const Param amount : {oscillator.spread, oscillator.subVolume, oscillator.pwm})
            set(values, amount, 0.7f);
    }
    set(values, Param::Oversampling, 1);
    set(values, Param::FilterFrequency, 0.6f);
    set(values, Param::Filter2Frequency, 0.7f);
    set(values, Param::FilterType, choiceValue(Param::FilterType, FilterType::LowPass36));
    set(values, Param::Filter2Type, choiceValue(Param::Filter2Type, FilterType::LowPass36));
    return values;
}

void load(PluginInstance& plugin, const ProgramValues& values) {
    host::settle(plugin);
    for (int index = indexOf(Param::MainVolume); index < indexOf(Param::ReloadProgram); ++index)
        plugin.setParameter(index, values[index]);
    host::settle(plugin);
}

/// Loads the library anew in each round, so that the first instance has to build the shared tables.
void creation(benchmark::State& state) {
    double first = 0;
    double further = 0;
    double megabytes = 0;
    for (auto _ : state) {
        const PluginLibrary library(VELMORA_PLUGIN_PATH);
        std::optional<PluginInstance> instances[2];
        first += cpuSecondsOf([&] { instances[0].emplace(library); });
        const double before = residentMegabytes();
        further += cpuSecondsOf([&] { instances[1].emplace(library); });
        host::settle(*instances[1]);
        holdNotes(*instances[1], 16);
        megabytes = std::max(megabytes, residentMegabytes() - before);
    }
    state.counters["first ms"] = {first * 1000, benchmark::Counter::kAvgIterations};
    state.counters["further ms"] = {further * 1000, benchmark::Counter::kAvgIterations};
    state.counters["further MB"] = megabytes;
    state.SetLabel("targets: first at most 150 ms, further at most 20 ms and 24 MB");
}
BENCHMARK(creation)->Iterations(5)->Unit(benchmark::kMillisecond);

void heldNotes(benchmark::State& state, ProgramValues (*program)(), int notes, const char* target) {
    const PluginLibrary library(VELMORA_PLUGIN_PATH);
    const PluginLibrary yardstickLibrary(kYardstickPath);
    PluginInstance plugin(library);
    PluginInstance yardstick(yardstickLibrary);
    load(plugin, program());
    holdNotes(plugin, notes);
    holdNotes(yardstick, notes);

    double ours = 0;
    double theirs = 0;
    for (auto _ : state) {
        const double turn = cpuSecondsOf([&] { renderTurn(plugin); });
        state.SetIterationTime(turn);
        ours += turn;
        theirs += cpuSecondsOf([&] { renderTurn(yardstick); });
    }
    const double voiceFrames = static_cast<double>(state.iterations()) * kFramesInTurn * notes;
    state.counters["ns/voice"] = ours / voiceFrames * 1e9;
    state.counters["yardstick ns/voice"] = theirs / voiceFrames * 1e9;
    state.counters["of yardstick"] = ours / theirs;
    state.SetLabel(target);
}

#define HELD_NOTES(name, ...)                                                                                          \
    BENCHMARK_CAPTURE(heldNotes, name, __VA_ARGS__)->UseManualTime()->Unit(benchmark::kMillisecond)
HELD_NOTES(Default1, defaultProgramValues, 1, "");
HELD_NOTES(Default4, defaultProgramValues, 4, "");
HELD_NOTES(Default16, defaultProgramValues, 16, "target: at most 0.5 of the yardstick, aiming at 0.33");
HELD_NOTES(Heaviest16, heaviestProgram, 16, "target: at most 10 of the yardstick");

/// Reports the slowest block that follows `event`, as a share of the time that the block lasts.
void slowestBlock(benchmark::State& state, PluginInstance& plugin, auto event) {
    host::StereoAudio block(kBlockSize);
    double slowest = 0;
    for (auto _ : state) {
        event();
        slowest = std::max(slowest, cpuSecondsOf([&] { plugin.renderInto(block.left, block.right); }));
    }
    state.counters["slowest of its duration"] = slowest * plugin.settings().sampleRate / kBlockSize;
    state.SetLabel("target: at most 0.25");
}

void unisonChordStart(benchmark::State& state) {
    const PluginLibrary library(VELMORA_PLUGIN_PATH);
    PluginInstance plugin(library);
    ProgramValues values = defaultProgramValues();
    set(values, Param::PlayMode, choiceValue(Param::PlayMode, PlayMode::Unison6));
    load(plugin, values);
    slowestBlock(state, plugin, [&] {
        for (const int key : {48, 55, 60, 64})
            plugin.noteOn(key);
    });
}
BENCHMARK(unisonChordStart)->Iterations(100)->Unit(benchmark::kMicrosecond);

void programChange(benchmark::State& state) {
    const PluginLibrary library(VELMORA_PLUGIN_PATH);
    PluginInstance plugin(library);
    host::settle(plugin);
    int program = 0;
    slowestBlock(state, plugin, [&] {
        plugin.sendMidi(0xC0, program++);
        plugin.noteOn(60);
    });
}
BENCHMARK(programChange)->Iterations(kProgramCount - 1)->Unit(benchmark::kMicrosecond);

void noNotes(benchmark::State& state) {
    const PluginLibrary library(VELMORA_PLUGIN_PATH);
    PluginInstance plugin(library);
    load(plugin, defaultProgramValues());
    for (auto _ : state)
        renderTurn(plugin);
    state.counters["x real time"] = {kFramesInTurn / plugin.settings().sampleRate,
                                     benchmark::Counter::kIsIterationInvariantRate};
    state.SetLabel("target: at least 1200 times real time");
}
BENCHMARK(noNotes)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
