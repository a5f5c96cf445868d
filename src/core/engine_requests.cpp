/*
 * Serves each request once by clearing it as it is read, whereas the MIDI channel is passed on at
 * every call.
 */
#include "core/engine_requests.h"

namespace velmora {

void EngineRequests::serve(Engine& engine) {
    engine.setMidiChannel(midiChannel);
    if (programApplication.take())
        engine.applyProgram();
    if (playStateReset.take())
        engine.resetPlayState();

    switch (audition.exchange(Audition::Nothing)) {
    case Audition::Start: engine.auditionNoteOn(); break;
    case Audition::Stop: engine.auditionNoteOff(); break;
    case Audition::Nothing: break;
    }
}

} // namespace velmora
