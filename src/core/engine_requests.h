#pragma once

#include "engine/engine.h"
#include "params/relaxed.h"

namespace velmora {

/// What other threads want of the engine. They leave word here, and the audio thread serves it before its next block.
class EngineRequests {
public:
    void resetPlayState() { playStateReset.raise(); }
    void applyProgram() { programApplication.raise(); }

    // Each of the two silences what came before it, so only the later one counts.
    void auditionNoteOn() { audition = Audition::Start; }
    void auditionNoteOff() { audition = Audition::Stop; }

    /// 0..15 or `Engine::kOmni`.
    void setMidiChannel(int channel) { midiChannel = channel; }

    void serve(Engine& engine);

private:
    enum class Audition { Nothing, Start, Stop };

    Request playStateReset;
    Request programApplication;
    std::atomic<Audition> audition = Audition::Nothing;
    Relaxed<int> midiChannel = Engine::kOmni;
};

} // namespace velmora
