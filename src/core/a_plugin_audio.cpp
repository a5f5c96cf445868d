/*
 * Both process calls first bring the engine up to date through `handOverToEngine` and then let it
 * render the block. MIDI that arrives in `processEvents` is only queued, with its frame offset.
 * Controller moves pass through the learned map and `takeover` before they become parameter
 * changes, and program changes end in `selectProgram`.
 */
#include "core/a_plugin.h"

#include <cmath>

// What runs on the audio thread, and the sample rate, which the host sets only while that thread stands still.

namespace velmora {

void APlugin::setSampleRate(float sampleRate) {
    if (!std::isfinite(sampleRate))
        return;
    updateA4Reference();
    engine.setSampleRate(sampleRate);
}

int APlugin::processEvents(const VstEvents& events) {
    // A negative count would turn into a huge span size, so it counts as no events.
    for (const VstMidiEvent* event : std::span(events.events(), std::max(events.numEvents, 0)))
        if (event && event->type == kVstMidiType)
            engine.queueMidi(
                {std::max(event->deltaFrames, 0), event->midiData[0], event->midiData[1], event->midiData[2]});
    return 1;
}

void APlugin::processReplacing(float** inputs, float** outputs, int frames) {
    handOverToEngine();
    engine.processReplacing(inputs, outputs, frames);
}

void APlugin::process(float** inputs, float** outputs, int frames) {
    handOverToEngine();
    engine.process(inputs, outputs, frames);
}

void APlugin::handOverToEngine() {
    // `engineA4` holds the value last passed on, so a change from 440 to 442 makes one call and
    // later blocks make none.
    if (const int a4 = userSettings.a4Reference(); a4 != engineA4) {
        engineA4 = a4;
        engine.setA4Reference(static_cast<float>(a4));
    }
    if (const TuningTable* tuning = userTuning.takeOffer())
        engine.setTuning(*tuning);
    if (const auto sample = userSample.takeOffer())
        engine.setSample(*sample);
    if (fileNamesChanged.takeIfSettled() && !programFlags.programApplyPending)
        followFileNames();
    // Served last, so a program application requested for this block comes after the new tuning
    // and sample.
    engineRequests.serve(engine);
}

void APlugin::followFileNames() {
    if (userTuning.isOutOfDate())
        engine.setTuning(userTuning.reloadTuning());
    if (userSample.isOutOfDate())
        engine.setSample(userSample.loadVocoderSample());
}

std::optional<Transport> APlugin::transport() {
    const VstTimeInfo* time = getTimeInfo(kVstPpqPosValid | kVstTempoValid);
    if (!time)
        return std::nullopt;

    Transport transport;
    transport.playing = time->flags & kVstTransportPlaying;
    transport.changed = time->flags & kVstTransportChanged;
    // A position that is not finite is dropped along with the host's claim that it is valid; the
    // tempo is treated alike.
    if (std::isfinite(time->ppqPos)) {
        transport.ppqPos = time->ppqPos;
        transport.ppqPosValid = time->flags & kVstPpqPosValid;
    }
    if (std::isfinite(time->tempo)) {
        transport.tempo = time->tempo;
        transport.tempoValid = time->flags & kVstTempoValid;
    }
    return transport;
}

void APlugin::setParameterFromMidi(Param param, float value) {
    setParameter(indexOf(param), value);
}

void APlugin::controllerMoved(int controller, float value) {
    // Learning comes before the lookup below, so the message that teaches a controller is already
    // handled as a move of its new parameter.
    if (const auto learned = controllers.learn(controller))
        takeover.await(*learned, params()[*learned]);

    const Param param = controllers.target(controller);
    if (param == Param::None)
        return;
    // With Capture on, a move that has not caught the parameter changes nothing, yet the editor is
    // still told of it.
    if (!userSettings.isOn(Option::Capture) || takeover.catches(param, value))
        setParameterFromMidi(param, value);
    flagsForEditor.changedParameters.mark(param);
}

bool APlugin::selectProgramFromMidi(int program) {
    if (!userSettings.isOn(Option::PresetMidi))
        return false;
    selectProgram(program);
    hostDisplayStale.raise(); // hosts take locks and allocate when they are told
    return true;
}

void APlugin::prepareProgram(TuningTable& tuning) {
    reloadFactoryProgram();
    // Without a loaded user tuning, `tuning` keeps what the caller put there.
    if (userTuning.isLoaded())
        tuning = userTuning.reloadTuning();
}

SampleView APlugin::loadVocoderSample() {
    return userSample.loadVocoderSample();
}

bool APlugin::isOldArpFixOn() {
    return userSettings.isOn(Option::OldArpFix);
}

} // namespace velmora
