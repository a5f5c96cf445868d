#pragma once

#include "engine/modulation/mod_block.h"
#include "engine/modulation/mod_sources.h"
#include "params/param_values.h"

namespace velmora {

/// The outputs, 0..1, of free envelopes 1 and 2 and free LFOs 1 and 2: the fixed sources of the first four slots.
using FreeModulators = std::array<float, 4>;

/// The slots that route sources to destinations. The same slots are evaluated for each voice and for the instrument.
class ModMatrix {
public:
    /// Reads the sources and destinations.
    void decodeRouting(const ParamValues& params);

    /// Reads the amounts with their controls, and the bypass switches.
    void decodeAmounts(const ParamValues& params, const ModSources& sources);

    void voiceModMatrix(ModBlock& mod, const FreeModulators& modulators, const SourceRecord& own,
                        const ModSources& sources) const;
    void globalModMatrix(ModBlock& mod, const FreeModulators& modulators, const ModSources& sources) const;

    /// For a voice that may have been idle since before the routing changed.
    void clearUntargeted(ModBlock& mod) const;

    /// Whether a slot listens to noise, the input or a voice's output.
    bool globalNoiseSourceInUse() const { return signalInUse; }

private:
    struct Slot {
        ModInput input(float value) const;

        ModSource modSlotSource = ModSource::None;
        ModSource modSlotControlSource = ModSource::None;
        ModDest modSlotDest = ModDest::None;
        float modSlotAmount = 0; // with its control, and not yet limited
        bool modSlotBypass = false;
    };

    std::array<Slot, kMatrixSlotCount> slots;
    FixedList<int, kMatrixSlotCount> voiceSlots; // those whose destination each side serves
    FixedList<int, kMatrixSlotCount> globalSlots;
    bool signalInUse = false;
};

} // namespace velmora
