/*
 * Answers the host's numbered requests by calling the virtual methods, and puts two questions to
 * the host in return. Where a request needs its pointer, a null one is answered with 0 here, so
 * the overrides can use theirs unchecked, except for vendorSpecific. Requests without a case of
 * their own go to the base class.
 */
#include "platform/vst/audio_effect_x.h"

#include <array>

namespace velmora {

std::intptr_t AudioEffectX::dispatcher(EffectOpcode opcode, int index, std::intptr_t value, void* ptr, float opt) {
    using enum EffectOpcode;
    char* const text = static_cast<char*>(ptr);
    switch (opcode) {
    case ProcessEvents: return ptr ? processEvents(*static_cast<const VstEvents*>(ptr)) : 0;
    case CanBeAutomated: return index >= 0 && index < descriptor.numParams;
    case GetProgramNameIndexed: return text && getProgramNameIndexed(index, text);
    case GetOutputProperties: return ptr && getOutputProperties(index, *static_cast<VstPinProperties*>(ptr));
    case GetCategory:
        return static_cast<int>(descriptor.flags & effFlagsIsSynth ? PlugCategory::Instrument : PlugCategory::Effect);
    case GetEffectName: return text && getEffectName(text);
    case GetVendorString: return text && getVendorString(text);
    case GetProductString: return text && getProductString(text);
    case GetVendorVersion: return getVendorVersion();
    case VendorSpecific: return vendorSpecific(index, value, ptr, opt);
    case CanDo: return text ? canDo(text) : 0;
    case GetVstVersion: return kVstVersion;
    default: return AudioEffect::dispatcher(opcode, index, value, ptr, opt);
    }
}

const VstTimeInfo* AudioEffectX::getTimeInfo(std::int32_t wantedFlags) {
    // The host answers with an address in an integer, so 0 becomes a null pointer.
    return reinterpret_cast<const VstTimeInfo*>(callHost(HostOpcode::GetTime, 0, wantedFlags));
}

std::string AudioEffectX::getHostProductString() {
    std::array<char, 256> text{}; // 64 is the rule, which not every host keeps
    callHost(HostOpcode::GetProductString, 0, 0, text.data());
    // A host that fills all 256 bytes leaves no terminator, and the conversion to a string reads
    // up to the first one.
    text.back() = '\0';
    return text.data();
}

} // namespace velmora
