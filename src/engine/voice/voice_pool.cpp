/*
 * Starts notes on the voices and mixes them frame by frame. A key press calls beginKeyPress first,
 * then starts, retriggers or repitches voices, which sets their pitch and primes their modulation.
 * Gated voices enter `active` and stay until updateActivity finds them inaudible. Rendering goes
 * through `playing`, a copy without the waiting voices, which must be marked stale whenever
 * `active` changes.
 */
#include "engine/voice/voice_pool.h"

#include <utility>

namespace velmora {
namespace {

constexpr int kNoteSerialCount = 1023;
constexpr float kPitchLimit = 24; // octaves: far beyond hearing, whatever a tuning file says

} // namespace

void VoicePool::beginKeyPress() {
    // Both searches run before this press gates new voices. The count lets startVoice see that the
    // press came out of silence, and a null lead is filled by the first gateOn.
    const auto firstGated = std::ranges::find_if(voices, &Voice::isGated);
    leadVoice = firstGated == voices.end() ? nullptr : &*firstGated;
    context.soundingVoiceCount = static_cast<int>(std::ranges::count_if(voices, &Voice::isGated));
    // The voices of one press share a serial, which runs from 0 to 1022 and then starts again.
    serial = (serial + 1) % kNoteSerialCount;
}

void VoicePool::startVoice(int index, const Note& note) {
    Voice& voice = (*this)[index];
    // Gating comes first, because prime asks holdsSharedEnvelopes, which looks for a gated voice
    // in `active`.
    gateOn(voice, note);
    aim(voice, note);
    voice.restart(context, freeRunPhases());
    // The count dates from before the key press, so each voice of a chord out of silence restarts
    // the shared envelopes.
    if (context.soundingVoiceCount == 0 || !controls.shared.globalEnvGate())
        restartSharedEnvelopes(voice, note);
    prime(voice, note, true);
}

void VoicePool::retriggerVoice(int index, const Note& note) {
    Voice& voice = (*this)[index];
    gateOn(voice, note);
    aim(voice, note);
    voice.retrigger();
    if (!controls.shared.globalEnvGate())
        restartSharedEnvelopes(voice, note);
    prime(voice, note, false);
}

void VoicePool::repitchVoice(int index, const Note& note) {
    Voice& voice = (*this)[index];
    aim(voice, note);
    prime(voice, note, false);
}

int VoicePool::takeFollowingVoice() {
    return nextVoice = (nextVoice + 1) % kVoiceCount;
}

int VoicePool::takeFreeVoice() {
    // From voice 14 the search tries 15, 0, 1 and so on, and 14 itself last. If all are gated, the
    // voice after the last one taken is used again.
    for (int distance = 1; distance <= kVoiceCount; ++distance)
        if (!(*this)[nextVoice + distance].isGated())
            return nextVoice = (nextVoice + distance) % kVoiceCount;
    return takeFollowingVoice();
}

void VoicePool::releaseAllVoices() {
    for (Voice& voice : voices)
        voice.release();
}

void VoicePool::silenceAllVoices() {
    for (Voice& voice : voices)
        voice.silence();
    controls.shared.silenceEnvelopes();
}

void VoicePool::setSustainPedal(bool down) {
    sustainPedal = down;
    // A pedal that sends its position again must not drop the notes that it holds already.
    for (Voice& voice : voices)
        voice.voiceSustainHold = down && (voice.voiceSustainHold || !voice.isReleasing());
}

void VoicePool::updateActivity() {
    active.removeIf([](const Voice* voice) { return !voice->isAudible(); });
    playingIsStale = true;
    if (active.empty())
        return;
    freeRunPhase.sync = active[0]->syncMasterPhase();
    // Lets freeRunPhases draw new phases once before the next update.
    freeRunHasMoved = true;
}

// Each stage is a long chain of steps that wait for each other. Side by side, the voices' chains overlap.
Stereo VoicePool::renderFrame(std::uint32_t frameCounter) {
    if (playingIsStale) [[unlikely]]
        listPlayingVoices();
    if (isDue(frameCounter, kFastPeriod))
        for (Voice* const voice : playing)
            voice->stepPulseWidths();
    for (Voice* const voice : playing)
        voice->runOwnTicks(context);
    if (isDue(frameCounter, kDecodePeriod))
        for (Voice* const voice : playing)
            voice->updateVoiceLfoRates(context);

    for (Voice* const voice : playing)
        voice->renderOscillators(context.noise);
    Stereo sum{};
    for (Voice* const voice : playing)
        sum = sum + voice->filterAndAmplify(controls);

    if (isDue(frameCounter, kControlPeriod))
        for (Voice* const voice : playing)
            voice->sampleOutputs();
    return sum;
}

void VoicePool::listPlayingVoices() {
    playing = active;
    playing.removeIf([](Voice* voice) { return voice->waitsThisFrame(); });
    // With 3 of 4 active voices playing, the list stays stale, so the waiting voice is asked again
    // in the next frame.
    playingIsStale = playing.size() < active.size();
}

bool VoicePool::holdsSharedEnvelopes() const {
    return sustainPedal || std::ranges::any_of(active, &Voice::isGated);
}

float VoicePool::voiceLevelSum() const {
    float sum = 0;
    for (const Voice* const voice : active)
        sum += voice->level();
    return clampUnit(sum);
}

void VoicePool::gateOn(Voice& voice, const Note& note) {
    voice.gateOn(note, serial);
    playingIsStale = true;
    voice.voiceSustainHold = sustainPedal;
    if (!leadVoice)
        leadVoice = &voice;
    // A voice may be taken while it still sounds; a second entry would render it twice in a frame.
    if (std::ranges::find(active, &voice) == active.end())
        active.add(&voice);
}

void VoicePool::aim(Voice& voice, const Note& note) {
    voice.aim(controls, note, glideTo(note));
    controls.shared.restartMonoLfos(controls.switches());
}

void VoicePool::prime(Voice& voice, const Note& note, bool isNewNote) {
    // The arpeggiator runs right after the regular update.
    if (!note.fromArpeggiator)
        controls.updateGlobalModulation(holdsSharedEnvelopes());
    controls.slowControlTick();
    controls.controlRateTick();
    voice.prime(context, isNewNote);
}

Glide VoicePool::glideTo(const Note& note) {
    const float tunedNote =
        controls.params.isOn(Param::TuningLoaded) ? tuningTable[note.key] : static_cast<float>(note.key);
    // In octaves from the reference note: 12 keys above it with a detune of 0.5 give 12.5 / 12,
    // about 1.04.
    const float pitch = clip((tunedNote - kReferenceNote + note.detune) / 12, -kPitchLimit, kPitchLimit);

    const std::optional<float> speed = note.fromArpeggiator ? note.slide : controls.switches().portSpeed;
    // A speed of 0 gives 1 tick, 0.5 gives 64 and 1 gives 4096.
    const float ticks = speed ? std::exp2(12 * clampUnit(*speed + controls.globalMod()[ModDest::Portamento])) : 1;
    Glide glide;
    // The last pitch belongs to the pool, so a note glides from the one aimed before it, on
    // whatever voice. With no last pitch it starts at its own.
    glide.start(lastPitch.value_or(pitch), pitch, note.portMode.value_or(controls.modes.portMode), ticks);
    lastPitch = pitch;
    return glide;
}

void VoicePool::restartSharedEnvelopes(const Voice& voice, const Note& note) {
    controls.sources.setGlobal(ModSource::Velocity, static_cast<float>(note.velocity) / kHighestMidiValue);
    controls.sources.setGlobal(ModSource::Note, static_cast<float>(note.key) / kHighestMidiValue);
    controls.shared.openGate(voice.freeEnvelopeSpeeds(controls.params));
}

/// Notes that start within one control tick get the same phases, so that a unison starts as one.
const FreeRunPhases& VoicePool::freeRunPhases() {
    if (std::exchange(freeRunHasMoved, false))
        for (StartPhases& phases : freeRunPhase.oscillators)
            phases = StartPhases::drawn(context.random);
    return freeRunPhase;
}

} // namespace velmora
