/*
 * Takes key and pedal events and passes each key to the arpeggiator, the chord player or the note
 * player. The play mode decides first, then whether the chord memory is playing a chord. A new
 * note begins by catching up with pending changes of switches and modes. Whatever would leave held
 * keys and voices out of step goes through resetPlayState(), which returns all the players to
 * their start.
 */
#include "engine/play/play_state.h"

#include <utility>

namespace velmora {

// Both players share one phrase, so it is declared before them, as is the chord memory.
PlayState::PlayState(Controls& controls, VoicePool& voices, EffectsStage& effects, Random& random,
                     EditorFlags& editorFlags, EngineHost& host)
    : arpeggiator(controls, voices, random, editorFlags, host),
      controls(controls),
      voices(voices),
      effects(effects),
      chordMemory(controls.params, controls.clock, host),
      notePlayer(controls.params, voices, phrase),
      chordPlayer(controls.params, chordMemory, voices, phrase),
      stepEntry(controls.params, editorFlags, host) {}

void PlayState::noteOn(int key, int velocity) {
    catchUp();
    if (stepEntry.isOn())
        stepEntry.enter(key, controls.switches().arp.arpStepCount);
    // The voices that sounded until now count, even if a new chord mode is about to cut them.
    voices.beginKeyPress();
    effects.noteStarted();
    // In silence a note starts from a fresh state but keeps the last pitch. Arp is left out: it
    // can fall silent between steps, and a reset there would forget the held keys.
    if (!voices.anyVoiceAudible() && playMode() != PlayMode::Arp)
        resetPlayState(LastPitch::Keep);
    if (chordMemory.followMode())
        resetPlayState();
    chordMemory.learn(key);
    play(key, velocity);
}

void PlayState::noteOff(int key) {
    if (playMode() != PlayMode::Arp) {
        if (chordMemory.lastIndex() > 0)
            chordPlayer.chordNoteOff(playMode(), key);
        else
            notePlayer.noteOff(playMode(), key);
    } else if (!arpLatch && !arpSustainLatch) {
        // The chord is built again to find the keys that play() added.
        for (const ChordMember& member : chordMemory.chordOn(key))
            arpeggiator.removeKey(member.key);
        if (!arpeggiator.hasKeys())
            resetPlayState();
    }
}

// In Arp the pedal latches the keys instead of sustaining voices, and lifting it forgets even
// those still pressed.
void PlayState::setSustainPedal(bool down) {
    const bool isArp = playMode() == PlayMode::Arp;
    const bool wasLatched = std::exchange(arpSustainLatch, isArp && down);
    voices.setSustainPedal(!isArp && down);
    if (isArp && wasLatched && !down)
        resetPlayState();
}

void PlayState::audition(int key, int velocity) {
    catchUp();
    resetPlayState();
    effects.noteStarted();
    voices.beginKeyPress();
    if (playMode() == PlayMode::Arp)
        arpeggiator.addKey({key, velocity});
    else
        notePlayer.noteOn(playMode(), key, velocity);
}

// The latch flags stay as they are, since they mirror the switch and the pedal.
void PlayState::resetPlayState(LastPitch lastPitch) {
    voices.releaseAllVoices();
    voices.nextVoice = 0;
    for (Voice& voice : voices)
        voice.cancelQuickRelease();
    if (lastPitch == LastPitch::Forget)
        voices.forgetLastPitch();
    effects.rewind();
    arpeggiator.reset();
    phrase.clear();
    notePlayer.reset();
}

void PlayState::followTransport() {
    if (controls.clock.takeStop())
        resetPlayState();
}

void PlayState::followLatch() {
    const bool latch = controls.params.isOn(Param::ArpLatch);
    if (std::exchange(arpLatch, latch) != latch)
        resetPlayState();
}

void PlayState::followSwitches() {
    // Step entry is read first, since the modes are decoded from its state.
    if (stepEntry.followSwitch()) {
        followModes();
        resetPlayState();
    }
    if (effects.followTypes())
        resetPlayState();
}

void PlayState::followModes() {
    const Modes modes = Modes::decode(controls.params, stepEntry.isOn());
    if (std::exchange(controls.modes, modes) != modes)
        resetPlayState();
}

/// A change that is still waiting for its tick takes effect before a new note, so that it cannot cut that note.
void PlayState::catchUp() {
    followTransport();
    followLatch();
    followSwitches();
    controls.slowControlTick();
}

void PlayState::play(int key, int velocity) {
    if (playMode() == PlayMode::Arp) {
        // Each chord member becomes a held key of its own, so a three-note chord gives the pattern
        // three keys to step through.
        for (const ChordMember& member : chordMemory.chordOn(key))
            arpeggiator.addKey({member.key, velocity, member.strumOffset});
    } else if (chordMemory.lastIndex() > 0) {
        chordPlayer.chordNoteOn(playMode(), key, velocity);
    } else {
        notePlayer.noteOn(playMode(), key, velocity);
    }
}

} // namespace velmora
