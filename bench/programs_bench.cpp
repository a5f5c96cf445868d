// All factory programs on the built library: the worst of them in cost, in the change to it, and in memory.

#include "core/factory_banks.h"
#include "player.h"

#include <algorithm>
#include <stdexcept>

namespace velmora::bench {
namespace {

using host::PluginInstance;
using host::PluginLibrary;

struct FactoryProgram {
    int bank = 0;
    int number = 0;

    std::string title() const {
        return '"' + std::string(factoryProgramName(bank, number)) + "\" (" + std::to_string(bank) + ':' +
               std::to_string(number) + ')';
    }
};

struct Worst {
    FactoryProgram program;
    double value = 0;
};

Worst worstOfAll(auto measure) {
    Worst worst;
    for (int bank = 0; bank < kFactoryBankCount; ++bank)
        for (int number = 0; number < kProgramCount; ++number)
            if (const double value = measure(FactoryProgram{bank, number}); value > worst.value)
                worst = {{bank, number}, value};
    return worst;
}

/// A host names the bank in a parameter of program 0, which a new instance is on.
void selectBank(PluginInstance& plugin, int bank) {
    plugin.setParameter(indexOf(Param::FactoryBank), kFactoryBankSelector.value(bank));
}

void checkIsSelected(const PluginInstance& plugin, FactoryProgram program) {
    for (const Param param : {Param::MainVolume, Param::FilterFrequency})
        if (plugin.getParameter(indexOf(param)) != factoryProgramValues(program.bank, program.number)[indexOf(param)])
            throw std::runtime_error("could not select " + program.title());
}

void select(PluginInstance& plugin, FactoryProgram program) {
    selectBank(plugin, program.bank);
    plugin.setProgram(program.number);
    plugin.setTransport(host::SongPosition{.playing = true});
    host::settle(plugin);
    checkIsSelected(plugin, program);
}

/// Another process can only make a run slower, so the fastest of a few is the truest.
double leastOfThree(auto measure) {
    return std::min({measure(), measure(), measure()});
}

void costliestProgram(benchmark::State& state) {
    constexpr int kKeys = 16;
    const PluginLibrary library(kPluginPath);
    const Worst worst = worstOfAll([&](FactoryProgram program) {
        PluginInstance plugin(library);
        select(plugin, program);
        holdNotes(plugin, kKeys);
        return leastOfThree([&] { return renderTurn(plugin); });
    });

    PluginInstance plugin(library);
    select(plugin, worst.program);
    const Cost cost = costOfHolding(state, plugin, kKeys);
    report(state, {{"Costliest with 16 keys: " + worst.program.title(), cost.ratio(), "of yardstick"},
                   {"", cost.timesRealTime(), "x real time"}});
}
BENCHMARK(costliestProgram)->Iterations(10);

/// In a new instance, whose effects have yet to touch their memory, and with a chord right after the change.
double slowestBlockOfChange(const PluginLibrary& library, FactoryProgram program) {
    constexpr int kProgramChange = 0xC0;
    constexpr int kBeyondMidi = 127; // as a MIDI message it is ignored
    releaseFreeMemory();
    PluginInstance plugin(library);
    host::settle(plugin);
    selectBank(plugin, program.bank);
    if (program.number == kBeyondMidi)
        plugin.setProgram(program.number);
    else
        plugin.sendMidi(kProgramChange, program.number);
    for (const int key : {48, 55, 60, 64})
        plugin.noteOn(key);

    const double slowest = slowestBlock(plugin);
    checkIsSelected(plugin, program);
    return slowest;
}

void programChange(benchmark::State& state) {
    const PluginLibrary library(kPluginPath);
    Worst worst;
    for (auto _ : state)
        worst = worstOfAll([&](FactoryProgram program) {
            return leastOfThree([&] { return slowestBlockOfChange(library, program); });
        });
    report(state,
           {{"Slowest block of a change: " + worst.program.title(), worst.value, "of its duration", atMost(0.25)}});
}
BENCHMARK(programChange)->Iterations(1);

double megabytesPlaying(const PluginLibrary& library, FactoryProgram program) {
    constexpr int kFramesToFillAllLines = 280000;
    const double before = privateMegabytes();
    PluginInstance plugin(library);
    select(plugin, program);
    holdNotes(plugin, 1);
    for (int frame = 0; frame < kFramesToFillAllLines; frame += kFramesInTurn)
        renderTurn(plugin);
    return privateMegabytes() - before;
}

void memory(benchmark::State& state) {
    const PluginLibrary library(kPluginPath);
    const PluginInstance first(library);
    Worst worst;
    for (auto _ : state)
        worst = worstOfAll([&](FactoryProgram program) { return megabytesPlaying(library, program); });
    report(state, {{"Largest further instance: " + worst.program.title(), worst.value, "MB", atMost(24)}});
}
BENCHMARK(memory)->Iterations(1);

} // namespace
} // namespace velmora::bench
