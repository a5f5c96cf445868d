#pragma once

#include "engine/play/play_state.h"

namespace velmora {

/// Takes MIDI messages apart and passes each to what it concerns.
class MidiHandler {
public:
    static constexpr int kOmni = -1;

    /// What is left for the caller to do.
    enum class Outcome { Done, ProgramSelected };

    MidiHandler(const ParamValues& params, MidiControllers& controllers, PlayState& playState, EditorFlags& editorFlags,
                EngineHost& host)
        : params(params), controllers(controllers), playState(playState), editorFlags(editorFlags), host(host) {}

    void setMidiChannel(int channel) { midiChannel = channel; }
    Outcome handle(const MidiEvent& event);

private:
    void controlChange(int controller, float value);
    void pitchBend(float position);

    const ParamValues& params;
    MidiControllers& controllers;
    PlayState& playState;
    EditorFlags& editorFlags;
    EngineHost& host;
    int midiChannel = kOmni;
};

} // namespace velmora
