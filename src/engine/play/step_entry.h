#pragma once

#include "engine/control/arp_settings.h"
#include "engine/engine_host.h"
#include "params/editor_flags.h"

namespace velmora {

/// "Arp Key Entry": each key writes its distance from middle C into the next step of the pattern.
class StepEntry {
public:
    StepEntry(const ParamValues& params, EditorFlags& editorFlags, EngineHost& host)
        : params(params), editorFlags(editorFlags), host(host) {}

    bool isOn() const { return arpKeyEntryOn; }

    /// Reads the switch, and returns whether it has changed.
    bool followSwitch() {
        if ((params[Param::ArpKeyEntry] > 0.5f) == arpKeyEntryOn)
            return false;
        arpKeyEntryOn = !arpKeyEntryOn;
        arpEntryStep = 0;
        if (arpKeyEntryOn)
            editorFlags.arpSelectionEnd = editorFlags.arpSelectionStart;
        return true;
    }

    void enter(int key, int arpStepCount) {
        constexpr int kMiddleC = 60;
        host.setParameterFromMidi(Param::ArpStepTranspose + arpEntryStep, stepTransposeValue(key - kMiddleC));
        arpEntryStep = (arpEntryStep + 1) % arpStepCount;
        editorFlags.arpSelectionStart = arpEntryStep;
        editorFlags.arpSelectionEnd = arpEntryStep;
        editorFlags.arpDisplayChanged.raise();
        editorFlags.refreshAllControls.raise();
    }

private:
    const ParamValues& params;
    EditorFlags& editorFlags;
    EngineHost& host;
    bool arpKeyEntryOn = false;
    int arpEntryStep = 0;
};

} // namespace velmora
