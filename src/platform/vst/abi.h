#pragma once

#include <cstddef>
#include <cstdint>

// The records and numbers of the VST 2.4 binary interface, for both of its sides.

namespace velmora {

constexpr std::int32_t fourCharacterCode(const char (&code)[5]) {
    return code[0] << 24 | code[1] << 16 | code[2] << 8 | code[3];
}

inline constexpr std::int32_t kEffectMagic = fourCharacterCode("VstP");
inline constexpr std::int32_t kVstVersion = 2400;

/// What a host asks of a plug-in, with the arguments of `AEffect::dispatcher` that each request uses.
enum class EffectOpcode : std::int32_t {
    Open = 0,
    Close = 1,      // deletes the instance
    SetProgram = 2, // value
    GetProgram = 3,
    SetProgramName = 4,      // ptr
    GetProgramName = 5,      // ptr
    GetParameterLabel = 6,   // index, ptr
    GetParameterDisplay = 7, // index, ptr
    GetParameterName = 8,    // index, ptr
    SetSampleRate = 10,      // opt
    SetBlockSize = 11,       // value
    MainsChanged = 12,       // value: 1 resumes, 0 suspends
    EditorGetRect = 13,      // ptr: an ERect**
    EditorOpen = 14,         // ptr: the parent HWND or X window id
    EditorClose = 15,
    EditorIdle = 19,
    GetChunk = 23,              // index: 1 for one program; ptr: a void**; answers the size
    SetChunk = 24,              // index: 1 for one program; value: the size; ptr
    ProcessEvents = 25,         // ptr: VstEvents
    CanBeAutomated = 26,        // index
    GetProgramNameIndexed = 29, // index, ptr
    GetInputProperties = 33,    // index, ptr: VstPinProperties
    GetOutputProperties = 34,   // index, ptr: VstPinProperties
    GetCategory = 35,
    GetEffectName = 45,    // ptr
    GetVendorString = 47,  // ptr
    GetProductString = 48, // ptr
    GetVendorVersion = 49,
    VendorSpecific = 50, // all four
    CanDo = 51,          // ptr
    GetVstVersion = 58,
    EditorKeyDown = 59, // index: character; value: virtual key; opt: modifiers
    EditorKeyUp = 60,
    SetKnobMode = 61, // value
};

/// What a plug-in asks of its host.
enum class HostOpcode : std::int32_t {
    Automate = 0, // index, opt
    Version = 1,
    Idle = 3,
    WantMidi = 6,
    GetTime = 7,           // value: the wanted flags; answers a VstTimeInfo* or 0
    GetProductString = 33, // ptr
    UpdateDisplay = 42,
    BeginEdit = 43, // index
    EndEdit = 44,   // index
};

struct AEffect;

using HostCallback = std::intptr_t (*)(AEffect*, HostOpcode, std::int32_t index, std::intptr_t value, void* ptr,
                                       float opt);

/// The type of `VSTPluginMain`.
using PluginEntry = AEffect* (*)(HostCallback);

inline constexpr std::int32_t effFlagsHasEditor = 0x1;
inline constexpr std::int32_t effFlagsCanReplacing = 0x10;
inline constexpr std::int32_t effFlagsProgramChunks = 0x20;
inline constexpr std::int32_t effFlagsIsSynth = 0x100;

enum class PlugCategory : std::int32_t { Effect = 1, Instrument = 2 };

/// The descriptor through which a host knows one instance.
struct AEffect {
    std::int32_t magic = kEffectMagic;
    std::intptr_t (*dispatcher)(AEffect*, EffectOpcode, std::int32_t index, std::intptr_t value, void* ptr,
                                float opt) = nullptr;
    void (*process)(AEffect*, float** inputs, float** outputs, std::int32_t frames) = nullptr;
    void (*setParameter)(AEffect*, std::int32_t index, float value) = nullptr;
    float (*getParameter)(AEffect*, std::int32_t index) = nullptr;
    std::int32_t numPrograms = 0;
    std::int32_t numParams = 0;
    std::int32_t numInputs = 0;
    std::int32_t numOutputs = 0;
    std::int32_t flags = 0;
    std::intptr_t reservedForHost[2]{};
    std::int32_t initialDelay = 0;
    std::int32_t unused[2]{};
    float ioRatio = 1;
    void* object = nullptr; // the plug-in's
    void* user = nullptr;   // the host's
    std::int32_t uniqueID = 0;
    std::int32_t version = 1;
    void (*processReplacing)(AEffect*, float** inputs, float** outputs, std::int32_t frames) = nullptr;
    void (*processDoubleReplacing)(AEffect*, double** inputs, double** outputs, std::int32_t frames) = nullptr;
    char reserved[56]{};
};

inline constexpr std::int32_t kVstMidiType = 1;

/// An event of another type shares only the first four fields.
struct VstMidiEvent {
    std::int32_t type = kVstMidiType;
    std::int32_t byteSize = sizeof(VstMidiEvent);
    std::int32_t deltaFrames = 0;
    std::int32_t flags = 0;
    std::int32_t noteLength = 0;
    std::int32_t noteOffset = 0;
    std::uint8_t midiData[4]{};
    std::int8_t detune = 0;
    std::uint8_t noteOffVelocity = 0;
    std::uint8_t reserved[2]{};
};

/// The head of an event list; `numEvents` pointers follow it in memory.
struct VstEvents {
    std::int32_t numEvents = 0;
    std::intptr_t reserved = 0;

