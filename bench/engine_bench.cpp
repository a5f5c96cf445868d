// The built library with the "Default" program and programs made from it.

#include "params/param_groups.h"
#include "params/param_table.h"
#include "player.h"

namespace velmora::bench {
namespace {

using host::PluginInstance;
using host::PluginLibrary;

void set(ProgramValues& values, Param param, float value) {
    values[indexOf(param)] = value;
}

/// Three oscillators with Spread, sub and PWM at 32-fold, and both filters.
ProgramValues heaviestProgram() {
    // Starts from the defaults, so whatever is not set below stays as in the default program.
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

// Writes the parameters from `MainVolume` up to, but not including, `ReloadProgram`. Those outside
// this range keep what the instance has, even if `values` differs there.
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
        // Declared before the instances, so it is destroyed after them: their code must stay
        // loaded until both are gone.
        const PluginLibrary library(kPluginPath);
        std::optional<PluginInstance> instances[2];
        first += cpuSecondsOf([&] { instances[0].emplace(library); });
        // Taken once the first instance exists, so the tables it built for all are not charged to
        // the second. The largest difference of the rounds is reported, not the mean.
        const double before = privateMegabytes();
        further += cpuSecondsOf([&] { instances[1].emplace(library); });
        megabytes = std::max(megabytes, privateMegabytes() - before);
    }
    // The two times are sums over the rounds. With 5 rounds the factor is 200, so a sum of 0.5 s
    // becomes a mean of 100 ms.
    const double toMeanMilliseconds = 1000 / static_cast<double>(state.iterations());
    report(state, {{"Creating the first instance", first * toMeanMilliseconds, "ms", atMost(150)},
                   {"Creating a further instance", further * toMeanMilliseconds, "ms", atMost(20)},
                   {"", megabytes, "MB", atMost(24)}});
}
BENCHMARK(creation)->Iterations(5);

void noNotes(benchmark::State& state) {
    const PluginLibrary library(kPluginPath);
    PluginInstance plugin(library);
    load(plugin, defaultProgramValues());
    const double seconds = meanSeconds(state, [&] { renderTurn(plugin); });
    // A turn is 5120 frames, or about 106.7 ms of sound, so the target of 1200 allows it about 89
    // microseconds of CPU time.
    report(state, {{"No notes", kFramesInTurn / kSampleRate / seconds, "x real time", atLeast(1200)}});
}
BENCHMARK(noNotes);

// Runs the benchmark's iteration loop inside `costOfHolding`, so a benchmark can call this only
// once. Loading the library and the program happens before that loop.
Cost costOf(benchmark::State& state, const ProgramValues& program, int notes) {
    const PluginLibrary library(kPluginPath);
    PluginInstance plugin(library);
    load(plugin, program);
    return costOfHolding(state, plugin, notes);
}

// Without a target, the ratio is printed but not judged. The time for each voice is the whole cost
// divided by the notes held, so it includes a share of the work that does not depend on voices.
void defaultProgram(benchmark::State& state, int notes, std::optional<Target> target) {
    const Cost cost = costOf(state, defaultProgramValues(), notes);
    const std::string title = "\"Default\", " + std::to_string(notes) + (notes == 1 ? " voice" : " voices");
    report(state, {{title, cost.ratio(), "of yardstick", target},
                   {"", cost.ours / notes * 1e9, "ns for each voice and frame"},
                   {"", cost.timesRealTime(), "x real time"}});
}
BENCHMARK_CAPTURE(defaultProgram, 1, 1, std::nullopt);
BENCHMARK_CAPTURE(defaultProgram, 4, 4, std::nullopt);
BENCHMARK_CAPTURE(defaultProgram, 16, 16, atMost(0.5))->MinTime(2);

void heaviestVoices(benchmark::State& state) {
    const Cost cost = costOf(state, heaviestProgram(), 16);
    report(state, {{"The heaviest voices, 16 of them", cost.ratio(), "of yardstick", atMost(10)},
                   {"", cost.timesRealTime(), "x real time"}});
}
BENCHMARK(heaviestVoices);

void unisonChordStart(benchmark::State& state) {
    const PluginLibrary library(kPluginPath);
    ProgramValues values = defaultProgramValues();
    set(values, Param::PlayMode, choiceValue(Param::PlayMode, PlayMode::Unison6));
    double slowest = 0;
    for (auto _ : state)
        slowest = slowestBlock([&] {
            PluginInstance plugin(library);
            load(plugin, values);
            strikeChord(plugin);
            return renderBlocks(plugin);
        });
    report(state, {{"Slowest block when a \"Unison 6\" chord starts", slowest, "of its duration", atMost(0.25)}});
}
// One iteration is enough, because `slowestBlock` repeats the scene by itself.
BENCHMARK(unisonChordStart)->Iterations(1);

} // namespace
} // namespace velmora::bench
