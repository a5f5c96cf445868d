/*
 * Routes modulation sources to destinations through a fixed row of slots: two envelopes, two LFOs,
 * the open slots and two for the effects. decodeRouting() must run before decodeAmounts(), which
 * reads the control sources it stores. The voice and global matrices then rebuild a ModBlock from
 * the slots listed for them. A slot's index decides where its input comes from and how its second
 * form is made.
 */
#include "engine/modulation/mod_matrix.h"

#include "params/param_groups.h"

namespace velmora {
namespace {

constexpr int kFirstLfoSlot = 2;
constexpr int kFirstOpenSlot = 4;
// The two effects slots come last, so this plus 2 must not exceed kMatrixSlotCount.
constexpr int kFirstFxSlot = kFirstOpenSlot + kModSlotCount;

// A signal can be of any size, and a voice can feed its own output back. This keeps every product finite.
constexpr float kSourceLimit = 4;

// Param::None marks a setting that a slot lacks. The first four have no source parameter because
// their index determines the source.
constexpr std::array<ModSlotParams, kMatrixSlotCount> kSlotParams = [] {
    using enum Param;
    std::array<ModSlotParams, kMatrixSlotCount> slots{{
        {None, Env1Destination, Env1Amount, EnvAmountControl, EnvModSource, Env1Bypass},
        {None, Env2Destination, Env2Amount, None, None, Env2Bypass},
        {None, Lfo1Destination, Lfo1Amount, LfoAmountControl, LfoModSource, Lfo1Bypass},
        {None, Lfo2Destination, Lfo2Amount, None, None, Lfo2Bypass},
    }};
    for (int slot = 0; slot < kModSlotCount; ++slot)
        slots[kFirstOpenSlot + slot] = modSlotParams(slot);
    slots[kFirstFxSlot] = {FxMod1Source, FxMod1Destination, FxMod1Amount, None, None, None};
    slots[kFirstFxSlot + 1] = {FxMod2Source, FxMod2Destination, FxMod2Amount, None, None, None};
    return slots;
}();

ModSource sourceOf(const ParamValues& params, Param param) {
    return param == Param::None ? ModSource::None : params.choice<ModSource>(param);
}

/// The menus of the effects' slots begin at the first effect destination.
ModDest fxDestination(int entry) {
    // Entry 1 is Fx1Mix and entry 3 lies two further on. An entry that reaches Unused counts as no
    // destination.
    const ModDest dest = ModDest::Fx1Mix + (entry - 1);
    return entry == 0 || dest >= ModDest::Unused ? ModDest::None : dest;
}

ModInput::Role roleOf(ModSource source) {
    // A slot without a source must not scale: with value 0 and amount 1 it would multiply a level
    // by 0.
    if (source == ModSource::None)
        return ModInput::Role::Nothing;
    return isController(source) ? ModInput::Role::MovesKnob : ModInput::Role::Scales;
}

float limitAmount(float amount) {
    return std::clamp(amount, -1.0f, 1.0f);
}

float limitSource(float value) {
    return std::clamp(value, -kSourceLimit, kSourceLimit);
}

} // namespace

ModInput ModMatrix::Slot::input(float value) const {
    value = modSlotBypass ? 0 : limitSource(value);
    // The second form starts as the value itself; the matrix methods replace it where a slot needs
    // another.
    return {limitAmount(modSlotAmount), value, value, roleOf(modSlotSource)};
}

void ModMatrix::decodeRouting(const ParamValues& params) {
    voiceSlots.clear();
    globalSlots.clear();
    signalInUse = false;
    for (int index = 0; index < kMatrixSlotCount; ++index) {
        const ModSlotParams& ids = kSlotParams[index];
        Slot& slot = slots[index];
        const int entry = params.choice(ids.destination);
        // Needs Env1, Env2, Lfo1 and Lfo2 to be consecutive sources in the order of the slots.
        slot.modSlotSource = index < kFirstOpenSlot ? ModSource::Env1 + index : sourceOf(params, ids.source);
        slot.modSlotControlSource = sourceOf(params, ids.modSource);
        slot.modSlotDest = index < kFirstFxSlot ? static_cast<ModDest>(entry) : fxDestination(entry);

        // A slot can be in both lists if both rule sets know its destination, but the effects
        // slots never act on a voice.
        if (index < kFirstFxSlot && kVoiceModRules[slot.modSlotDest] != ModRule::None)
            voiceSlots.add(index);
        if (kGlobalModRules[slot.modSlotDest] != ModRule::None)
            globalSlots.add(index);
        if (index >= kFirstOpenSlot && (isSignal(slot.modSlotSource) || isSignal(slot.modSlotControlSource)))
            signalInUse = true;
    }
}

void ModMatrix::decodeAmounts(const ParamValues& params, const ModSources& sources) {
    for (int index = 0; index < kMatrixSlotCount; ++index) {
        const ModSlotParams& ids = kSlotParams[index];
        Slot& slot = slots[index];
        // Not limited here, so that later modulation can pull it back: 1.3 with -0.5 gives 0.8,
        // whereas limiting first would give 0.5.
        slot.modSlotAmount =
            params.bipolar(ids.amount) + params.bipolar(ids.amountControl) * sources.global(slot.modSlotControlSource);
        slot.modSlotBypass = ids.bypass != Param::None && params.isOn(ids.bypass);
    }
}

void ModMatrix::voiceModMatrix(ModBlock& mod, const FreeModulators& modulators, const SourceRecord& own,
                               const ModSources& sources) const {
    // A slot that modulates the amount of one of the first four acts one tick late.
    const std::array modPrevious{mod[ModDest::Env1Amount], mod[ModDest::Env2Amount], mod[ModDest::Lfo1Amount],
                                 mod[ModDest::Lfo2Amount]};
    // The amounts above have to be saved before this, which returns them to their base.
    mod.clear();
    for (const int index : voiceSlots) {
        const Slot& slot = slots[index];
        if (index >= kFirstOpenSlot) {
            // The limit applies to the sum of both sources, so 3 + 2 counts as 4.
            mod.apply(slot.modSlotDest, slot.input(sources.forVoice(own, slot.modSlotSource) +
                                                   sources.global(slot.modSlotControlSource)));
            continue;
        }
        ModInput input = slot.input(modulators[index]);
        input.amount = limitAmount(slot.modSlotAmount + modPrevious[index]);
        // Turns the LFO's 0..1 into a swing of -1..1, so 0.25 becomes -0.5. A bypassed LFO is left
        // out, since its value of 0 would become a full swing to -1.
        if (index >= kFirstLfoSlot && !slot.modSlotBypass)
            input.secondForm = 2 * input.value - 1;
        mod.apply(slot.modSlotDest, input);
    }
}

void ModMatrix::globalModMatrix(ModBlock& mod, const FreeModulators& modulators, const ModSources& sources) const {
    mod.clear();
    for (const int index : globalSlots) {
        const Slot& slot = slots[index];
        ModInput input = slot.input(index < kFirstOpenSlot ? modulators[index]
                                                           : sources.global(slot.modSlotSource) +
                                                                 sources.global(slot.modSlotControlSource));
        // Taken from the main source alone; the control source adds only to the value.
        if (index >= kFirstFxSlot)
            input.secondForm = limitSource(sources.globalUnipolar(slot.modSlotSource));
        mod.apply(slot.modSlotDest, input);
    }
}

void ModMatrix::clearUntargeted(ModBlock& mod) const {
    // Resets destinations that no slot names any longer and leaves the others as they are.
    // Clearing a single destination does not change the list of targets, so it can be done while
    // walking through it.
    for (const ModDest dest : mod.targets())
        if (std::ranges::find(slots, dest, &Slot::modSlotDest) == slots.end())
            mod.clear(dest);
}

} // namespace velmora