    const VstMidiEvent* const* events() const { return reinterpret_cast<const VstMidiEvent* const*>(this + 1); }
};

/// An event list with its room, as a host builds it.
template <std::size_t Capacity>
struct VstEventList {
    VstEvents head;
    const VstMidiEvent* events[Capacity]{};
};

inline constexpr std::int32_t kVstTransportChanged = 0x1;
inline constexpr std::int32_t kVstTransportPlaying = 0x2;
inline constexpr std::int32_t kVstPpqPosValid = 0x200;
inline constexpr std::int32_t kVstTempoValid = 0x400;

struct VstTimeInfo {
    double samplePos = 0;
    double sampleRate = 0;
    double nanoSeconds = 0;
    double ppqPos = 0;
    double tempo = 0;
    double barStartPos = 0;
    double cycleStartPos = 0;
    double cycleEndPos = 0;
    std::int32_t timeSigNumerator = 4;
    std::int32_t timeSigDenominator = 4;
    std::int32_t ignored[3]{};
    std::int32_t flags = 0;
};

inline constexpr std::int32_t kVstPinIsActive = 0x1;
inline constexpr std::int32_t kVstPinIsStereo = 0x2;

struct VstPinProperties {
    char label[64]{};
    std::int32_t flags = 0;
    std::int32_t arrangementType = 0;
    char shortLabel[8]{};
    char reserved[48]{};
};

struct ERect {
    std::int16_t top = 0;
    std::int16_t left = 0;
    std::int16_t bottom = 0;
    std::int16_t right = 0;
};

/// The keys without a character that we tell apart.
enum class VirtualKey : std::uint8_t {
    None = 0,
    Back = 1,
    Tab = 2,
    Return = 4,
    Escape = 6,
    Space = 7,
    End = 9,
    Home = 10,
    Left = 11,
    Up = 12,
    Right = 13,
    Down = 14,
    PageUp = 15,
    PageDown = 16,
    Enter = 19,
    Delete = 22,
};

inline constexpr std::uint8_t kVstModifierShift = 0x1;
inline constexpr std::uint8_t kVstModifierAlternate = 0x2;
inline constexpr std::uint8_t kVstModifierCommand = 0x4;
inline constexpr std::uint8_t kVstModifierControl = 0x8;

struct VstKeyCode {
    std::int32_t character = 0;
    VirtualKey virt = VirtualKey::None;
    std::uint8_t modifier = 0;
};

static_assert(sizeof(AEffect) == (sizeof(void*) == 8 ? 192 : 144));
static_assert(offsetof(AEffect, uniqueID) == (sizeof(void*) == 8 ? 112 : 72));
static_assert(sizeof(VstMidiEvent) == 32);
static_assert(sizeof(VstEvents) == 2 * sizeof(void*));
static_assert(offsetof(VstEventList<1>, events) == sizeof(VstEvents));
static_assert(sizeof(VstTimeInfo) == 88);
static_assert(sizeof(VstPinProperties) == 128);
static_assert(sizeof(ERect) == 8);

} // namespace velmora
