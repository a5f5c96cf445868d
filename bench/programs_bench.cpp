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

    // Gives the name in quotes, then bank and number as in (0:5), both counted from 0.
    std::string title() const {
        return '"' + std::string(factoryProgramName(bank, number)) + "\" (" + std::to_string(bank) + ':' +
               std::to_string(number) + ')';
    }
};

std::vector<FactoryProgram> allPrograms() {
    std::vector<FactoryProgram> programs;
    for (int bank = 0; bank < kFactoryBankCount; ++bank)
        for (int number = 0; number < kProgramCount; ++number)
            programs.push_back({bank, number});
    return programs;
}

struct Worst {
    FactoryProgram program;
    double value = 0;
};

// Only a greater value replaces the worst so far, so the first of equals stays. If nothing
// measures above 0, the result is program 0 of bank 0 with the value 0.
Worst worstOfAll(auto measure) {
    Worst worst;
    for (const FactoryProgram program : allPrograms())
        if (const double value = measure(program); value > worst.value)
            worst = {program, value};
    return worst;
}

/// A host names the bank in a parameter of program 0.
void selectBank(PluginInstance& plugin, int bank) {
    // An instance that is already at program 0, as a new one is, gets no extra program change.
    if (plugin.getProgram() != 0)
        plugin.setProgram(0);
    plugin.setParameter(indexOf(Param::FactoryBank), kFactoryBankSelector.value(bank));
}

// Compares two parameters with the factory values, exactly and without tolerance. It throws so
// that a selection that failed ends the run instead of giving figures for the wrong program. Call
// it only once the change has been carried out.
void checkIsSelected(const PluginInstance& plugin, FactoryProgram program) {
    for (const Param param : {Param::MainVolume, Param::FilterFrequency})
        if (plugin.getParameter(indexOf(param)) != factoryProgramValues(program.bank, program.number)[indexOf(param)])
            throw std::runtime_error("could not select " + program.title());
}

// The bank has to come first: choosing it goes through program 0, which would undo an earlier
// choice of the number.
void select(PluginInstance& plugin, FactoryProgram program) {
    selectBank(plugin, program.bank);
    plugin.setProgram(program.number);
    plugin.setTransport(host::SongPosition{.playing = true});
    host::settle(plugin);
    checkIsSelected(plugin, program);
}

// Takes a copy, since sorting would destroy the order of the caller's blocks. Of the 20 loads it
// returns the eleventh smallest, the upper of the two in the middle.
double medianOf(BlockLoads loads) {
    std::ranges::sort(loads);
    return loads[loads.size() / 2];
}

void costliestProgram(benchmark::State& state) {
    constexpr int kKeys = 16;
    const PluginLibrary library(kPluginPath);
    // A quick survey finds the program, and only that one is then measured against the yardstick.
    // Each program gets a new instance, so no sound or effect tail carries over. The lower of two
    // medians counts, so a disturbance has to reach about half the blocks of both turns to change
    // the result.
    const Worst worst = worstOfAll([&](FactoryProgram program) {
        PluginInstance plugin(library);
        select(plugin, program);
        holdNotes(plugin, kKeys);
        return std::min(medianOf(renderBlocks(plugin)), medianOf(renderBlocks(plugin)));
    });

    PluginInstance plugin(library);
    select(plugin, worst.program);
    const Cost cost = costOfHolding(state, plugin, kKeys);
    report(state, {{"Costliest with 16 keys: " + worst.program.title(), cost.ratio(), "of yardstick"},
                   {"", cost.timesRealTime(), "x real time"}});
}
// With a fixed count the library calls the function once. Left to find the count itself, it would
// call it several times and repeat the survey each time.
BENCHMARK(costliestProgram)->Iterations(60);

/// In a new instance, whose effects have yet to touch their memory, and with a chord right after the change.
BlockLoads playChange(const PluginLibrary& library, FactoryProgram program) {
    // The MIDI status byte for a program change on the first channel.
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
    // Nothing is rendered between the change and the chord, so both fall into the first measured
    // block.
    strikeChord(plugin);

    const BlockLoads loads = renderBlocks(plugin);
    // Checked after rendering, because a change sent as MIDI is carried out while the plug-in
    // processes.
    checkIsSelected(plugin, program);
    return loads;
}

void programChange(benchmark::State& state) {
    const PluginLibrary library(kPluginPath);
    Worst worst;
    // Each program is played three times, each time in a new instance, and stands for its slowest
    // block. One iteration covers all programs.
    for (auto _ : state)
        worst = worstOfAll(
            [&](FactoryProgram program) { return slowestBlock([&] { return playChange(library, program); }); });
    report(state,
           {{"Slowest block of a change: " + worst.program.title(), worst.value, "of its duration", atMost(0.25)}});
}
BENCHMARK(programChange)->Iterations(1);

/// An effect slot keeps the memory that any effect has touched, so no single program needs more than all in turn.
void memory(benchmark::State& state) {
    // About 5.8 s at 48 kHz. The loop below goes in whole turns, so it renders 55 of them, or
    // 281600 frames, for each program.
    constexpr int kFramesToFillAllLines = 280000;
    const PluginLibrary library(kPluginPath);
    // Stays alive to the end, so that what instances share is already in the first reading and
    // does not count for the second instance.
    const PluginInstance first(library);
    const double before = privateMegabytes();
    PluginInstance plugin(library);
    for (auto _ : state) {
        for (const FactoryProgram program : allPrograms()) {
            select(plugin, program);
            holdNotes(plugin, 1);
            for (int frame = 0; frame < kFramesToFillAllLines; frame += kFramesInTurn)
                renderTurn(plugin);
        }
    }
    report(state,
           {{"A further instance that has played every program", privateMegabytes() - before, "MB", atMost(24)}});
}
BENCHMARK(memory)->Iterations(1);

} // namespace
} // namespace velmora::bench
