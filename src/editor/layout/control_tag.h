#pragma once

#include "params/param_id.h"

namespace velmora::layout {

/// The tags of the controls that do not edit a parameter of the sound.
enum class EditorTag : int {
    // These three lie among the parameters, so their switches write those as well.
    NormalText = 796,
    KeyStepping,
    WhiteText,

    ToModPanel = 900,
    ToArpPanel,
    ToAdvancedPanel,
    ToPresetPanel,
    Manual,
    About,
    Preview,
    EditedPreset,
    OriginalPreset,
    GeneratedPreset,
    VariationA,
    VariationB,
    VariationC,
    VariationD,
    ArpFileMenu,
    EcsMenu,
    FileMenu,
    ToManager,
    ArpGrid, // names a help page; no control carries it

    BankWarning = 919,
    ProgramChange,
    BankChange,
    OldArp = 923,
    BigScreen = 925,
    Capture,

    LeftClickOnly = 9998, // no parameter, and only the left button operates it
    NoParameter = 9999,
};

/// The number that a control carries: a parameter's index or an `EditorTag`.
class ControlTag {
public:
    constexpr ControlTag(Param param) : number(indexOf(param)) {}
    constexpr ControlTag(EditorTag tag) : number(static_cast<int>(tag)) {}

    constexpr operator int() const { return number; }
    constexpr Param param() const { return static_cast<Param>(number); }

private:
    int number;
};

} // namespace velmora::layout
