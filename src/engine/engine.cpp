/*
 * Drives the synthesis frame by frame: due events come first, then housekeeping, then either a
 * rendered frame or a fade. A program chosen over MIDI is applied at once, while one flagged by
 * `programApplyPending` waits for a housekeeping frame. While either program flag is up the last
 * output decays instead of a new frame being rendered, until `applyProgram` has rebuilt the state
 * and cleared both.
 */
#include "engine/engine.h"

namespace velmora {
namespace {

constexpr float kLowestSampleRate = 1000;
constexpr float kHighestSampleRate = 1e7; // far above any converter; beyond it, rate-scaled times overflow
constexpr int kAuditionKey = 60;
constexpr int kAuditionVelocity = 127;

float faded(float sample) {
    // A full-scale sample takes 688 frames to reach 0; without the cut-off the decay would run on
    // into denormals.
    const auto next = static_cast<float>(sample * 0.99);
    return std::abs(next) < 0.001f ? 0 : next;
}

} // namespace

Engine::Engine(const ParamValues& params, ProgramFlags& programFlags, EditorFlags& editorFlags, EngineHost& host,
               std::uint32_t seed)
    : programFlags(programFlags),
      editorFlags(editorFlags),
      host(host),
      random(seed),
      noise(seed),
      controls(params, random),
      voices(controls, random, noise),
      effects(controls, host),
      playState(controls, voices, effects, random, editorFlags, host),
      midiHandler(params, controls.controllers, playState, editorFlags, host),
      renderer(controls, voices, effects, playState, noise) {}

void Engine::setSampleRate(float sampleRate) {
    if (!std::isfinite(sampleRate))
        return;
    // Clamped before the comparison, so that a host repeating a rate beyond the limit does not
    // reset the play state each time.
    const float rate = std::clamp(sampleRate, kLowestSampleRate, kHighestSampleRate);
    if (rate == lastHostSampleRate)
        return;
    lastHostSampleRate = rate;
    controls.clock.setSampleRate(lastHostSampleRate);
    // Needs the new rate in the clock, and must precede the control-rate tick, which reads the
    // switches decoded here.
    controls.slowControlTick();
    controls.controlRateTick();
    effects.followSampleRate();
    resetPlayState();
}

void Engine::queueMidi(const MidiEvent& event) {
    midiEvents.add(event);
}

void Engine::processReplacing(const float* const* inputs, float* const* outputs, int sampleFrames) {
    processBlock(inputs, outputs, sampleFrames, WhileNotReady::KeepRendering);
}

void Engine::process(const float* const* inputs, float* const* outputs, int sampleFrames) {
    processBlock(inputs, outputs, sampleFrames, WhileNotReady::StaySilent);
}

void Engine::applyProgram() {
    programFlags.programApplyPending = false;
    host.prepareProgram(voices.tuningTable);
    // Resets the slots while the controls still hold the old program's sums; `settle` below brings
    // them up to date.
    effects.restart();
    controls.sources.clearGlobal();
    playState.followLatch();
    playState.followSwitches();
    playState.followModes();
    playState.resetPlayState();
    voices.leadVoice = nullptr;

    // The slow tick goes first, as the other two read its switches, and the effects settle last,
    // on the results of all three.
    controls.slowControlTick();
    controls.updateGlobalModulation(voices.holdsSharedEnvelopes());
    controls.controlRateTick();
    effects.settle(voices);
    editorFlags.refreshAllControls.raise();
    // While this flag is up `nextFrame` only fades, so it drops once everything is in place.
    programFlags.programChangePending = false;
}

void Engine::resetPlayState() {
    playState.resetPlayState();
}

void Engine::auditionNoteOn() {
    // An audition can come between blocks, so the clock gets the current transport here too.
    controls.clock.setTransport(host.transport());
    playState.audition(kAuditionKey, kAuditionVelocity);
}

void Engine::auditionNoteOff() {
    resetPlayState();
}

void Engine::setMidiChannel(int channel) {
    midiHandler.setMidiChannel(channel);
}

void Engine::setA4Reference(float hertz) {
    controls.pitch.setA4Reference(hertz);
}

void Engine::setTuning(const TuningTable& table) {
    voices.tuningTable = table;
}

void Engine::setSample(SampleView sample) {
    effects.setSample(sample);
}

void Engine::processBlock(const float* const* inputs, float* const* outputs, int sampleFrames, WhileNotReady policy) {
    controls.clock.setTransport(host.transport());
    effects.beginBlock(frameCounter + 1); // a frame is counted before it is rendered
    for (int frame = 0; frame < sampleFrames; ++frame) {
        // Both inputs are read before either output is written, so the host may pass the same
        // buffers for both.
        const Stereo out = nextFrame(inputs[0][frame], inputs[1][frame], policy);
        outputs[0][frame] = out.left;
        outputs[1][frame] = out.right;
    }
}

void Engine::processMidiEvents() {
    midiEvents.takeDue([this](const MidiEvent& event) {
        if (midiHandler.handle(event) == MidiHandler::Outcome::ProgramSelected)
            applyProgram();
    });
}

inline Stereo Engine::nextFrame(float inputLeft, float inputRight, WhileNotReady policy) {
    const bool ready = programFlags.engineReady;
    if (!ready && policy == WhileNotReady::StaySilent)
        return {}; // the events wait, too
    processMidiEvents();
    renderer.takeInput(inputLeft, inputRight);
    if (ready)
        keepHouse();

    if (programFlags.programChangePending || programFlags.programApplyPending)
        lastOut = {faded(lastOut.left), faded(lastOut.right)};
    else
        lastOut = renderer.renderFrame(frameCounter);
    renderer.updateSignalSources(frameCounter);
    return lastOut;
}

inline void Engine::keepHouse() {
    // Tests the count before the increment, and the check below tests it after, so the two never
    // share a frame: settings are read as 8192 becomes 8193, housekeeping is due as 8191 becomes
    // 8192.
    if (isDue(frameCounter++, kSettingsPeriod))
        playState.arpeggiator.readSettings();
    if (!isDue(frameCounter, kHousekeepingPeriod))
        return;
    if (programFlags.programApplyPending) {
        voices.silenceAllVoices();
        applyProgram();
    } else {
        // Not needed after `applyProgram`, which follows the modes itself.
        playState.followModes();
    }
}

} // namespace velmora
