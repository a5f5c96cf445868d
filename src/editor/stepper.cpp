/*
 * Turns a step into a new program, bank or oscillator wave. Each step must first pass the shared
 * throttle, and a refused one is dropped, not queued.
 */
#include "editor/stepper.h"

#include "editor/programs.h"
#include "params/param_groups.h"

#include <algorithm>

namespace velmora {

// Adding the count keeps the remainder from going negative: from program 0, a delta of -1 gives
// kProgramCount - 1.
void Stepper::stepPreset(int delta) {
    if (throttle.admit())
        chooseProgram(plugin, (plugin.getProgram() + delta + kProgramCount) % kProgramCount);
}

void Stepper::stepBank(int delta) {
    if (throttle.admit())
        plugin.loadFactoryBank(std::clamp(plugin.getFactoryBankIndex() + delta, 0, kFactoryBankCount - 1));
}

void Stepper::stepOscWave(int oscillator, int delta) {
    if (!throttle.admit())
        return;
    const Param type = kOscillatorParams[oscillator].type;
    const int wave = std::clamp(plugin.params().choice(type) + delta, 0, kWaveCount - 1);
    plugin.setParameterAutomated(indexOf(type), choiceValue(type, wave));
}

} // namespace velmora
